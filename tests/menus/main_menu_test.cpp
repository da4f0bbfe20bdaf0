// The main menu: the start check, a game for a registered child and the
// way back, the last-profile file, the activity lists and the buttons of
// dialogs that other parts of the program make.

#include "authoring/ExerciseFiles.h"
#include "base/FileAccess.h"
#include "core/TeacherNotices.h"
#include "game/session/TPelzoContext.h"
#include "game/session/TPelzoGameContext.h"
#include "gui/TCheckBoxes.h"
#include "gui/TFileListBox.h"
#include "gui/TMessageDialog.h"
#include "gui/TQueryDialog.h"
#include "gui/TTextButton.h"
#include "menus/NoticeMessages.h"
#include "menus/TMainDialog.h"
#include "menus/TMainMenuContext.h"
#include "menus/TProjectContext.h"
#include "users/CurrentProfile.h"
#include "users/ResultsExport.h"
#include "users/TDataFile.h"

#include "MenuScreens.h"

#include <algorithm>
#include <cstring>

namespace pelzo {
namespace {

using test::LoopHarness;
using test::TFakeDialog;

class MainMenu : public test::MenuScreens {
protected:
    TMainDialog* Open(TMenuServices services = {}, LastProfile last = LastProfile::Keep) {
        Start(std::make_unique<TMainMenuContext>(std::move(services), last));
        (void)Turns(2);
        return dynamic_cast<TMainDialog*>(Top());
    }
    void WriteList(const std::filesystem::path& folder, const std::string& name) {
        WriteFile(folder / "liste" / (name + ".lst"), "tipo1\\mela\r\n");
    }
    static std::vector<std::uint8_t> Bytes(const TProfileSettings& p) {
        const auto* b = reinterpret_cast<const std::uint8_t*>(&p);
        return {b, b + sizeof p};
    }
    // A profile in activity-list mode on list "prova", which holds one
    // helicopter exercise.
    static TProfileSettings ListProfile() {
        TProfileSettings p = defaultProfile;
        p.demonstration = 0;
        p.saveResults = 1;
        p.gameMode = static_cast<std::uint32_t>(GameMode::ActivityList);
        std::strcpy(p.activityList, "prova");
        p.carriers[2] = 0;
        return p;
    }
};

TEST_F(MainMenu, StartWithoutNameAndCarriersShowsBothMessagesStacked) {
    std::memset(currentProfile.carriers, 0, sizeof currentProfile.carriers);
    TMainDialog* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    Press(SDLK_F10);
    EXPECT_NE(Screen<TMainMenuContext>(), nullptr);
    auto* second = dynamic_cast<TMessageDialog*>(Top());
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(Shows(second, GetText(4, 23)));
    EXPECT_TRUE(Shows(second->Below(), GetText(4, 22)));
    Press(SDLK_RETURN);
    Press(SDLK_RETURN);
    EXPECT_EQ(Top(), dialog);

    // A name alone is not enough in list mode without a list either.
    std::strcpy(profileName, "Ada");
    currentProfile.gameMode = static_cast<std::uint32_t>(GameMode::ActivityList);
    Press(SDLK_F10);
    EXPECT_TRUE(Shows(Top(), GetText(4, 23)));
    EXPECT_EQ(dynamic_cast<TMessageDialog*>(Top()->Below()), nullptr);
}

TEST_F(MainMenu, AMenuWithoutANameTakesTheTypedNameAtOnce) {
    // Letters typed anywhere else are hot keys: "E" would untick the
    // elevator and "m" the magnet, and the name would stay empty.
    TMainDialog* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->NameLine()->Focused());
    // A double name keeps its "-".
    Type("Emma-Lena");
    EXPECT_STREQ(profileName, "Emma-Lena");
    EXPECT_EQ(std::count(std::begin(currentProfile.carriers), std::end(currentProfile.carriers), 1),
              6);

    // With a name already there, the carriers (or the lists) have the focus.
    Press(SDLK_ESCAPE);
    dialog = Open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->CarrierBoxes()->Focused());
}

