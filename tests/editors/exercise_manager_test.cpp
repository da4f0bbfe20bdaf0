// The exercise manager driven by scripted records: the list follows the
// type, New and Edit open the type's editor and the list shows what was
// saved, Delete asks and removes only the teacher's own files; the picture
// chooser of an edited exercise opens where its pictures are.

#include "editors/EditorMakers.h"
#include "editors/TCorrDialog.h"
#include "editors/TExerDialog.h"
#include "editors/TExerGenDialog.h"
#include "editors/TThreeImageDialog.h"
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

TEST_F(ExerciseManagerTest, AnEditedExercisesChooserOpensInTheFolderOfItsPictures) {
    const std::string animals = Stored(Pictures() / "animals");
    const std::string farm = Stored(Home() / "farm");
    std::filesystem::create_directories(Home() / "farm");
    for (const char* name : {"owl.png", "hen.png"}) {
        WritePicture(Pictures() / "animals" / name);
    }
    WritePicture(Home() / "farm" / "cow.png");
    const std::string fox = animals + "\\fox.png";
    const std::string owl = animals + "\\owl.png";
    const std::string hen = animals + "\\hen.png";
    const std::string cow = farm + "\\cow.png";
    struct Case {
        int type;
        Lines lines;
        // The folder of the second object, which the chooser opens on once
        // that object is selected; empty for one picture for all objects.
        std::string secondFolder;
    };
    const Case cases[] = {
        {1, {fox, fox, fox}, ""},
        {3, {fox, cow, owl}, farm},
        {5, {fox, owl, hen, cow, fox, owl, hen, owl, fox}, farm},
    };
    for (const Case& c : cases) {
        WriteExercise(UserFolder(), c.type, "zoo", c.lines);
    }
    TExerDialog* manager = Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        ChooseType(*manager, c.type);
        Select(*manager, "zoo");
        Press(cmEditExercise);
        auto* editor = Top();
        ASSERT_NE(editor, manager);
        // Opens the chooser for a new picture and gives the folder it shows.
        const auto chooserFolder = [&] {
            if (c.type == 5) {
                Press(cmNewObject);
                Press(cmChooseObjectPicture + 1);
            } else {
                Press(cmChoosePicture);
            }
            const auto* chooser = TopAs<TLoadImageDialog>();
            const std::string folder = chooser != nullptr ? chooser->Directory() : "no chooser";
            while (Top() != editor && Top() != nullptr) {
                Escape();
            }
            return folder;
        };
        EXPECT_EQ(chooserFolder(), animals) << "the first object is selected when it opens";
        if (!c.secondFolder.empty()) {
            auto* list = dynamic_cast<TPictureListEditor*>(editor);
            ASSERT_NE(list, nullptr);
            list->ListView()->Select(2);
            Turn(At(0, 0));
            EXPECT_EQ(chooserFolder(), c.secondFolder);
        }
        Escape();
        ASSERT_EQ(Top(), manager);
    }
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
