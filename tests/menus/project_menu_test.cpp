// The title screen: Enter opens the main menu, F10 the help page (greyed
// while the program has no help browser), Esc asks before quitting.

#include "gui/TQueryDialog.h"
#include "gui/TTextButton.h"
#include "menus/TMainMenuContext.h"
#include "menus/TProjectContext.h"
#include "menus/TProjectDialog.h"

#include "MenuScreens.h"
#include "tests/support/BuiltProgram.h"

namespace pelzo {
namespace {

using test::LoopHarness;
using test::TFakeDialog;

class ProjectMenu : public test::MenuScreens {};

// The dynamic_cast shows that a TProjectDialog is on top before Enter is sent, so the later check
// can't pass on a screen that was there from the start.
TEST_F(ProjectMenu, EnterOpensTheMainMenu) {
    Start(std::make_unique<TProjectContext>());
    ASSERT_NE(dynamic_cast<TProjectDialog*>(Top()), nullptr);
    Press(SDLK_RETURN);
    EXPECT_NE(Screen<TMainMenuContext>(), nullptr);
    EXPECT_FALSE(ended);
}

TEST_F(ProjectMenu, F10OpensTheHelpPageOnlyWhenThereIsABrowser) {
    // Built without services, the context has no makeHelp, and this is the state in which the help
    // button must be disabled.
    Start(std::make_unique<TProjectContext>());
    auto* title = dynamic_cast<TProjectDialog*>(Top());
    ASSERT_NE(title, nullptr);
    EXPECT_FALSE(title->HelpButton()->Enabled());
    Press(SDLK_F10);
    // The pointer itself is compared, so a newly opened dialog on top would fail even if it looked
    // like the title.
    EXPECT_EQ(Top(), title);

    std::string page;
    TMenuServices services;
    // The factory stores the requested name in page, which lets the test check which help page F10
    // asked for as well as that a dialog opened.
    services.makeHelp = [&page](const Rect&, std::string_view, std::string_view name) {
        page = name;
        return std::make_unique<TFakeDialog>("help");
    };
    Start(std::make_unique<TProjectContext>(services));
    title = dynamic_cast<TProjectDialog*>(Top());
    ASSERT_NE(title, nullptr);
    EXPECT_TRUE(title->HelpButton()->Enabled());
    Press(SDLK_F10);
    EXPECT_NE(dynamic_cast<TFakeDialog*>(Top()), nullptr);
    EXPECT_EQ(page, GetText(3, 1));
    // Closing the help uncovers the title again.
    Press(SDLK_ESCAPE);
    EXPECT_EQ(Top(), title);
}

TEST_F(ProjectMenu, EscAsksNoKeepsTheTitleYesQuits) {
    Start(std::make_unique<TProjectContext>());
    TStackedDialog* title = Top();
    Press(SDLK_ESCAPE);
    ASSERT_NE(dynamic_cast<TQueryDialog*>(Top()), nullptr);
    Press(SDLK_n, "n");
    EXPECT_EQ(Top(), title);
    // Turns is expected to give true while the program goes on, as here after "no", and false once
    // quitting has been confirmed.
    EXPECT_TRUE(Turns(10));

    Press(SDLK_ESCAPE);
    ASSERT_NE(dynamic_cast<TQueryDialog*>(Top()), nullptr);
    LoopHarness::Key(true, SDLK_y, 0, "y");
    LoopHarness::Key(false, SDLK_y);
    EXPECT_FALSE(Turns(10));
    EXPECT_EQ(record.command, cmQuit);
}

TEST_F(ProjectMenu, TitleFontComesFromTheArchiveWithoutTitleTtf) {
    // The test folders have no fonts/title.ttf: the archive's bitmap font.
    const auto bitmap = OpenTitleFont();
    ASSERT_TRUE(bitmap);
    EXPECT_TRUE(bitmap->IsBitmap());
    const std::filesystem::path ttf = test::BuiltProgramFolder() / "fonts" / "title.ttf";
    // The file is added between two calls of OpenTitleFont, so the second call has to look in the
    // folder again; a font remembered from the first call would fail here.
    std::filesystem::create_directories(m_shipped / "fonts");
    std::filesystem::copy_file(ttf, m_shipped / "fonts" / "title.ttf");
    const auto trueType = OpenTitleFont();
    ASSERT_TRUE(trueType);
    EXPECT_FALSE(trueType->IsBitmap());
}

} // namespace
} // namespace pelzo
