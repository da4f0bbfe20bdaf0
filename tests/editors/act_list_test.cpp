// The activity-list editor, the exercise-type choice and the exercise list,
// driven by scripted events through a user folder with a few exercises.

#include "authoring/TActivityList.h"
#include "authoring/TExercise.h"
#include "core/Commands.h"
#include "editors/TActListDialog.h"
#include "editors/TExerListDialog.h"
#include "editors/TTypeExerDialog.h"
#include "gui/TFileListBox.h"
#include "gui/TImageButton.h"
#include "gui/TListBox.h"
#include "gui/TRadioButtons.h"
#include "tests/editors/EditorTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pelzo::test {
namespace {

using Lines = std::vector<std::string>;

// Gives the editor a user folder with two exercises of type 2 and one of type 6, and drives it by
// posted commands and keys as a user would.
class ActListTest : public EditorTest {
protected:
    ActListTest() {
        WriteUserFile("tipo2/mare.ese", "a\r\nb\r\nc\r\n");
        WriteUserFile("tipo2/bosco.ese", "a\r\nb\r\nc\r\n");
        WriteUserFile("tipo6/frutta.ese", "a\r\nb\r\nc\r\n");
    }

    // The dialog works on m_listName itself: it reads the name of the list to open from it and
    // puts the name there after saving.
    TActListDialog* Open() {
        return Push(std::make_unique<TActListDialog>(Rect{10, 10, 620, 590}, m_listName));
    }
    // Draining runs the command before this returns, so a test can check the result on its next
    // line.
    void Command(int command) {
        PostCommand(command);
        Drain();
    }
    // Adds the exercise at `row` (from 1) of type `type` with Add, the type
    // choice and the exercise list.
    void AddExercise(int type, int row) {
        Command(cmAddExercise);
        auto* choice = TopAs<TTypeExerDialog>();
        ASSERT_NE(choice, nullptr) << "no type choice open";
        // The choice opens on type 1, so type 6 takes five steps down.
        for (int i = 1; i < type; ++i) {
            Key(key::Down);
        }
        Command(cmTypeChosen);
        auto* exercises = TopAs<TExerListDialog>();
        ASSERT_NE(exercises, nullptr) << "no exercise list open";
        // The exercise list opens with nothing selected. The first Down goes to row 1, so `row`
        // steps reach `row`.
        for (int i = 0; i < row; ++i) {
            Key(key::Down);
        }
        Key(key::Return);
        Drain();
    }

    // Empty opens a new list. Otherwise it names a file in the folder liste, without the
    // extension.
    std::string m_listName;
};

TEST_F(ActListTest, ANewListIsMadeFromChosenExercisesAndSavedUnderItsName) {
    auto* dialog = Open();
    EXPECT_EQ(TopTexts().front(), GetText(14, 18));
    EXPECT_EQ(dialog->Selection(), 0);
    AddExercise(2, 2); // tipo2: bosco, mare
    AddExercise(6, 1);
    ASSERT_EQ(Top(), dialog);
    // A line is the type folder and the exercise name, joined by a backslash on every platform and
    // without the extension.
    EXPECT_EQ(dialog->Lines(), (Lines{"tipo2\\mare", "tipo6\\frutta"}));
    EXPECT_EQ(dialog->Selection(), 2) << "the added line is selected";
    Command(cmSaveFile);
    AnswerName("giochi");
    EXPECT_EQ(Top(), nullptr);
    EXPECT_EQ(m_listName, "giochi");
    EXPECT_EQ(ReadUserFile("liste/giochi.lst"), "tipo2\\mare\r\ntipo6\\frutta\r\n");
}

TEST_F(ActListTest, NamesWithBlanksAndAccentsAreListedSavedReopenedAndPlayed) {
    WriteUserFile("tipo2/mela rossa.ese", "a\r\nb\r\nc\r\n");
    Open();
    AddExercise(2, 3); // tipo2: bosco, mare, mela rossa
    Command(cmSaveFile);
    // Typed characters are single bytes, here E8 for the accented letter. The name is kept in
    // UTF-8, where the same letter is C3 A8, and the title turns it back into E8.
    AnswerName("giochi d'autunno \xE8");
    ASSERT_EQ(Top(), nullptr);
    const std::string listName = "giochi d'autunno \xC3\xA8";
    EXPECT_EQ(m_listName, listName);
    EXPECT_EQ(ReadUserFile("liste/" + listName + ".lst"), "tipo2\\mela rossa\r\n");

    auto* reopened = Open();
    EXPECT_EQ(TopTexts().front(), std::string(GetText(14, 30)) + ": giochi d'autunno \xE8");
    EXPECT_EQ(reopened->Lines(), (Lines{"tipo2\\mela rossa"}));
    Menu().PopDialog();

    // The game reads the stored line back into the exercise it names.
    const auto list = TActivityList::Load(listName);
    ASSERT_TRUE(list);
    const auto entry = list->Entry(0);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->type, 2);
    EXPECT_EQ(entry->name, "mela rossa");
    // Loading completes the round trip: the stored line leads to the file written at the start of
    // the test, blank in its name included.
    EXPECT_TRUE(TExercise::LoadForGame(entry->type, list->ExercisePath(0)));
}