TEST_F(MainMenu, HotKeysWithCtrlHeldDoNothing) {
    std::strcpy(profileName, "Ada");
    TMainDialog* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    const auto press = [this](SDL_Keycode sym, Uint16 held) {
        LoopHarness::Key(true, sym, held);
        LoopHarness::Key(false, sym, held);
        (void)Turns();
    };
    // Ctrl+E leaves the elevator ticked and Ctrl+N leaves the focus where it is.
    press(SDLK_e, KMOD_LCTRL);
    press(SDLK_n, KMOD_RCTRL);
    EXPECT_EQ(currentProfile.carriers[2], 1);
    EXPECT_FALSE(dialog->NameLine()->Focused());
    // The plain letter is the hot key.
    Press(SDLK_e, "e");
    EXPECT_EQ(currentProfile.carriers[2], 0);
}

TEST_F(MainMenu, TypedRegisteredNamePlaysThatChildAndComesBack) {
    // Anna is registered in list mode; the menu shows carriers mode.
    WriteFile(m_user / "tipo1" / "mela.ese", "img\\a.png\r\nimg\\b.png\r\nimg\\c.png\r\n");
    WriteList(m_user, "prova");
    const TProfileSettings anna = ListProfile();
    currentProfile = anna;
    std::strcpy(profileName, "Anna");
    ASSERT_TRUE(StoreProfile(false));
    ResetCurrentProfile();

    TMainDialog* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->CarrierBoxes()->Visible());
    Click(*dialog->NameLine());
    Type("Anna");
    Press(SDLK_F10);
    auto* game = Screen<TPelzoGameContext>();
    ASSERT_NE(game, nullptr);
    EXPECT_STREQ(profileName, "Anna");
    EXPECT_EQ(Bytes(currentProfile), Bytes(anna));
    ASSERT_NE(game->Sequence(), nullptr);
    EXPECT_NE(game->Sequence()->Mover(), nullptr);

    // Esc and Yes leave the game for the main menu, with everything as set.
    LoopHarness::Key(true, SDLK_ESCAPE);
    LoopHarness::Key(false, SDLK_ESCAPE);
    LoopHarness::Key(true, SDLK_y, 0, "y");
    LoopHarness::Key(false, SDLK_y);
    ASSERT_TRUE(Turns(20));
    ASSERT_NE(Screen<TMainMenuContext>(), nullptr);
    dialog = dynamic_cast<TMainDialog*>(Top());
    ASSERT_NE(dialog, nullptr);
    EXPECT_STREQ(profileName, "Anna");
    EXPECT_EQ(Bytes(currentProfile), Bytes(anna));
    EXPECT_TRUE(dialog->ListBox()->Visible());
    EXPECT_EQ(dialog->ListName(), "prova");

    // The game logged its start for Anna, and her leaving it.
    auto log = TDataFile::Open(sizeof(TProfileSettings), DataDir());
    ASSERT_TRUE(log);
    std::vector<std::uint32_t> codes;
    (void)log->ExportUserLog("Anna", [&](std::uint32_t code, std::span<const std::uint8_t>) {
        codes.push_back(code);
        return std::optional<std::string>("x");
    });
    ASSERT_GE(codes.size(), 4u);
    EXPECT_EQ((std::vector<std::uint32_t>(codes.begin(), codes.begin() + 3)),
              (std::vector<std::uint32_t>{1, 2, 3}));
    EXPECT_EQ(codes.back(), 0u);
}

