/*
 * Drives the helicopter exercise editor through simulated keys and button presses, then compares
 * the exercise text it writes under the user folder. A test opens the editor on m_name, gives it a
 * picture through the chooser or the text field, may set the count, presses Save and answers the
 * questions that appear on top. m_name carries state from one opening to the next: when it is
 * empty the save asks for a name, and when it is filled the existing exercise is opened and
 * written again without a question. The helpers act on the dialog currently on top, so they have
 * to be called in the order a user would work.
 */
#include "core/Commands.h"
#include "editors/EditorMakers.h"
#include "editors/TBigLowDialog.h"
#include "editors/TLoadImageDialog.h"
#include "editors/TPicturePreview.h"
#include "gui/TAnalogSel.h"
#include "gui/TButton.h"
#include "gui/TInputLine.h"
#include "gui/TListBox.h"
#include "tests/editors/PictureFolderTest.h"

#include <algorithm>
#include <fstream>

namespace pelzo::test {
namespace {

namespace fs = std::filesystem;

class HelicopterEditorTest : public PictureFolderTest {
protected:
    TBigLowDialog* Open() {
        // The editor works on m_name itself, not on a copy: a save under a new name shows up in
        // the fixture's string, and the next Open() then finds that exercise.
        auto editor = MakeExerciseEditor(Rect{10, 10, 790, 590}, 1, m_name);
        // The typed pointer is taken before the move, because Push() takes over the unique_ptr. It
        // is a borrowed pointer, of use only while the editor is open.
        auto* raw = dynamic_cast<TBigLowDialog*>(editor.get());
        EXPECT_NE(raw, nullptr) << "type 1 opens the helicopter editor";
        Push(std::move(editor));
        return raw;
    }
    // The button of the top dialog that posts `command`.
    TButton& ButtonFor(int command) {
        // With no dialog open the cast gives null, the loop does not run and the throw below ends
        // the test with a message instead of a crash.
        auto* dialog = dynamic_cast<TGroup*>(Top());
        for (int c = 0; dialog != nullptr && c < dialog->ChildCount(); ++c) {
            if (auto* button = dynamic_cast<TButton*>(dialog->ChildAt(c));
                button && button->command == command) {
                return *button;
            }
        }
        throw std::runtime_error("no such button");
    }
    // Opens the chooser, walks into the sub-folders given and picks `file`.
    void ChoosePicture(std::initializer_list<std::string_view> folders, std::string_view file) {
        // m_editor must already be set and on top, since the button is looked up in the top
        // dialog. The ASSERT lines in this helper return from the helper alone; the calling test
        // goes on after a failure here.
        Press(ButtonFor(cmChoosePicture));
        auto* chooser = TopAs<TLoadImageDialog>();
        ASSERT_NE(chooser, nullptr) << "no picture chooser open";
        for (const std::string_view folder : folders) {
            // The chooser lists a folder with a slash at its end, so "animals" is looked for as
            // "animals/". Pressing OK on such a line enters the folder and leaves the chooser
            // open.
            PickLine(*chooser, std::string(folder) + "/");
        }
        // Picking a picture closes the chooser, which is why the editor is expected on top again
        // right after.
        PickLine(*chooser, file);
        ASSERT_EQ(Top(), static_cast<TStackedDialog*>(m_editor));
        Turn(At(0, 0)); // the editor takes the picture at its next event
    }
    void PickLine(TLoadImageDialog& chooser, std::string_view line) {
        for (int i = 0; i < chooser.Lines().Count(); ++i) {
            if (chooser.Lines().TextAt(i) == line) {
                // TextAt() counts lines from 0 and Select() from 1, with 0 meaning no selection,
                // hence i + 1.
                chooser.List()->Select(i + 1);
                Press(*chooser.LastChild());
                // Return at once: the press has either refilled the list with another folder or
                // closed the chooser, so the loop must not read it again.
                return;
            }
        }
        FAIL() << "no line " << line;
    }
    void SetCount(int count) {
        auto* dialog = dynamic_cast<TGroup*>(Top());
        ASSERT_NE(dialog, nullptr);
        TAnalogSel* counter = nullptr;
        for (int c = 0; c < dialog->ChildCount() && counter == nullptr; ++c) {
            counter = dynamic_cast<TAnalogSel*>(dialog->ChildAt(c));
        }
        ASSERT_NE(counter, nullptr);
        // With the focus on the count, Right and Left step it.
        counter->Focus();
        // Four Lefts bring any count from 3 to 7 down to 3, where the count stops. SetCount(6) on
        // a count of 4 goes 4, 3 and stays at 3, then three Rights (i = 3, 4, 5) lead to 6. A
        // start above 7 would need more Lefts.
        for (int i = 0; i < 4; ++i) {
            Key(key::Left);
        }
        for (int i = 3; i < count; ++i) {
            Key(key::Right);
        }
    }
    void PressSave() { Press(ButtonFor(cmSaveFile)); }
    // The old text is cleared first, so the typed text replaces it instead of joining it. The
    // focus stays in the field; a test that wants the preview to follow has to leave the field
    // itself.
    void TypePicture(std::string_view text) {
        m_editor->Field()->Focus();
        m_editor->Field()->Clear();
        Type(text);
    }
    [[nodiscard]] std::string ExerciseText(std::string_view name) const {
        return ReadUserFile("tipo1/" + std::string(name) + ".ese");
    }
    // The expected exercise text: the stored path of the picture repeated once per count, each
    // line closed by CR LF, the last one included.
    [[nodiscard]] std::string Lines(const fs::path& picture, int count) const {
        std::string text;
        for (int i = 0; i < count; ++i) {
            text += Stored(picture) + "\r\n";
        }
        return text;
    }
    // Makes "heli" with four cats.
    void MakeFirstExercise() {
        // Leaves no dialog open and m_name set to "heli". m_editor must be set by a new Open()
        // before it is used again.
        m_editor = Open();
        ChoosePicture({}, "cat.png");
        SetCount(4);
        PressSave();
        AnswerName("heli");
        ASSERT_EQ(Top(), nullptr) << "the editor closes once saved";
        ASSERT_EQ(ExerciseText("heli"), Lines(Pictures() / "cat.png", 4));
    }