TEST_F(ActListTest, AReopenedListIsChangedAndSavedUnderItsNameWithoutAQuestion) {
    WriteUserFile("liste/giochi.lst", "tipo2\\mare\r\ntipo6\\frutta\r\n");
    m_listName = "giochi";
    auto* dialog = Open();
    EXPECT_EQ(TopTexts().front(), std::string(GetText(14, 30)) + ": giochi");
    EXPECT_EQ(dialog->Selection(), 1) << "an opened list selects its first line";
    AddExercise(2, 1);
    Command(cmMoveLineUp);
    EXPECT_EQ(dialog->Lines(), (Lines{"tipo2\\mare", "tipo2\\bosco", "tipo6\\frutta"}));
    Command(cmSaveFile);
    // The list already has a name, so saving closes the editor at once. A name question would
    // still be on top here.
    EXPECT_EQ(Top(), nullptr);
    EXPECT_EQ(ReadUserFile("liste/giochi.lst"), "tipo2\\mare\r\ntipo2\\bosco\r\ntipo6\\frutta\r\n");
}

TEST_F(ActListTest, LinesMoveAndGoAwayWithinTheList) {
    WriteUserFile("liste/tre.lst", "tipo1\\a\r\ntipo2\\b\r\ntipo3\\c\r\n");
    m_listName = "tre";
    const struct {
        std::vector<int> commands;
        Lines lines;
        int selection;
    } cases[] = {
        {{cmMoveLineUp}, {"tipo1\\a", "tipo2\\b", "tipo3\\c"}, 1},
        {{cmMoveLineDown}, {"tipo2\\b", "tipo1\\a", "tipo3\\c"}, 2},
        {{cmMoveLineDown, cmMoveLineDown, cmMoveLineDown}, {"tipo2\\b", "tipo3\\c", "tipo1\\a"}, 3},
        {{cmRemoveLine}, {"tipo2\\b", "tipo3\\c"}, 1},
        {{cmMoveLineDown, cmRemoveLine}, {"tipo2\\b", "tipo3\\c"}, 1},
        {{cmRemoveLine, cmRemoveLine, cmRemoveLine}, {}, 0},
        {{cmRemoveLine, cmRemoveLine, cmRemoveLine, cmRemoveLine, cmMoveLineUp}, {}, 0},
    };
    for (const auto& c : cases) {
        // The cases never save, so every opening reads the same three lines from disk.
        auto* dialog = Open();
        for (const int command : c.commands) {
            Command(command);
        }
        // Lists the command numbers, so a failure tells which case it belongs to.
        std::string script;
        for (const int command : c.commands) {
            script += std::to_string(command) + " ";
        }
        EXPECT_EQ(dialog->Lines(), c.lines) << script;
        EXPECT_EQ(dialog->Selection(), c.selection) << script;
        Menu().PopDialog();
    }
}

TEST_F(ActListTest, LineButtonsAreEnabledOnlyWhereTheyCanAct) {
    WriteUserFile("liste/due.lst", "tipo1\\a\r\ntipo2\\b\r\n");
    m_listName = "due";
    auto* dialog = Open();
    Turn(At(0, 0)); // an idle turn sets the buttons
    // Gives the states in the order up, down, remove. It asks the buttons anew at each call, so it
    // can be used after every command.
    const auto states = [&] {
        return std::vector<bool>{dialog->UpButton()->Enabled(), dialog->DownButton()->Enabled(),
                                 dialog->RemoveButton()->Enabled()};
    };
    EXPECT_EQ(states(), (std::vector<bool>{false, true, true})) << "first line";
    Command(cmMoveLineDown);
    EXPECT_EQ(states(), (std::vector<bool>{true, false, true})) << "last line";
    Command(cmRemoveLine);
    // The line moved to the end has been removed. The one left is first and last at once, so it
    // can move neither way.
    EXPECT_EQ(states(), (std::vector<bool>{false, false, true})) << "a single line";
    Command(cmRemoveLine);
    EXPECT_EQ(states(), (std::vector<bool>{false, false, false})) << "an empty list";
}

TEST_F(ActListTest, ClosingTheTypeChoiceOrTheExerciseListAddsNothing) {
    auto* dialog = Open();
    Command(cmAddExercise);
    ASSERT_NE(TopAs<TTypeExerDialog>(), nullptr);
    Key(key::Escape);
    Drain();
    EXPECT_EQ(Top(), dialog);
    Command(cmAddExercise);
    // Without a Down the type stays 1, for which the fixture has no exercises. The list opens all
    // the same, and Escape must lead back past the type choice to the editor.
    Command(cmTypeChosen);
    ASSERT_NE(TopAs<TExerListDialog>(), nullptr);
    Key(key::Down);
    Key(key::Escape);
    Drain();
    EXPECT_EQ(Top(), dialog);
    EXPECT_TRUE(dialog->Lines().empty());
}

