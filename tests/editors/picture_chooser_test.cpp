/*
 * Checks the picture chooser and the folder functions beneath it: which entries a folder shows and
 * in what order, how the user moves between folders, and what is handed back to the caller. The
 * chooser works directly on the caller's folder and file strings, so the tests read m_folder and
 * m_file to see where it stands and what was picked. Stored paths use backslashes, shown paths use
 * slashes, and an empty folder string stands for the list of places above the root. Actions go
 * through key and button events, and the queue is drained before the result is read.
 */
#include "core/Commands.h"
#include "editors/PictureFolders.h"
#include "editors/TLoadImageDialog.h"
#include "editors/TPicturePreview.h"
#include "gui/TButton.h"
#include "gui/TListBox.h"
#include "tests/editors/PictureFolderTest.h"

#include <algorithm>
#include <fstream>

namespace pelzo::test {
namespace {

namespace fs = std::filesystem;

TEST(PictureFolders, StepsBetweenFolders) {
    struct Case {
        std::string_view folder, parent;
    };
    // Going up ends in two steps: the parent of a top folder is the root "\", and the parent of
    // the root is the empty string, the places list. From there it stays empty.
    for (const Case& c : {Case{"\\home\\anna\\Pictures", "\\home\\anna"}, Case{"\\home", "\\"},
                          Case{"\\", ""}, Case{"", ""}}) {
        EXPECT_EQ(ParentFolder(c.folder), c.parent) << c.folder;
    }
    // The root already ends in its separator, so joining must not add a second one.
    EXPECT_EQ(JoinStored("\\", "home"), "\\home");
    EXPECT_EQ(JoinStored("\\home", "anna"), "\\home\\anna");
    EXPECT_EQ(ShownPath("\\home\\anna"), "/home/anna");
}

class PictureChooserTest : public PictureFolderTest {
protected:
    // mediaParent names a folder below Root() whose subfolders are offered as places, as with
    // mounted sticks. Left empty, the chooser gets no such folder.
    TLoadImageDialog* Open(std::string_view mediaParent = {}) {
        std::vector<fs::path> media;
        if (!mediaParent.empty()) {
            media.push_back(Root() / mediaParent);
        }
        return Push(std::make_unique<TLoadImageDialog>(10, 10, 790, 590, "Choose", m_folder, m_file,
                                                       THostLibrary(BREVOTAN_PATH), media));
    }
    // The texts are copied, so a result can still be compared after the chooser has moved to
    // another folder.
    [[nodiscard]] std::vector<std::string> Lines(const TLoadImageDialog& dialog) const {
        std::vector<std::string> lines;
        for (int i = 0; i < dialog.Lines().Count(); ++i) {
            lines.emplace_back(dialog.Lines().TextAt(i));
        }
        return lines;
    }
    // Selects the line with this text and clicks the OK button.
    void Choose(TLoadImageDialog& dialog, std::string_view line) {
        const auto lines = Lines(dialog);
        const auto it = std::find(lines.begin(), lines.end(), line);
        ASSERT_NE(it, lines.end()) << line;
        // The iterator distance counts from 0 and Select() from 1. The ASSERT above keeps an
        // unknown line from selecting one past the end.
        dialog.List()->Select(static_cast<int>(it - lines.begin()) + 1);
        Press(*dialog.LastChild());
    }
    // The image button that posts `command`.
    TButton& ButtonFor(TLoadImageDialog& dialog, int command) {
        for (int c = 0; c < dialog.ChildCount(); ++c) {
            if (auto* button = dynamic_cast<TButton*>(dialog.ChildAt(c));
                button && button->command == command) {
                return *button;
            }
        }
        throw std::runtime_error("no such button");
    }

