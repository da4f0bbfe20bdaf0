// The generic exercise editor driven by scripted records: a new exercise
// made from pictures of a folder, saved, reopened, changed and saved again;
// the replace question; a folder that cannot be written; names and counts
// that are refused.

#include "editors/EditorMakers.h"
#include "editors/TExerGenDialog.h"
#include "gui/TListBox.h"

#include "ExerciseEditorTest.h"

namespace pelzo {
namespace {

using test::ReadText;

class GenericEditorTest : public test::ExerciseEditorTest {
protected:
    // The name goes in by reference and is written when a save succeeds, so the test's string has
    // to live as long as the editor. An empty name starts a new exercise, any other reopens the
    // one stored under it. A wrong editor type only records a failure, and the cast below still
    // goes on.
    TExerGenDialog* Open(int type, std::string& name) {
        auto editor = MakeExerciseEditor(Bounds(), type, name);
        EXPECT_NE(dynamic_cast<TExerGenDialog*>(editor.get()), nullptr);
        return static_cast<TExerGenDialog*>(Push(std::move(editor)));
    }
    // Each picture needs its own command, because the chooser closes after one choice. The files
    // end up in the list in the order given, and the one added last is selected.
    void AddPictures(const Lines& files) {
        for (const std::string& file : files) {
            Press(cmChoosePicture);
            ChoosePicture(file);
        }
    }
};

TEST_F(GenericEditorTest, ANewExerciseIsSavedReopenedChangedAndSavedUnderItsNameWithoutAQuestion) {
    std::string name;
    TExerGenDialog* editor = Open(3, name);
    AddPictures({"a.png", "b.png", "c.png"});
    EXPECT_EQ(editor->Pictures().Lines(),
              (Lines{Picture("a.png"), Picture("b.png"), Picture("c.png")}));
    EXPECT_EQ(editor->SelectedObject(), 3);
    Press(cmSaveFile);
    GiveName("torre");
    EXPECT_EQ(Top(), nullptr) << "the editor closes after saving";
    EXPECT_EQ(name, "torre");
    EXPECT_EQ(ReadText(ExerciseFile(3, "torre")),
              FileText({Picture("a.png"), Picture("b.png"), Picture("c.png")}));

    // The save has put torre into name, so this opens the stored exercise, with its first object
    // selected instead of its last.
    editor = Open(3, name);
    EXPECT_EQ(TopTexts().front(), "Exercise: torre");
    EXPECT_EQ(editor->SelectedObject(), 1);
    Press(cmMoveLineDown); // a goes below b
    EXPECT_EQ(editor->SelectedObject(), 2);
    Press(cmMoveLineUp);
    Press(cmMoveLineUp); // the first line stays first
    EXPECT_EQ(editor->SelectedObject(), 1);
    // From a, b, c the first move gave b, a, c, the next one put a back on top, and the one after
    // that changed nothing. This move gives b, a, c again; without c, and with d and a added, the
    // file must read b, a, d, a. The same picture may stand in it twice.
    Press(cmMoveLineDown);
    editor->ListView()->Select(3);
    Press(cmRemoveLine);
    AddPictures({"d.png", "a.png"});
    Press(cmSaveFile);
    EXPECT_EQ(Top(), nullptr) << "saved under its own name without a question";
    EXPECT_EQ(ReadText(ExerciseFile(3, "torre")),
              FileText({Picture("b.png"), Picture("a.png"), Picture("d.png"), Picture("a.png")}));
}

TEST_F(GenericEditorTest, ANameThatExistsIsReplacedOnlyAfterYes) {
    // Three times d.png matches neither set of pictures chosen below, so the file's text shows
    // whether it was replaced.
    const Lines old{Picture("d.png"), Picture("d.png"), Picture("d.png")};
    WriteExercise(UserFolder(), 2, "nave", old);
    std::string name;
    TExerGenDialog* editor = Open(2, name);
    AddPictures({"a.png", "b.png", "c.png"});
    Press(cmSaveFile);
    GiveName("nave");
    EXPECT_EQ(TopTexts(), Lines{"Overwrite the existing file nave?"});
    Answer(false);
    // After No the old file is untouched and the editor still holds its three pictures. The name
    // question is open again, which is why the next name is given without another save command.
    EXPECT_EQ(ReadText(ExerciseFile(2, "nave")), FileText(old));
    EXPECT_EQ(editor->Pictures().ObjectCount(), 3);
    // No asks for another name.
    GiveName("razzo");
    EXPECT_EQ(Top(), nullptr);
    EXPECT_EQ(ReadText(ExerciseFile(2, "nave")), FileText(old)) << "both files are kept";
    EXPECT_EQ(ReadText(ExerciseFile(2, "razzo")),
              FileText({Picture("a.png"), Picture("b.png"), Picture("c.png")}));

    // The save left razzo in name. Without clearing it, Open would reopen that exercise instead of
    // starting a new one, and the save would ask for no name.
    name.clear();
    Open(2, name);
    AddPictures({"c.png", "b.png", "a.png"});
    Press(cmSaveFile);
    GiveName("nave");
    Answer(true);
    EXPECT_EQ(Top(), nullptr);
    EXPECT_EQ(ReadText(ExerciseFile(2, "nave")),
              FileText({Picture("c.png"), Picture("b.png"), Picture("a.png")}));
}

TEST_F(GenericEditorTest, AFolderThatCannotBeWrittenIsReportedAndTheEditorKeepsItsPictures) {
    // A file where the exercise folder should be: no exercise can be made in it.
    std::filesystem::create_directories(UserFolder());
    // The parent folder has to exist first, or this stream would fail to open without a word and
    // nothing would block the save. The stream is a temporary, so the file is closed by the end of
    // the statement.
    std::ofstream(UserFolder() / "tipo4") << "x";
    std::string name;
    TExerGenDialog* editor = Open(4, name);
    AddPictures({"a.png", "b.png", "c.png"});
    Press(cmSaveFile);
    GiveName("calamita");
    ExpectNote("This file could not be saved: " + ExerciseFile(4, "calamita").string());
    EXPECT_EQ(Top(), editor);
    EXPECT_EQ(editor->Pictures().ObjectCount(), 3);
    // The name is set only by a save that worked. As it is still empty, the next save asks for a
    // name again.
    EXPECT_TRUE(name.empty());

    // With the blocking file gone, the same editor saves without its pictures being chosen again.
    std::filesystem::remove(UserFolder() / "tipo4");
    Press(cmSaveFile);
    GiveName("calamita");
    EXPECT_EQ(Top(), nullptr);
    EXPECT_TRUE(std::filesystem::exists(ExerciseFile(4, "calamita")));
}

// The limits are tried from both sides: two objects are too few, five more make seven and are too
// many, and removing one leaves six, which is accepted. Each refused save leaves the list as it
// was, so the counts add up.
TEST_F(GenericEditorTest, WrongCountsAndEmptyNamesWriteNothing) {
    std::string name;
    TExerGenDialog* editor = Open(6, name);
    AddPictures({"a.png", "b.png"});
    Press(cmSaveFile);
    ExpectNote("An exercise needs 3 to 6 objects.");
    AddPictures({"a.png", "b.png", "c.png", "d.png", "a.png"});
    Press(cmSaveFile);
    ExpectNote("An exercise needs 3 to 6 objects.");

    editor->ListView()->Select(1);
    Press(cmRemoveLine);
    // Removing a line leaves no object selected, which is given as 0; objects count from 1.
    EXPECT_EQ(editor->SelectedObject(), 0);
    Press(cmSaveFile);
    // A name question closed with Esc writes nothing and keeps the editor.
    ASSERT_NE(TopAs<TGetNameDialog>(), nullptr);
    Escape();
    EXPECT_EQ(Top(), editor);
    // Not even the type's folder has been made by the two refused saves and the closed question.
    EXPECT_FALSE(std::filesystem::exists(UserFolder() / "tipo6"));

    // A path typed as a name is refused and the name asked again; blanks
    // and accents make a fine name.
    Press(cmSaveFile);
    GiveName("../a/b.c");
    ExpectNote(GetText(14, 42));
    // The name is typed with è as the single byte E8, but name and the file's name hold it in
    // UTF-8 as the two bytes C3 A8.
    GiveName("mela rossa \xE8");
    EXPECT_EQ(Top(), nullptr);
    EXPECT_EQ(name, "mela rossa \xC3\xA8");
    EXPECT_TRUE(std::filesystem::exists(ExerciseFile(6, "mela rossa \xC3\xA8")));
    // Seen from tipo6, ../a/b.c would lead into a folder named a beside it, so that is where a
    // refused name would have left its trace.
    EXPECT_FALSE(std::filesystem::exists(UserFolder() / "a"));
}

TEST_F(GenericEditorTest, AChooserClosedWithoutAChoiceAddsNothing) {
    std::string name;
    TExerGenDialog* editor = Open(2, name);
    Press(cmChoosePicture);
    // Makes sure that Escape closes the chooser; without a chooser on top it would go to the
    // editor itself.
    ASSERT_NE(TopAs<TLoadImageDialog>(), nullptr);
    Escape();
    EXPECT_EQ(Top(), editor);
    EXPECT_EQ(editor->Pictures().ObjectCount(), 0);
}

TEST_F(GenericEditorTest, NamesThatAreNotPlainOpenNoEditor) {
    // The last name is split in two because a hex escape takes every hex digit that follows:
    // written in one piece, \x01b would be a single character and not the control character 1
    // followed by b.
    for (const char* bad : {"../x", "a\\b", "a/b", ".hidden",
                            "a\x01"
                            "b"}) {
        std::string name = bad;
        for (const int type : {1, 2, 5}) {
            EXPECT_EQ(MakeExerciseEditor(Bounds(), type, name), nullptr) << bad << " " << type;
        }
    }
    // An empty name is fine for a new exercise, so here the type alone is the reason for the
    // refusal: 0 and 7 lie just outside 1 to 6.
    std::string none;
    EXPECT_EQ(MakeExerciseEditor(Bounds(), 0, none), nullptr);
    EXPECT_EQ(MakeExerciseEditor(Bounds(), 7, none), nullptr);
}

} // namespace
} // namespace pelzo