TEST_F(MainMenu, AccentedNamesAreTypedStoredLoadedAndExportedAsWritten) {
    WriteFile(m_user / "tipo1" / "mela.ese", "img\\a.png\r\nimg\\b.png\r\nimg\\c.png\r\n");
    WriteList(m_user, "prova");
    struct Case {
        std::string typed;  // UTF-8, as the keyboard sends it
        std::string stored; // ISO 8859-1, as the registry holds it
        std::string file;   // the saved results' file name
    };
    const Case cases[] = {
        {"Niccol\xc3\xb2", "Niccol\xf2", "Niccol\xc3\xb2.csv"},
        {"Zo\xc3\xab", "Zo\xeb", "Zo\xc3\xab.csv"},
        {"Jos\xc3\xa9", "Jos\xe9", "Jos\xc3\xa9.csv"},
        {"\xc3\x89lo\xc3\xafse", "\xc9lo\xefse", "\xc3\x89lo\xc3\xafse.csv"},
        {"Anna-Lena", "Anna-Lena", "Anna-Lena.csv"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // Typed into an empty menu, the name is kept whole.
        ResetCurrentProfile();
        ASSERT_NE(Open(), nullptr);
        Type(c.typed);
        ASSERT_STREQ(profileName, c.stored.c_str());
        const TProfileSettings settings = ListProfile();
        currentProfile = settings;
        ASSERT_TRUE(StoreProfile(false));
        Press(SDLK_ESCAPE);

        // Typed again, it finds the stored settings and plays under that name.
        ResetCurrentProfile();
        ASSERT_NE(Open(), nullptr);
        Type(c.typed);
        Press(SDLK_F10);
        ASSERT_NE(Screen<TPelzoGameContext>(), nullptr);
        EXPECT_EQ(Bytes(currentProfile), Bytes(settings));
        LoopHarness::Key(true, SDLK_ESCAPE);
        LoopHarness::Key(false, SDLK_ESCAPE);
        LoopHarness::Key(true, SDLK_y, 0, "y");
        LoopHarness::Key(false, SDLK_y);
        ASSERT_TRUE(Turns(20));
        ASSERT_NE(Screen<TMainMenuContext>(), nullptr);

        // The registry lists the child by name, and the results are saved
        // under the name in UTF-8.
        auto registry = TDataFile::Open(sizeof(TProfileSettings), DataDir());
        ASSERT_TRUE(registry);
        const auto names = registry->Names();
        EXPECT_NE(std::find(names.begin(), names.end(), c.stored), names.end());
        const ResultsExport results = ExportResults(*registry, c.stored);
        EXPECT_EQ(results.result, ExportResult::Exported);
        ASSERT_TRUE(SaveResultsFiles(results, c.stored, m_user));
        EXPECT_TRUE(std::filesystem::is_regular_file(m_user / c.file));
    }
}

TEST_F(MainMenu, LastProfileFileRoundTripAndDamagedOrMissingFiles) {
    const std::filesystem::path file = LastProfilePath();
    ASSERT_FALSE(file.empty());
    WriteList(m_user, "prova");
    TProfileSettings set = ListProfile();
    set.carriers[4] = 0;
    currentProfile = set;
    std::strcpy(profileName, "Giulia");
    ASSERT_TRUE(WriteLastProfile());

    // Entering from the title screen reads it; quitting writes it again.
    ResetCurrentProfile();
    Start(std::make_unique<TProjectContext>());
    Press(SDLK_RETURN);
    ASSERT_NE(Screen<TMainMenuContext>(), nullptr);
    EXPECT_STREQ(profileName, "Giulia");
    EXPECT_EQ(Bytes(currentProfile), Bytes(set));
    currentProfile.music = 0;
    Press(SDLK_ESCAPE);
    LoopHarness::Key(true, SDLK_y, 0, "y");
    LoopHarness::Key(false, SDLK_y);
    EXPECT_FALSE(Turns(10));
    LeaveAll(root);
    ResetCurrentProfile();
    ASSERT_TRUE(ReadLastProfile());
    EXPECT_STREQ(profileName, "Giulia");
    EXPECT_EQ(currentProfile.music, 0);
    EXPECT_EQ(currentProfile.carriers[4], 0);

    // A damaged or short file opens the menu on the current settings.
    const std::string good = ReadFile(file);
    for (const std::string& damaged :
         {good.substr(0, 30), good.substr(0, 20) + "XXXX" + good.substr(24), std::string()}) {
        WriteFile(file, damaged);
        ResetCurrentProfile();
        currentProfile.keepEnds = 1;
        ASSERT_NE(Open({}, LastProfile::Read), nullptr);
        EXPECT_STREQ(profileName, "");
        EXPECT_EQ(currentProfile.keepEnds, 1);
        EXPECT_EQ(currentProfile.music, 1);
    }
    std::filesystem::remove(file);
    ResetCurrentProfile();
    ASSERT_NE(Open({}, LastProfile::Read), nullptr);
    EXPECT_STREQ(profileName, "");
    EXPECT_EQ(Bytes(currentProfile), Bytes(defaultProfile));
}

// Closing the menu saves the last child; a save that fails (here a folder
// stands where the file goes) is said on standard error at once and shown
// by the next menu, naming the data folder. Once it can be written again,
// nothing more is said.
TEST_F(MainMenu, ALastProfileThatCannotBeSavedIsToldByTheNextMenu) {
    const std::filesystem::path file = LastProfilePath();
    ASSERT_FALSE(file.empty());
    std::filesystem::create_directories(file / "in the way");
    std::strcpy(profileName, "Giulia");
    ASSERT_NE(Open(), nullptr);
    testing::internal::CaptureStderr();
    LeaveAll(root);
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_NE(errors.find("pelzo: the last child and settings could not be saved in " +
                          file.string() + ": Is a directory\n"),
              std::string::npos)
        << errors;

    Start(std::make_unique<TMainMenuContext>(TMenuServices{}, LastProfile::Keep));
    (void)Turns(4);
    EXPECT_TRUE(Shows(Top(), GetText(4, 29)));
    EXPECT_TRUE(Shows(Top(), DataDir().string()));
    Press(SDLK_RETURN);
    EXPECT_NE(dynamic_cast<TMainDialog*>(Top()), nullptr);

    std::filesystem::remove_all(file);
    LeaveAll(root);
    EXPECT_TRUE(TakeTeacherNotices().empty());
    ResetCurrentProfile();
    ASSERT_TRUE(ReadLastProfile());
    EXPECT_STREQ(profileName, "Giulia");
}

TEST_F(MainMenu, DeletingTheSelectedListAsksThenClearsTheChoice) {
    WriteList(m_user, "animali");
    WriteList(m_user, "prova");
    WriteList(m_shipped, "giochi");
    currentProfile.gameMode = static_cast<std::uint32_t>(GameMode::ActivityList);
    std::strcpy(currentProfile.activityList, "prova");
    std::strcpy(profileName, "Bea");
    TMainDialog* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->ListName(), "prova");
    EXPECT_EQ(dialog->ListBox()->LineCount(), 3);
    ASSERT_TRUE(dialog->DeleteListButton()->Enabled());

    Click(*dialog->DeleteListButton());
    ASSERT_NE(dynamic_cast<TQueryDialog*>(Top()), nullptr);
    Press(SDLK_n, "n");
    EXPECT_EQ(Top(), dialog);
    EXPECT_TRUE(std::filesystem::exists(m_user / "liste" / "prova.lst"));
    EXPECT_EQ(dialog->ListName(), "prova");

    Click(*dialog->DeleteListButton());
    Press(SDLK_y, "y");
    EXPECT_EQ(Top(), dialog);
    EXPECT_FALSE(std::filesystem::exists(m_user / "liste" / "prova.lst"));
    EXPECT_EQ(dialog->ListName(), "");
    EXPECT_STREQ(currentProfile.activityList, "");
    EXPECT_FALSE(dialog->DeleteListButton()->Enabled());
    EXPECT_FALSE(dialog->EditListButton()->Enabled());
    EXPECT_EQ(dialog->ListBox()->LineCount(), 2);
    // Starting now is refused: no list is chosen.
    Press(SDLK_F10);
    EXPECT_TRUE(Shows(Top(), GetText(4, 23)));
    Press(SDLK_RETURN);

    // A list that comes with the program stays, with a message.
    dialog->ListBox()->Select(2);
    (void)Turns(2);
    ASSERT_EQ(dialog->ListName(), "giochi");
    Click(*dialog->DeleteListButton());
    EXPECT_TRUE(Shows(Top(), GetText(4, 25)));
    EXPECT_TRUE(std::filesystem::exists(m_shipped / "liste" / "giochi.lst"));
}

