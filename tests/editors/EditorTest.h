#pragma once

// The editors on a menu context with the English texts the build made, the
// user and shipped folders in a fresh temporary folder, and helpers to type
// into the top dialog.

#include "base/FileAccess.h"
#include "base/TStringTable.h"
#include "gui/TGetNameDialog.h"
#include "gui/TQueryDialog.h"
#include "tests/gui/GuiTestSupport.h"
#include "tests/support/TempFolder.h"
#include "tests/users/ResultsLogBuilder.h"
#include "tests/users/UsersTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>

namespace pelzo::test {

class EditorTest : public GuiTest {
protected:
    EditorTest() { UseEnglishTexts(); }
    ~EditorTest() override {
        while (Menu().TopDialog() != nullptr) {
            Menu().PopDialog();
        }
        SetStringTable(nullptr);
    }

    [[nodiscard]] std::filesystem::path UserFolder() const { return m_dir.Path() / "user"; }
    [[nodiscard]] std::filesystem::path ShippedFolder() const { return m_dir.Path() / "shipped"; }
    // Writes a file under the user folder (a native relative path).
    void WriteUserFile(const std::string& path, const std::string& text) const {
        m_dir.Write("user/" + path, text);
    }
    [[nodiscard]] std::string ReadUserFile(const std::string& path) const {
        return ReadText(UserFolder() / path);
    }

    // Types the characters into the focused control of the top dialog.
    void Type(std::string_view text) {
        for (const char c : text) {
            Key(static_cast<unsigned char>(c), static_cast<unsigned char>(c));
        }
        Drain();
    }
    // Answers the open name question with `name` and Enter.
    void AnswerName(std::string_view name) {
        ASSERT_NE(TopAs<TGetNameDialog>(), nullptr) << "no name question open";
        Type(name);
        Key(key::Return);
        Drain();
    }
    // Answers the open Yes/No question.
    void AnswerQuery(bool yes) {
        ASSERT_NE(TopAs<TQueryDialog>(), nullptr) << "no question open";
        const int k = yes ? 'y' : 'n';
        Key(k, k);
        Drain();
    }

private:
    TempFolder m_dir;
    EnvVar m_home{"PELZO_HOME", (m_dir.Path() / "user").string()};
    EnvVar m_shipped{"PELZO_PROGRAM_DIR", (m_dir.Path() / "shipped").string()};
    EnvVar m_data{"PELZO_DATA_DIR", (m_dir.Path() / "data").string()};
};

} // namespace pelzo::test