TEST_F(ActListTest, AnEmptyListIsNotSaved) {
    auto* dialog = Open();
    Command(cmSaveFile);
    // The message comes in place of the name question, so nothing is asked for a list that cannot
    // be saved.
    ExpectMessage(GetText(0, 10), GetText(14, 32));
    EXPECT_EQ(Top(), dialog);
    // The refusal comes before anything is written, so not even the folder for lists is made.
    EXPECT_FALSE(std::filesystem::exists(UserFolder() / "liste"));
}

TEST_F(ActListTest, AListThatCannotBeWrittenStaysInTheEditor) {
    // A regular file with the folder's name makes the write fail even for root, which taking away
    // write permission would not.
    WriteUserFile("liste", "a file where the folder should be");
    auto* dialog = Open();
    AddExercise(6, 1);
    Command(cmSaveFile);
    AnswerName("giochi");
    // The full path, so the teacher can tell where the file was meant to go.
    ExpectMessage(GetText(0, 10), std::string(GetText(14, 40)) + " " +
                                      (UserFolder() / "liste" / "giochi.lst").string());
    EXPECT_EQ(Top(), dialog);
    EXPECT_EQ(dialog->Lines(), (Lines{"tipo6\\frutta"}));
    // The name is taken over only after a successful write. Otherwise the next opening would look
    // for a list that does not exist.
    EXPECT_TRUE(m_listName.empty());
}

TEST_F(ActListTest, AStoredNameThatIsNotPlainOpensANewList) {
    // From the folder liste, "../segreto" leads to this file. It has to exist: without it the list
    // would be empty even if the name were followed.
    WriteUserFile("segreto.lst", "tipo1\\a\r\n");
    for (const std::string name : {"../segreto", "..", "a\\b", "x\ny"}) {
        m_listName = name;
        auto* dialog = Open();
        EXPECT_TRUE(dialog->Lines().empty()) << name;
        EXPECT_EQ(TopTexts().front(), GetText(14, 18)) << name;
        Menu().PopDialog();
    }
}

TEST_F(ActListTest, TheExerciseListChoosesOnlyASelectedExercise) {
    std::string line;
    // The dialog writes its choice into `line`, in the form the activity list stores. The last
    // argument is the exercise type.
    auto* dialog = Push(std::make_unique<TExerListDialog>(Rect{20, 20, 400, 500}, line, 2));
    EXPECT_EQ(dialog->Files()->LineCount(), 2);
    EXPECT_EQ(dialog->SelectedName(), "");
    // With no selection the command is ignored: the dialog stays open and `line` is untouched.
    Command(cmChooseExercise);
    EXPECT_EQ(Top(), dialog) << "nothing chosen without a selection";
    EXPECT_TRUE(line.empty());
    Key(key::Down);
    Command(cmChooseExercise);
    EXPECT_EQ(Top(), nullptr);
    EXPECT_EQ(line, "tipo2\\bosco");
}

TEST_F(ActListTest, AnExerciseOfTheLongestNameTypedIsListed) {
    // Forty accented letters typed are eighty bytes on disk.
    std::string name;
    for (int i = 0; i < 40; ++i) {
        name += "\xC3\xA0";
    }
    // The extension brings the file name to 84 bytes, so a limit counted in characters would be
    // too small for it.
    WriteUserFile("tipo3/" + name + ".ese", "a\r\nb\r\nc\r\n");
    std::string line;
    auto* dialog = Push(std::make_unique<TExerListDialog>(Rect{20, 20, 400, 500}, line, 3));
    // This is the only exercise of type 3, so the first Down selects it.
    Key(key::Down);
    EXPECT_EQ(dialog->SelectedName(), name);
}

TEST_F(ActListTest, TheTypeChoiceConfirmsOnlyWithOk) {
    std::uint32_t type = 1;
    // Starts as true so that the clearing on opening can be seen.
    bool confirmed = true;
    Push(std::make_unique<TTypeExerDialog>(Rect{20, 20, 700, 400}, type, confirmed));
    EXPECT_FALSE(confirmed) << "cleared when the choice opens";
    Key(key::Down);
    Key(key::Down);
    // The type follows the selection at once, before OK. A caller therefore has to look at
    // `confirmed` and not at a changed type.
    EXPECT_EQ(type, 3u);
    Command(cmTypeChosen);
    EXPECT_TRUE(confirmed);
    EXPECT_EQ(Top(), nullptr);
}

} // namespace
} // namespace pelzo::test