TEST_F(MainMenu, StoredListNamesAreUsedOnlyWhenPlain) {
    WriteList(m_user, "prova");
    const std::string longest(251, 'x'); // with ".lst", the longest file name
    WriteList(m_user, longest);
    WriteFile(m_root / "fuori.lst", "tipo1\\mela\r\n");
    currentProfile.gameMode = static_cast<std::uint32_t>(GameMode::ActivityList);
    struct Case {
        std::string stored;
        std::string chosen;
    };
    for (const Case& c : std::vector<Case>{{"prova", "prova"},
                                           {longest, longest},
                                           {"..\\..\\fuori", ""},
                                           {"../fuori", ""},
                                           {"liste\\prova", ""},
                                           {"pro\x01va", ""}}) {
        SCOPED_TRACE(c.stored);
        std::memset(currentProfile.activityList, 0, sizeof currentProfile.activityList);
        std::memcpy(currentProfile.activityList, c.stored.data(), c.stored.size());
        TMainDialog* dialog = Open();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->ListName(), c.chosen);
        EXPECT_EQ(std::string(currentProfile.activityList), c.chosen);
        EXPECT_EQ(dialog->ListPath(), c.chosen.empty() ? "" : ActivityListPath(c.chosen));
    }
}

TEST_F(MainMenu, ModeSwitchShowsTheListControlsAtTheNextIdleTurn) {
    WriteList(m_user, "prova");
    // A named child: the focus is off the name line, so letters are hot keys.
    std::strcpy(profileName, "Ada");
    TMainDialog* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->CarrierBoxes()->Visible());
    EXPECT_FALSE(dialog->ListBox()->Visible());
    Press(SDLK_l); // the hot key of "Play an activity list"
    EXPECT_EQ(currentProfile.Mode(), GameMode::ActivityList);
    EXPECT_FALSE(dialog->CarrierBoxes()->Visible());
    EXPECT_TRUE(dialog->ListBox()->Visible());
    EXPECT_TRUE(dialog->DeleteListButton()->Visible());
    // Nothing chosen: edit and delete greyed, the profile names no list.
    EXPECT_FALSE(dialog->DeleteListButton()->Enabled());
    EXPECT_STREQ(currentProfile.activityList, "");
    dialog->ListBox()->Select(1);
    (void)Turns(1);
    EXPECT_STREQ(currentProfile.activityList, "prova");
    EXPECT_TRUE(dialog->DeleteListButton()->Enabled());
    Press(SDLK_c); // back to carriers
    EXPECT_TRUE(dialog->CarrierBoxes()->Visible());
    EXPECT_FALSE(dialog->DeleteListButton()->Visible());
}

