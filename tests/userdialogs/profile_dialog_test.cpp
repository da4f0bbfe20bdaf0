// The profile menu and the user chooser driven by scripted events against a
// real registry and results log.

#include "tests/userdialogs/UserDialogTest.h"
#include "userdialogs/TProfileDialog.h"

#include <cstring>

namespace pelzo {
namespace {

using test::ResultsLogBuilder;

// A dialog standing for the main dialog below the menu: it counts its idle
// turns, which is how it would pick up a loaded profile.
class MainDialogProbe final : public TDialog {
public:
    MainDialogProbe() : TDialog(0, 0, 799, 599, dfNoCloseButton) {}
    void Idle() override { ++idleTurns; }
    int idleTurns = 0;
};

// Clears the whole buffer first, so nothing of a longer earlier name stays behind the new one.
// Copying at most one byte less than the buffer holds keeps a terminator.
void SetName(const char* name) {
    std::memset(profileName, 0, sizeof profileName);
    std::strncpy(profileName, name, sizeof profileName - 1);
}

class ProfileDialogTest : public test::UserDialogTest {
protected:
    // The probe goes below the menu, as the main dialog would. The dialogs belong to the menu
    // context, so m_main and the returned pointer are valid just while their dialogs are open.
    TProfileDialog* OpenMenu(THostLibrary host = StubHost()) {
        m_main = Push(std::make_unique<MainDialogProbe>());
        return Push(std::make_unique<TProfileDialog>(std::move(host)));
    }
    // Stores the current profile under `name` through the menu.
    void StoreAs(const char* name) {
        // The second menu line stores under the global profileName, so the name has to be in place
        // before the line is chosen.
        SetName(name);
        ChooseLine(2);
        ExpectMessage("Profile saved:", name);
    }