    // Empty for a new exercise, otherwise the name of the one to open. It is handed to the editor
    // by reference, so change it only between editors.
    std::string m_name;
    TBigLowDialog* m_editor = nullptr;
};

TEST_F(HelicopterEditorTest, MakesAnExerciseReopensItAndSavesItUnderItsOwnName) {
    MakeFirstExercise();
    EXPECT_EQ(m_name, "heli");

    // m_name still holds "heli" from the first save, so this opening reads the file back: four
    // equal lines become a count of 4 and one picture.
    m_editor = Open();
    EXPECT_EQ(m_editor->Count(), 4);
    EXPECT_EQ(m_editor->PictureText(), "cat.png");
    EXPECT_EQ(m_editor->PictureFolder(), Stored(Pictures()));
    EXPECT_NE(m_editor->Preview()->Picture(), nullptr);
    // The walk starts in the folder of the current picture, so "animals" is found without any step
    // up.
    ChoosePicture({"animals"}, "fox.png");
    EXPECT_EQ(m_editor->PictureText(), "fox.png");
    SetCount(6);
    PressSave(); // no question: the exercise keeps its name
    EXPECT_EQ(Top(), nullptr);
    EXPECT_EQ(ExerciseText("heli"), Lines(Pictures() / "animals" / "fox.png", 6));
}

TEST_F(HelicopterEditorTest, ANewExerciseUnderAnExistingNameAsksBeforeReplacingIt) {
    MakeFirstExercise();
    // Without this the editor would open "heli" again and save over it without asking.
    m_name.clear();
    m_editor = Open();
    ChoosePicture({}, "dog.bmp");
    PressSave();
    AnswerName("heli");
    AnswerQuery(false); // No: another name is asked
    AnswerName("heli2");
    EXPECT_EQ(Top(), nullptr);
    EXPECT_EQ(ExerciseText("heli"), Lines(Pictures() / "cat.png", 4));
    // The count was not touched here, so the three lines are the count a new editor starts with.
    EXPECT_EQ(ExerciseText("heli2"), Lines(Pictures() / "dog.bmp", 3));

    m_name.clear();
    m_editor = Open();
    ChoosePicture({}, "sun.gif");
    PressSave();
    AnswerName("heli");
    AnswerQuery(true);
    EXPECT_EQ(Top(), nullptr);
    EXPECT_EQ(ExerciseText("heli"), Lines(Pictures() / "sun.gif", 3));
}

TEST_F(HelicopterEditorTest, ASaveThatFailsIsToldAndTheEditorKeepsItsData) {
    // A file where the exercise folder should be: nothing can be written.
    WriteUserFile("tipo1", "not a folder");
    m_editor = Open();
    ChoosePicture({}, "cat.png");
    SetCount(5);
    PressSave();
    AnswerName("heli");
    const auto texts = TopTexts();
    // Checked with ASSERT because the lines below index texts[0] and texts[1].
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0], "Please note");
    EXPECT_TRUE(texts[1].starts_with("This file could not be saved: ")) << texts[1];
    // Only the end of the path is compared, as the user folder in front of it depends on the test
    // run.
    EXPECT_TRUE(texts[1].ends_with("tipo1/heli.ese")) << texts[1];
    Key(key::Return);
    Drain();
    ASSERT_EQ(Top(), static_cast<TStackedDialog*>(m_editor));
    EXPECT_EQ(m_editor->PictureText(), "cat.png");
    EXPECT_EQ(m_editor->Count(), 5);