TEST_F(MainMenu, ButtonsOfMissingDialogsAreGreyedAndOthersOpenTheirDialog) {
    struct Case {
        int command;
        SDL_Keycode key;
        std::function<void(TMenuServices&)> provide;
    };
    const auto fake = [](const char* what) {
        return [what] { return std::make_unique<TFakeDialog>(what); };
    };
    const std::vector<Case> cases = {
        {cmHelp, SDLK_F1,
         [](TMenuServices& s) {
             s.makeHelp = [](const Rect&, std::string_view, std::string_view page) {
                 return std::make_unique<TFakeDialog>(std::string(page));
             };
         }},
        {cmControl, SDLK_F6, [&](TMenuServices& s) { s.makeControlDialog = fake("control"); }},
        {cmProfiles, SDLK_F7, [&](TMenuServices& s) { s.makeProfileMenu = fake("profiles"); }},
        {cmResults, SDLK_F9, [&](TMenuServices& s) { s.makeResultsArchive = fake("results"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        TMainDialog* dialog = Open();
        ASSERT_NE(dialog, nullptr);
        EXPECT_FALSE(dialog->ColumnButton(c.command)->Enabled());
        Press(c.key);
        EXPECT_EQ(Top(), dialog);

        TMenuServices services;
        c.provide(services);
        dialog = Open(services);
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(dialog->ColumnButton(c.command)->Enabled());
        Press(c.key);
        auto* opened = dynamic_cast<TFakeDialog*>(Top());
        ASSERT_NE(opened, nullptr);
        if (c.command == cmHelp) {
            EXPECT_EQ(opened->what, GetText(3, 2));
        }
    }
    // Without a list editor New and Edit are greyed; Delete is the menu's own.
    currentProfile.gameMode = static_cast<std::uint32_t>(GameMode::ActivityList);
    WriteList(m_user, "prova");
    std::strcpy(currentProfile.activityList, "prova");
    TMainDialog* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->NewListButton()->Enabled());
    EXPECT_FALSE(dialog->EditListButton()->Enabled());
    EXPECT_TRUE(dialog->DeleteListButton()->Enabled());
}

TEST_F(MainMenu, ListEditorGetsTheNameAndASavedListIsChosenAfterwards) {
    WriteList(m_user, "prova");
    currentProfile.gameMode = static_cast<std::uint32_t>(GameMode::ActivityList);
    std::strcpy(currentProfile.activityList, "prova");
    std::string given = "unset";
    TMenuServices services;
    services.makeListEditor = [&given](const Rect&, std::string& name) {
        given = name;
        name = "nuova"; // what the editor saved
        return std::make_unique<TFakeDialog>("editor");
    };
    TMainDialog* dialog = Open(services);
    ASSERT_NE(dialog, nullptr);
    Click(*dialog->EditListButton());
    EXPECT_EQ(given, "prova");
    ASSERT_NE(dynamic_cast<TFakeDialog*>(Top()), nullptr);
    WriteList(m_user, "nuova");
    Press(SDLK_ESCAPE); // the editor closes
    EXPECT_EQ(Top(), dialog);
    EXPECT_EQ(dialog->ListName(), "nuova");
    EXPECT_EQ(dialog->ListBox()->LineCount(), 2);

    Click(*dialog->NewListButton());
    EXPECT_EQ(given, "");
}

TEST_F(MainMenu, AGameThatFoundNoExerciseIsReportedOnce) {
    exerciseLoaded = false;
    Start(std::make_unique<TMainMenuContext>());
    (void)Turns(4);
    EXPECT_TRUE(Shows(Top(), GetText(4, 24)));
    EXPECT_TRUE(exerciseLoaded);
    Press(SDLK_RETURN);
    EXPECT_NE(dynamic_cast<TMainDialog*>(Top()), nullptr);
    // The first visit of a run (the flag starts set) shows nothing.
    Start(std::make_unique<TMainMenuContext>());
    (void)Turns(4);
    EXPECT_NE(dynamic_cast<TMainDialog*>(Top()), nullptr);
}

// Failures nobody could be told of when they happened wait for the menu:
// each is shown as its own message, the newest on top, naming the folder.
TEST_F(MainMenu, WaitingNoticesAreShownStackedNamingTheFolder) {
    testing::internal::CaptureStderr();
    PostTeacherNotice({4, 26, "/home/maestra/.local/share/pelzo"}, "disk full");
    PostTeacherNotice({4, 27, "/media/chiavetta/pelzo"}, "read-only");
    PostTeacherNotice({4, 27, "/media/chiavetta/pelzo"}, "read-only"); // told once
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "pelzo: disk full\npelzo: read-only\npelzo: read-only\n");
    Start(std::make_unique<TMainMenuContext>());
    (void)Turns(4);
    EXPECT_TRUE(Shows(Top(), GetText(4, 27)));
    EXPECT_TRUE(Shows(Top(), "/media/chiavetta/pelzo"));
    Press(SDLK_RETURN);
    EXPECT_TRUE(Shows(Top(), GetText(4, 26)));
    EXPECT_TRUE(Shows(Top(), "/home/maestra/.local/share/pelzo"));
    Press(SDLK_RETURN);
    EXPECT_NE(dynamic_cast<TMainDialog*>(Top()), nullptr);
    EXPECT_TRUE(TakeTeacherNotices().empty());
}

TEST_F(MainMenu, TheTitleScreenShowsANoticeOfStartUp) {
    testing::internal::CaptureStderr();
    PostTeacherNotice({4, 28, "/srv/classe"}, "read-only");
    (void)testing::internal::GetCapturedStderr();
    Start(std::make_unique<TProjectContext>());
    (void)Turns(4);
    EXPECT_TRUE(Shows(Top(), GetText(4, 28)));
    Press(SDLK_RETURN);
    EXPECT_EQ(dynamic_cast<TMessageDialog*>(Top()), nullptr);
    EXPECT_NE(Screen<TProjectContext>(), nullptr);
}

TEST(FolderForMessage, LongNamesKeepTheirStartAndEnd) {
    const struct {
        std::string path;
        std::size_t max;
        std::string shown;
    } cases[] = {
        {"/home/anna/pelzo", 60, "/home/anna/pelzo"},
        {"/a/very/long/folder/name/data", 20, "/a/ve...er/name/data"},
        {"/casa/caff\xc3\xa8", 60, "/casa/caff\xe8"}, // shown in ISO 8859-1
        {"abcdef", 5, "abcdef"},                      // too short a limit to cut
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FolderForMessage(c.path, c.max), c.shown) << c.path;
        EXPECT_LE(FolderForMessage(c.path, c.max).size(), std::max(c.max, c.path.size()));
    }
}

} // namespace
} // namespace pelzo
