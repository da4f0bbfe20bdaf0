// The correspondence editor and its three-picture dialog driven by scripted
// records: objects made from pictures of a folder, saved, reopened, one
// object changed, moved and deleted as a whole; a save waiting for its name
// goes on whatever happened to earlier three-picture dialogs.

#include "editors/EditorMakers.h"
#include "editors/TCorrDialog.h"
#include "editors/TThreeImageDialog.h"
#include "gui/TInputLine.h"
#include "gui/TListBox.h"

#include "ExerciseEditorTest.h"

namespace pelzo {
namespace {

using test::ReadText;

class CorrespondenceTest : public test::ExerciseEditorTest {
protected:
    TCorrDialog* Open(std::string& name) {
        auto editor = MakeExerciseEditor(Bounds(), 5, name);
        EXPECT_NE(dynamic_cast<TCorrDialog*>(editor.get()), nullptr);
        return static_cast<TCorrDialog*>(Push(std::move(editor)));
    }
    // Makes one object from three pictures chosen in the chooser.
    void AddObject(const Lines& files) {
        Press(cmNewObject);
        ASSERT_NE(TopAs<TThreeImageDialog>(), nullptr);
        for (int k = 0; k < 3; ++k) {
            Press(cmChooseObjectPicture + k);
            ChoosePicture(files[static_cast<std::size_t>(k)]);
        }
        Press(cmConfirmObject);
    }
};

TEST_F(CorrespondenceTest, AnExerciseIsMadeSavedReopenedAndChangedObjectByObject) {
    std::string name;
    TCorrDialog* editor = Open(name);
    AddObject({"a.png", "b.png", "c.png"});
    AddObject({"b.png", "c.png", "d.png"});
    AddObject({"c.png", "d.png", "a.png"});
    EXPECT_EQ(Top(), editor);
    ASSERT_EQ(editor->ListView()->LineCount(), 3);
    Press(cmSaveCorrespondence);
    GiveName("casette");
    EXPECT_EQ(Top(), nullptr);
    const Lines saved = PictureLines(
        {"a.png", "b.png", "c.png", "b.png", "c.png", "d.png", "c.png", "d.png", "a.png"});
    EXPECT_EQ(ReadText(ExerciseFile(5, "casette")), FileText(saved));

    // The second object's place picture is typed as a bare name: it stays in
    // its folder, and only line 5 changes.
    editor = Open(name);
    EXPECT_EQ(TopTexts().front(), "Matching exercise: casette");
    editor->ListView()->Select(2);
    Press(cmEditObject);
    auto* three = TopAs<TThreeImageDialog>();
    ASSERT_NE(three, nullptr);
    TInputLine* place = three->NameLine(1);
    three->SelectChild(place);
    Key(key::End);
    for (int i = 0; i < 5; ++i) {
        Key(key::Backspace);
    }
    Type("a.png");
    Press(cmConfirmObject);
    Lines changed = saved;
    changed[4] = Picture("a.png");
    EXPECT_EQ(editor->Pictures().Lines(), changed);

    // The last object cannot go further down; the first goes as a whole.
    editor->ListView()->Select(3);
    TEvent down = At(0, 0);
    down.command = cmMoveLineDown;
    Turn(down);
    EXPECT_EQ(editor->Pictures().Lines(), changed);
    editor->ListView()->Select(1);
    Press(cmRemoveLine);
    AddObject({"d.png", "d.png", "d.png"});
    Press(cmSaveCorrespondence);
    EXPECT_EQ(Top(), nullptr) << "saved under its own name without a question";
    EXPECT_EQ(ReadText(ExerciseFile(5, "casette")),
              FileText(PictureLines({"b.png", "a.png", "d.png", "c.png", "d.png", "a.png", "d.png",
                                     "d.png", "d.png"})));
}

TEST_F(CorrespondenceTest, AThreePictureDialogClosedWithoutOkChangesNothingAndNoSaveIsLost) {
    std::string name;
    TCorrDialog* editor = Open(name);
    AddObject({"a.png", "b.png", "c.png"});
    AddObject({"b.png", "c.png", "d.png"});
    AddObject({"c.png", "d.png", "a.png"});
    const Lines lines = editor->Pictures().Lines();

    Press(cmNewObject);
    Press(cmChooseObjectPicture);
    ChoosePicture("d.png");
    Escape();
    EXPECT_EQ(Top(), editor);
    Press(cmEditObject);
    Escape();
    EXPECT_EQ(editor->Pictures().Lines(), lines);

    // The save asks for a name after those dialogs and still writes.
    Press(cmSaveCorrespondence);
    GiveName("giardino");
    EXPECT_EQ(Top(), nullptr);
    EXPECT_EQ(ReadText(ExerciseFile(5, "giardino")), FileText(lines));
}

TEST_F(CorrespondenceTest, AnObjectWithAMissingPictureIsNotConfirmed) {
    std::string name;
    TCorrDialog* editor = Open(name);
    Press(cmNewObject);
    Press(cmChooseObjectPicture);
    ChoosePicture("a.png");
    Press(cmChooseSecondPicture);
    ChoosePicture("c.png");
    auto* three = TopAs<TThreeImageDialog>();
    // A typed path keeps every sign a file name may hold, and a picture
    // that is not there is missing.
    three->SelectChild(three->NameLine(1));
    const std::string typed = (Root() / "my-photos" / "l'orso`.png").string();
    Type(typed);
    EXPECT_EQ(three->Typed(1), typed);
    Press(cmConfirmObject);
    ExpectNote("A picture is missing.");
    EXPECT_EQ(Top(), three);
    three->NameLine(1)->Clear();
    Press(cmConfirmObject);
    ExpectNote("A picture is missing.");
    EXPECT_EQ(Top(), three) << "the dialog stays with what was entered";
    EXPECT_STREQ(three->Typed(0), "a.png");

    Press(cmChoosePlacePicture);
    ChoosePicture("b.png");
    Press(cmConfirmObject);
    EXPECT_EQ(Top(), editor);
    EXPECT_EQ(editor->Pictures().Lines(), PictureLines({"a.png", "b.png", "c.png"}));

    // Two objects are too few to save.
    AddObject({"d.png", "a.png", "b.png"});
    Press(cmSaveCorrespondence);
    ExpectNote("An exercise needs 3 to 6 objects.");
    EXPECT_FALSE(std::filesystem::exists(UserFolder() / "tipo5"));
}

} // namespace
} // namespace pelzo