    // Once the folder can be made, the same editor saves.
    fs::remove(UserFolder() / "tipo1");
    PressSave();
    // The name is asked a second time: the failed save did not make "heli" the name of this
    // exercise.
    AnswerName("heli");
    EXPECT_EQ(Top(), nullptr);
    EXPECT_EQ(ExerciseText("heli"), Lines(Pictures() / "cat.png", 5));
}

TEST_F(HelicopterEditorTest, NamesThatWouldLeaveTheExerciseFolderAreRefusedAndAskedAgain) {
    // Both kinds of slash, a bare "..", a name of blanks alone and a path that climbs out after a
    // harmless start.
    for (const std::string typed : {"a/b", "..\\x", "..", "   ", "x/../.."}) {
        SCOPED_TRACE(typed);
        m_name.clear();
        m_editor = Open();
        ChoosePicture({}, "cat.png");
        PressSave();
        AnswerName(typed);
        ExpectMessage(GetText(0, 10), GetText(14, 42));
        // The name question comes back at the editor's next event, so one turn is needed before
        // looking for it.
        Turn(At(0, 0));
        // The name is asked again; closing the question keeps the editor
        // with its picture.
        ASSERT_NE(TopAs<TGetNameDialog>(), nullptr);
        Key(key::Escape);
        Drain();
        Turn(At(0, 0));
        ASSERT_EQ(Top(), static_cast<TStackedDialog*>(m_editor));
        EXPECT_EQ(m_editor->PictureText(), "cat.png");
        EXPECT_TRUE(m_name.empty());
        // The refused editor is still open; it is removed here so that the next round starts with
        // no dialog.
        Menu().PopDialog();
    }
    // Blanks, accents and signs are a plain file name; blanks at the ends
    // are left out.
    m_editor = Open();
    ChoosePicture({}, "cat.png");
    PressSave();
    // The accented letter is typed as the Latin-1 byte E8 and stored as the UTF-8 pair C3 A8. The
    // inner blanks stay, the outer ones go.
    AnswerName(" mela rossa-bis \xE8 ");
    EXPECT_EQ(Top(), nullptr);
    EXPECT_EQ(m_name, "mela rossa-bis \xC3\xA8");
    // The whole user folder is listed, not just tipo1, so a file left anywhere in it by one of the
    // refused names would show up. The list is sorted because directory iteration has no fixed
    // order.
    std::vector<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(UserFolder())) {
        files.push_back(fs::relative(entry.path(), UserFolder()).string());
    }
    std::sort(files.begin(), files.end());
    EXPECT_EQ(files, (std::vector<std::string>{"tipo1", "tipo1/mela rossa-bis \xC3\xA8.ese"}));
}

