#pragma once

// The user dialogs on a menu context against a real registry and results
// log in a temporary data folder, with the English texts the build made and
// a stand-in host library that logs what it is asked.

#include "gui/TMenuLine.h"
#include "hostlib/THostLibrary.h"
#include "tests/gui/GuiTestSupport.h"
#include "tests/users/ResultsLogBuilder.h"
#include "userdialogs/TSelectUserDialog.h"
#include "users/CurrentProfile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pelzo::test {

class UserDialogTest : public GuiTest {
protected:
    UserDialogTest() {
        UseEnglishTexts();
        ResetCurrentProfile();
    }
    ~UserDialogTest() override {
        ResetCurrentProfile();
        SetStringTable(nullptr);
    }

    [[nodiscard]] std::filesystem::path DataDir() const { return m_dir.Path(); }
    [[nodiscard]] std::unique_ptr<TDataFile> Registry() const {
        return TDataFile::Open(sizeof(TProfileSettings), m_dir.Path());
    }
    [[nodiscard]] static THostLibrary StubHost() { return THostLibrary(HOST_STUB_PATH); }
    [[nodiscard]] static THostLibrary MissingHost() {
        return THostLibrary("/nonexistent/libbrevotan.so");
    }
    [[nodiscard]] std::string HostLog() const { return ReadText(m_hostLog); }

    // Clicks menu line i (from 1) of the top dialog.
    void ChooseLine(int i) {
        auto* dialog = dynamic_cast<TGroup*>(Top());
        ASSERT_NE(dialog, nullptr);
        int seen = 0;
        for (int c = 0; c < dialog->ChildCount(); ++c)
            if (auto* line = dynamic_cast<TMenuLine*>(dialog->ChildAt(c)); line && ++seen == i) {
                ClickView(*line);
                Drain();
                return;
            }
        ADD_FAILURE() << "no menu line " << i;
    }
    // Picks the n-th name (from 1) in the open user chooser with the keys.
    void PickUser(int n) {
        ASSERT_NE(TopAs<TSelectUserDialog>(), nullptr) << "no user chooser open";
        for (int i = 1; i < n; ++i)
            Key(key::Down);
        Key(key::Return);
        Drain();
        Turn(At(0, 0));
    }

private:
    TempFolder m_dir;
    EnvVar m_dataDir{"PELZO_DATA_DIR", m_dir.Path().string()};
    std::filesystem::path m_hostLog = m_dir.Path() / "host.log";
    EnvVar m_hostLogVar{"PELZO_HOST_STUB_LOG", m_hostLog.string()};
};

} // namespace pelzo::test