    MainDialogProbe* m_main = nullptr;
};

TEST_F(ProfileDialogTest, StoringAndLoadingGoThroughTheRegistry) {
    auto* menu = OpenMenu();
    // Anna's record gets values that differ from the defaults, so loading it can be told from a
    // mere reset.
    currentProfile.music = 0;
    std::strcpy(currentProfile.activityList, "animali");
    StoreAs("Anna");
    currentProfile = defaultProfile;
    currentProfile.deviceSettings.enabled = 1;
    StoreAs("Bruno");
    // Storing again keeps one entry with the newer record.
    currentProfile.deviceSettings.kind = 4;
    // Another spelling of a stored name meets the same entry, which takes kind 4 but keeps the
    // name Bruno from the first storing.
    StoreAs("BRUNO");
    ASSERT_EQ(Registry()->Names(), (std::vector<std::string>{"Anna", "Bruno"}));

    ResetCurrentProfile();
    // Counted before the load, so the later comparison shows that the dialog below the menu had an
    // idle turn in which it could take up the new profile.
    const int idleBefore = m_main->idleTurns;
    ChooseLine(1);
    EXPECT_EQ(TopTexts(), std::vector<std::string>{"Load a profile"});
    // PickUser counts from 1 in the order of the names, so 1 is Anna and 2 is Bruno.
    PickUser(1);
    EXPECT_STREQ(profileName, "Anna");
    EXPECT_EQ(currentProfile.music, 0);
    EXPECT_STREQ(currentProfile.activityList, "animali");
    EXPECT_GT(m_main->idleTurns, idleBefore);
    ExpectMessage("Profile loaded:", "Anna");

    ChooseLine(1);
    PickUser(2);
    EXPECT_STREQ(profileName, "Bruno");
    // Bruno was stored from the defaults, so a music value of 1 shows that nothing of Anna's
    // record is left.
    EXPECT_EQ(currentProfile.music, 1);
    EXPECT_EQ(currentProfile.deviceSettings.kind, 4u);
    ExpectMessage("Profile loaded:", "Bruno");
    EXPECT_EQ(Top(), menu);
}

TEST_F(ProfileDialogTest, StoringWithoutANameOrOnAFullDiskSaysSo) {
    OpenMenu();
    ChooseLine(2);
    ExpectMessage("Notice", "Please type a name first.");
    // The missing name is noticed before anything is written, so not even an empty registry file
    // appears.
    EXPECT_FALSE(std::filesystem::exists(DataDir() / "DATA" / "USERS.ZRN"));

    SetName("Anna");
    {
        // With a limit of 0 bytes no file can grow at all. The block ends the limit before the
        // message and the registry are checked.
        const test::FileSizeLimit full(0);
        ChooseLine(2);
    }
    ExpectMessage("The profile could not be saved:", "Anna");
    EXPECT_TRUE(Registry()->Names().empty());
}

TEST_F(ProfileDialogTest, WithoutStoredProfilesNoChooserOpens) {
    auto* menu = OpenMenu();
    for (const int line : {1, 3, 4}) {
        ChooseLine(line);
        ExpectMessage("Notice", "There are no saved profiles yet.");
        EXPECT_EQ(Top(), menu) << "line " << line;
    }
}

TEST_F(ProfileDialogTest, DeletingRemovesTheProfileWithItsResultsOnly) {
    // Anna gets number 1 and Bruno number 2; the first argument of Game refers to these numbers.
    test::RegisterChildren(DataDir(), {"Anna", "Bruno"});
    ResultsLogBuilder log;
    log.Game(1, "01/03/2026", "10:00:00", {{0, 3, 1}})
        .Game(2, "01/03/2026", "11:00:00", {{1, 4, 0}});
    log.WriteTo(DataDir());
    SetName("Anna"); // the current profile is the one deleted
    currentProfile.music = 0;
    OpenMenu();

    ChooseLine(4);
    PickUser(1);
    EXPECT_EQ(TopTexts(), std::vector<std::string>{"Delete the profile and all results of Anna?"});
    // Answering no must leave both entries, so the same deletion can be repeated below with yes.
    Key('n');
    Drain();
    Turn(At(0, 0));
    EXPECT_EQ(Registry()->Names().size(), 2u);

    ChooseLine(4);
    PickUser(1);
    Key('y');
    Drain();
    Turn(At(0, 0));
    ExpectMessage("Profile deleted:", "Anna");
    EXPECT_EQ(Registry()->Names(), std::vector<std::string>{"Bruno"});
    // The rewritten log must equal, byte for byte, one that never held Anna's game, with Bruno
    // still under number 2.
    ResultsLogBuilder brunoOnly;
    brunoOnly.Game(2, "01/03/2026", "11:00:00", {{1, 4, 0}});
    EXPECT_EQ(test::ReadBytes(DataDir() / "DATA" / "USERS.DAT"), brunoOnly.Bytes());
    // The deleted profile stays in memory and comes back with a new number.
    EXPECT_STREQ(profileName, "Anna");
    EXPECT_EQ(currentProfile.music, 0);
    StoreAs("Anna");
    // The freed number 1 is not given out again: Bruno holds 2, so the new entry gets 3.
    EXPECT_EQ(Registry()->Find("Anna")->id, 3u);
}

TEST_F(ProfileDialogTest, AProfileWhoseResultsCannotBeRemovedIsKept) {
    test::RegisterChildren(DataDir(), {"Anna", "Bruno"});
    ResultsLogBuilder log;
    log.Game(1, "01/03/2026", "10:00:00", {{0, 3, 1}})
        .Game(2, "01/03/2026", "11:00:00", {{1, 4, 0}});
    log.WriteTo(DataDir());
    const auto logBefore = test::ReadBytes(DataDir() / "DATA" / "USERS.DAT");
    OpenMenu();

    ChooseLine(4);
    PickUser(1);
    {
        // The log cannot be rewritten: the entry must stay, or the next
        // child would get Anna's number and her results.
        const test::FileSizeLimit full(16);
        Key('y');
        Drain();
        Turn(At(0, 0));
    }
    ExpectMessage("The results could not be removed, so the profile was kept:", "Anna");
    EXPECT_EQ(Registry()->Names(), (std::vector<std::string>{"Anna", "Bruno"}));
    EXPECT_EQ(test::ReadBytes(DataDir() / "DATA" / "USERS.DAT"), logBefore);
}

TEST_F(ProfileDialogTest, TheShortcutStartsTheChosenProfileAndAFailureIsReported) {
    test::RegisterChildren(DataDir(), {"Anna", "Bruno"});
    // The current profile is Anna but Bruno is picked, so the host call shows which of the two
    // names the shortcut uses.
    SetName("Anna");
    OpenMenu();
    ChooseLine(3);
    EXPECT_EQ(TopTexts(), std::vector<std::string>{"Desktop shortcut"});
    PickUser(2);
    ExpectMessage("Desktop shortcut made for:", "Bruno");
    // The whole log is compared, so a second call to the host library would fail the test as well.
    EXPECT_EQ(HostLog(), "icon|pelzo - Bruno|Starts pelzo with this child's profile|Bruno\n");

    Menu().PopDialog();
    // The same menu line is tried again with a host library that is not there, which must end in a
    // message.
    OpenMenu(MissingHost());
    ChooseLine(3);
    PickUser(1);
    ExpectMessage("The desktop shortcut could not be made for:", "Anna");
}

// The chooser stands alone with an empty list, so Return has nothing to pick: the string given for
// the choice keeps its value, and no dialog is left after closing.
TEST_F(ProfileDialogTest, TheChooserShowsItsCaptionWithoutMarkersAndClosesWithoutAChoice) {
    std::string chosen = "unchanged";
    Push(std::make_unique<TSelectUserDialog>(100, 100, 500, 500, "~L~oad a ~p~rofile", chosen,
                                             std::vector<std::string>{}));
    EXPECT_EQ(TopTexts(), std::vector<std::string>{"Load a profile"});
    Key(key::Return);
    Drain();
    EXPECT_EQ(chosen, "unchanged");
    EXPECT_EQ(Top(), nullptr);
}

} // namespace
} // namespace pelzo