TEST_F(HelicopterEditorTest, APictureThatIsMissingOrUnreadableIsNotSaved) {
    struct Case {
        std::string typed;
        bool saves;
    };
    const std::string sun = (Pictures() / "sun.gif").string();
    // Signs that file names often hold are typed as they are.
    fs::create_directories(Pictures() / "my-photos");
    WritePicture(Pictures() / "my-photos" / "l'orso`.png");
    const std::string bear = (Pictures() / "my-photos" / "l'orso`.png").string();
    for (const Case& c : {Case{"", false}, Case{"nothere.png", false}, Case{"..", false},
                          Case{bear, true}, Case{sun, true}, Case{"immagini/mela.png", true}}) {
        SCOPED_TRACE(c.typed);
        // Each round opens an existing exercise, so a save needs no name question and what is left
        // to decide is whether the picture is accepted.
        m_name = "typed";
        fs::remove(UserFolder() / "tipo1" / "typed.ese");
        // One line is enough to open the exercise. The final check still expects three, so a
        // shorter file is raised to the smallest count on saving.
        WriteUserFile("tipo1/typed.ese", Stored(Pictures() / "cat.png") + "\r\n");
        m_editor = Open();
        TypePicture(c.typed);
        Key(key::Tab); // the preview follows the field once it is left
        // The preview and the save must agree: a picture that can be shown is one that can be
        // saved. An empty field, a missing file and a folder give neither.
        EXPECT_EQ(m_editor->Preview()->Picture() != nullptr, c.saves);
        PressSave();
        if (c.saves) {
            EXPECT_EQ(Top(), nullptr);
        } else {
            ExpectMessage("Please note", "A picture is missing.");
            // A refused save leaves the editor open, while an accepted one has closed it already.
            Menu().PopDialog();
        }
    }
    // A typed path keeps its folder; a sample picture stays relative.
    EXPECT_EQ(ExerciseText("typed"), std::string("immagini\\mela.png\r\n")
                                         .append("immagini\\mela.png\r\nimmagini\\mela.png\r\n"));
}

TEST_F(HelicopterEditorTest, APictureLineTooLongToReadBackIsNotSaved) {
    fs::path deep = Pictures();
    std::vector<std::string> folders;
    // Five folders of 210 letters add 1050 characters plus separators to the path, while each name
    // stays below the usual limit of 255 bytes for a single folder.
    for (char c : {'a', 'b', 'c', 'd', 'e'}) {
        folders.emplace_back(210, c);
        deep /= folders.back();
    }
    fs::create_directories(deep);
    WritePicture(deep / "x.png");
    m_editor = Open();
    Press(ButtonFor(cmChoosePicture));
    auto* chooser = TopAs<TLoadImageDialog>();
    ASSERT_NE(chooser, nullptr);
    // The steps of ChoosePicture() are repeated here because it takes an initializer_list, which
    // cannot be built from a vector filled at run time.
    for (const std::string& folder : folders) {
        PickLine(*chooser, folder + "/");
    }
    PickLine(*chooser, "x.png");
    Turn(At(0, 0));
    PressSave();
    AnswerName("long");
    ExpectMessage("Please note", "The file name of a picture is too long to be stored.");
    // The name itself is accepted; the length is refused before anything is written, so not even
    // an empty file may remain.
    EXPECT_FALSE(fs::exists(UserFolder() / "tipo1" / "long.ese"));
}

TEST_F(HelicopterEditorTest, ShippedExercisesOpenWithTheirSamplePictures) {
    fs::create_directories(ShippedFolder() / "tipo1");
    std::ofstream(ShippedFolder() / "tipo1" / "mela.ese", std::ios::binary)
        << "immagini\\mela.png\r\nimmagini\\mela.png\r\nimmagini\\mela.png\r\n";
    // The user folder has no "mela", so the editor has to find the exercise in the shipped folder.
    m_name = "mela";
    m_editor = Open();
    EXPECT_EQ(m_editor->PictureFolder(), "immagini");
    EXPECT_NE(m_editor->Preview()->Picture(), nullptr);
    // The chooser opens on the samples with the picture selected.
    Press(ButtonFor(cmChoosePicture));
    auto* chooser = TopAs<TLoadImageDialog>();
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(chooser->Directory(), Stored(ShippedFolder() / "immagini"));
    // Lines count from 1: the first line of the samples folder is the picture of this exercise.
    EXPECT_EQ(chooser->Selection(), 1);
    // Escape leaves the chooser without a choice, so the picture stays and the save below still
    // writes the relative path.
    Key(key::Escape);
    Drain();
    Turn(At(0, 0));
    SetCount(5);
    PressSave(); // the teacher's own copy, beside the shipped one
    EXPECT_EQ(Top(), nullptr);
    EXPECT_EQ(ExerciseText("mela"), std::string("immagini\\mela.png\r\n")
                                        .append("immagini\\mela.png\r\nimmagini\\mela.png\r\n"
                                                "immagini\\mela.png\r\nimmagini\\mela.png\r\n"));
    // The shipped file must keep its size: 17 characters of path plus CR LF make 19 bytes a line,
    // and three lines make 57.
    EXPECT_EQ(ReadText(ShippedFolder() / "tipo1" / "mela.ese").size(), 57u);
}

} // namespace
} // namespace pelzo::test
