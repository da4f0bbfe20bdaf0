#pragma once

// Frames of the help dialogs for a person to look at: the built program's
// fonts, string table and help pages on a screen of the program's size,
// saved as PNG files. Skips when the program folder is not built.

#include "base/TStringTable.h"
#include "core/Scale.h"
#include "graphics/TFont.h"
#include "graphics/TScreen.h"
#include "gui/Toolkit.h"
#include "tests/game/FrameFolders.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace pelzo::test {

class HelpFrames : public ::testing::Test {
protected:
    void SetUp() override {
        program = BuiltProgramDir();
        if (!program || !std::filesystem::exists(*program + "/en/help/pelzo.htm")) {
            GTEST_SKIP() << "no built program folder";
        }
        m_program.emplace("PELZO_PROGRAM_DIR", *program);
        m_home.emplace("PELZO_HOME", user.Path().string());
        m_data.emplace("PELZO_DATA_DIR", user.Path().string());
        screen = TScreen::Create();
        m_scope.emplace(*screen);
        font = TFont::OpenTrueType(*program + "/fonts/menu.ttf", ScaleLen(16));
        ASSERT_NE(font, nullptr);
        screen->SetFont(font.get());
        frames =
            FramesDir(std::filesystem::path(PELZO_PROGRAM_DIR).parent_path() / "frames" / "help");
    }
    void TearDown() override { SetStringTable(nullptr); }

    void Language(const std::string& language) {
        SetStringTable(TStringTable::FromFile(language + "\\pelzo.str"));
        screen->Clear(screen->MapColour(22));
    }
    void Save(const std::string& name) {
        const auto path = frames / (name + ".png");
        EXPECT_TRUE(screen->SavePng(path.string())) << path;
    }

    std::optional<std::string> program;
    TempFolder user;
    std::unique_ptr<TScreen> screen;
    std::unique_ptr<TFont> font;
    std::filesystem::path frames;

private:
    std::optional<EnvVar> m_program;
    std::optional<EnvVar> m_home;
    std::optional<EnvVar> m_data;
    std::optional<ActiveScreenScope> m_scope;
};

} // namespace pelzo::test