    // Both strings are lent to the chooser, which changes them as the user moves and picks. An
    // empty folder lets the chooser pick its own start.
    std::string m_folder;
    std::string m_file;
};

TEST_F(PictureChooserTest, ListsFoldersThenPicturesByKindAndLeavesOutTheRest) {
    for (const char* name :
         {"notes.txt", ".hidden.png", "back\\slash.png", "tree.JPEG", "a.jpg", "Zebra.png"}) {
        // One letter is no picture data, yet these files are listed: the choice goes by name, not
        // by content. The backslash name is left out, as a backslash separates folders in stored
        // paths.
        std::ofstream(Pictures() / name) << "x";
    }
    fs::create_directories(Pictures() / ".cache");
    const auto entries = PictureFolderEntries(Stored(Pictures()));
    std::vector<std::string> shown;
    for (const auto& entry : entries) {
        shown.push_back(entry.shown);
    }
    // Folders come first, then the pictures grouped as bmp, png, jpg with jpeg, and gif. Inside a
    // group upper and lower case count alike: "cat.png" stands before "Zebra.png", though a plain
    // byte comparison would put the capital Z first.
    EXPECT_EQ(shown, (std::vector<std::string>{"animals/", "dog.bmp", "cat.png", "Zebra.png",
                                               "a.jpg", "tree.JPEG", "sun.gif"}));
    EXPECT_TRUE(entries.front().isFolder);
    // A relative folder and a missing one both give an empty list rather than an error.
    EXPECT_TRUE(PictureFolderEntries("relative\\folder").empty());
    EXPECT_TRUE(PictureFolderEntries(Stored(Root() / "missing")).empty());
}

TEST_F(PictureChooserTest, OpensOnTheCallersFolderWithItsPictureSelectedAndPreviewed) {
    m_folder = Stored(Pictures());
    m_file = "cat.png";
    TLoadImageDialog* chooser = Open();
    EXPECT_EQ(chooser->FolderText(), ShownPath(Stored(Pictures())));
    // The third line, counted from 1: "animals/", "dog.bmp", "cat.png".
    ASSERT_EQ(chooser->Selection(), 3);
    // The preview is looked at after a turn, once the chooser has handled an event with the new
    // selection.
    Turn(At(0, 0));
    ASSERT_NE(chooser->Preview()->Picture(), nullptr);
    // The preview fills the box as far as the picture's shape allows.
    const TPicturePreview& box = *chooser->Preview();
    EXPECT_GT(chooser->Preview()->Picture()->w, (box.right - box.left) / 2);
    EXPECT_LT(chooser->Preview()->Picture()->w, box.right - box.left);

    chooser->List()->Select(1); // a folder: nothing to show
    Turn(At(0, 0));
    EXPECT_EQ(chooser->Preview()->Picture(), nullptr);
}

TEST_F(PictureChooserTest, ANewExerciseStartsInThePicturesFolder) {
    TLoadImageDialog* chooser = Open();
    // The start folder is written into the caller's empty string as soon as the chooser is built,
    // before any event.
    EXPECT_EQ(m_folder, Stored(Home() / "Pictures"));
    EXPECT_EQ(chooser->Selection(), 0);
    // A relative folder of a shipped exercise is found in the program folder.
    Menu().PopDialog();
    // The first chooser is closed before this line because it was working on the same string.
    m_folder = "immagini";
    Open();
    EXPECT_EQ(m_folder, Stored(ShippedFolder() / "immagini"));
    // The way back: the samples folder becomes the short relative name again, so a saved exercise
    // does not depend on where the program lies. Other folders stay absolute.
    EXPECT_EQ(FolderForExercise(m_folder), "immagini");
    EXPECT_EQ(FolderForExercise(Stored(Pictures())), Stored(Pictures()));
}

TEST_F(PictureChooserTest, EntersAndLeavesFoldersUpToThePlacesAboveTheRoot) {
    fs::create_directories(Root() / "media" / "STICK");
    m_folder = Stored(Pictures());
    TLoadImageDialog* chooser = Open("media");
    Choose(*chooser, "animals/");
    EXPECT_EQ(m_folder, Stored(Pictures() / "animals"));
    Key(key::Backspace); // the up button's key
    Drain();
    EXPECT_EQ(m_folder, Stored(Pictures()));
    // Enter on the list enters a folder too.
    chooser->List()->Select(1);
    chooser->List()->Focus();
    Key(key::Return);
    Drain();
    EXPECT_EQ(m_folder, Stored(Pictures() / "animals"));
    EXPECT_EQ(Lines(*chooser), std::vector<std::string>{"fox.png"});
    EXPECT_EQ(chooser->Selection(), 0);

    Key(key::Backspace); // the up button's key
    Drain();
    EXPECT_EQ(m_folder, Stored(Pictures()));
    // Each press must shorten the path. The ASSERT also ends the loop if the button does nothing,
    // which would otherwise run forever.
    while (m_folder != "\\") {
        const std::string before = m_folder;
        Press(ButtonFor(*chooser, cmFolderUp));
        ASSERT_LT(m_folder.size(), before.size());
    }
    EXPECT_EQ(chooser->FolderText(), "/");
    // One more step up from the root leads to the places, kept as the empty string.
    Press(ButtonFor(*chooser, cmFolderUp));
    EXPECT_EQ(m_folder, "");
    EXPECT_EQ(chooser->FolderText(), "Places");
    // Places that do not exist are left out, so there is no "~/Documents/" line here. The samples
    // line has a name of its own without a slash, and the stick shows its full path.
    EXPECT_EQ(Lines(*chooser),
              (std::vector<std::string>{"/", "~/", "~/Desktop/", "~/Pictures/", "pelzo's pictures",
                                        ShownPath(Stored(Root() / "media" / "STICK")) + "/"}));

    Choose(*chooser, "pelzo's pictures");
    EXPECT_EQ(m_folder, Stored(ShippedFolder() / "immagini"));
    // The places button jumps straight to the list from any depth, without the steps up.
    Press(ButtonFor(*chooser, cmPlacesList));
    Choose(*chooser, "/");
    EXPECT_EQ(m_folder, "\\");
    EXPECT_FALSE(Lines(*chooser).empty());
}

TEST_F(PictureChooserTest, DesktopAndDocumentsComeFromTheHostLibrary) {
    m_folder = Stored(Pictures());
    TLoadImageDialog* chooser = Open();
    Press(ButtonFor(*chooser, cmDesktopFolder));
    EXPECT_EQ(m_folder, Stored(Home() / "Desktop"));
    // No documents folder exists: the chooser stays where it is.
    Press(ButtonFor(*chooser, cmDocumentsFolder));
    // A folder that cannot be found leaves both the caller's string and the list's position as
    // they were.
    EXPECT_EQ(m_folder, Stored(Home() / "Desktop"));
    // The folder is made while the chooser is open, so the next press has to look it up afresh.
    fs::create_directories(Home() / "Documents");
    Press(ButtonFor(*chooser, cmDocumentsFolder));
    EXPECT_EQ(m_folder, Stored(Home() / "Documents"));
}

TEST_F(PictureChooserTest, ChoosingAPictureFillsTheCallersNameAndCloses) {
    m_folder = Stored(Pictures());
    TLoadImageDialog* chooser = Open();
    Choose(*chooser, "sun.gif");
    // The name comes back without its folder; the caller needs m_folder and m_file together. The
    // chooser is closed by now, so its pointer must not be used any more.
    EXPECT_EQ(m_file, "sun.gif");
    EXPECT_EQ(m_folder, Stored(Pictures()));
    EXPECT_EQ(Top(), nullptr);
}

TEST_F(PictureChooserTest, ALongFolderIsShortenedInTheMiddle) {
    // Two names of 60 letters make the path longer than 120 characters, too wide for the folder
    // line.
    const fs::path deep = Pictures() / std::string(60, 'a') / std::string(60, 'b');
    fs::create_directories(deep);
    m_folder = Stored(deep);
    TLoadImageDialog* chooser = Open();
    Turn(At(0, 0));
    const std::string full = ShownPath(m_folder);
    EXPECT_EQ(chooser->FolderText(), full);
    // The folder line shows the start and the end of the path around "...".
    const std::string shown = chooser->ShownFolderText();
    ASSERT_LT(shown.size(), full.size());
    const std::size_t dots = shown.find("...");
    ASSERT_NE(dots, std::string::npos) << shown;
    EXPECT_TRUE(full.starts_with(shown.substr(0, dots))) << shown;
    // dots + 3 skips the three dots, so both remaining parts are compared with the full path and
    // nothing may be changed, only left out.
    EXPECT_TRUE(full.ends_with(shown.substr(dots + 3))) << shown;
    // At least the last 20 characters survive, so the end of the innermost folder's name can still
    // be read.
    EXPECT_TRUE(shown.ends_with(std::string(20, 'b'))) << shown;
}

} // namespace
} // namespace pelzo::test
