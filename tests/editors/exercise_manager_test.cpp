// The exercise manager driven by scripted records: the list follows the
// type, New and Edit open the type's editor and the list shows what was
// saved, Delete asks and removes only the teacher's own files.

#include "editors/EditorMakers.h"
#include "editors/TCorrDialog.h"
#include "editors/TExerDialog.h"
#include "editors/TExerGenDialog.h"
#include "gui/TFileListBox.h"
#include "gui/TRadioButtons.h"

#include "ExerciseEditorTest.h"

namespace pelzo {
namespace {

using test::ReadText;

class ExerciseManagerTest : public test::ExerciseEditorTest {
protected:
    TExerDialog* Open(std::string_view caller = "") {
        return Push(std::make_unique<TExerDialog>(0, 0, 799, 599, caller));
    }
    // Chooses a type with the arrow keys from the type shown.
    void ChooseType(TExerDialog& manager, int type) {
        manager.SelectChild(manager.Types());
        for (int i = 0; i < 6 && manager.Type() != type; ++i) {
            Key(manager.Type() < type ? key::Down : key::Up);
        }
        ASSERT_EQ(manager.Type(), type);
        Turn(At(0, 0));
    }
    [[nodiscard]] static Lines Listed(const TExerDialog& manager) {
        Lines names;
        const TFileList& files = manager.FileList()->Files();
        for (int i = 0; i < files.Count(); ++i) {
            names.emplace_back(files.TextAt(i));
        }
        return names;
    }
    void Select(TExerDialog& manager, const std::string& name) {
        manager.FileList()->SelectByName(name);
        Turn(At(0, 0));
    }
};

TEST_F(ExerciseManagerTest, TheListFollowsTheTypeAndShowsWhatTheEditorSaved) {
    const Lines three{Picture("a.png"), Picture("b.png"), Picture("c.png")};
    WriteExercise(UserFolder(), 2, "razzo", three);
    WriteExercise(ShippedFolder(), 2, "nave", three);
    WriteExercise(UserFolder(), 3, "torre", three);
    TExerDialog* manager = Open("animali");
    EXPECT_EQ(TopTexts().front(), "Exercises: animali");
    Turn(At(0, 0));
    EXPECT_EQ(Listed(*manager), Lines{});
    ChooseType(*manager, 2);
    EXPECT_EQ(Listed(*manager), (Lines{"nave", "razzo"}));
    ChooseType(*manager, 3);
    EXPECT_EQ(Listed(*manager), Lines{"torre"});

    // A new exercise of the type is listed, selected, once its editor saved it.
    Press(cmNewExercise);
    ASSERT_NE(TopAs<TExerGenDialog>(), nullptr);
    for (const char* file : {"c.png", "b.png", "a.png"}) {
        Press(cmChoosePicture);
        ChoosePicture(file);
    }
    Press(cmSaveFile);
    GiveName("scala");
    EXPECT_EQ(Top(), manager);
    EXPECT_EQ(Listed(*manager), (Lines{"scala", "torre"}));
    EXPECT_EQ(manager->SelectedName(), "scala");

    // Edit opens the selected exercise.
    Press(cmEditExercise);
    auto* editor = TopAs<TExerGenDialog>();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->Pictures().Lines(),
              (Lines{Picture("c.png"), Picture("b.png"), Picture("a.png")}));
    Escape();

    ChooseType(*manager, 5);
    Press(cmNewExercise);
    EXPECT_NE(TopAs<TCorrDialog>(), nullptr);
}

TEST_F(ExerciseManagerTest, DeleteAsksAndRemovesOnlyTheTeachersOwnExercise) {
    const Lines three{Picture("a.png"), Picture("b.png"), Picture("c.png")};
    WriteExercise(UserFolder(), 4, "calamita", three);
    WriteExercise(ShippedFolder(), 4, "ferro", three);
    TExerDialog* manager = Open();
    ChooseType(*manager, 4);

    Select(*manager, "calamita");
    Press(cmDeleteExercise);
    EXPECT_EQ(TopTexts(), Lines{"Delete calamita?"});
    Answer(false);
    EXPECT_TRUE(std::filesystem::exists(ExerciseFile(4, "calamita")));
    Press(cmDeleteExercise);
    Answer(true);
    EXPECT_FALSE(std::filesystem::exists(ExerciseFile(4, "calamita")));
    EXPECT_EQ(Listed(*manager), Lines{"ferro"});
    EXPECT_EQ(manager->SelectedName(), "");

    Select(*manager, "ferro");
    Press(cmDeleteExercise);
    ExpectNote("This exercise comes with pelzo and cannot be deleted.");
    EXPECT_TRUE(std::filesystem::exists(ShippedFolder() / "tipo4" / "ferro.ese"));
    EXPECT_EQ(Top(), manager);
}

} // namespace
} // namespace pelzo
