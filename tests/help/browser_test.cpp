// The mini browser: its layout with and without the file buttons, saving a
// text through the name, question and message dialogs (success, each
// failure, refused names), and copying and printing without the host
// library.

#include "core/Commands.h"
#include "core/KeyCodes.h"
#include "core/Scale.h"
#include "gui/TGetNameDialog.h"
#include "gui/TInputLine.h"
#include "gui/TMessageDialog.h"
#include "gui/TQueryDialog.h"
#include "gui/TTextButton.h"
#include "help/HelpDialogs.h"
#include "help/THTMLViewer.h"
#include "help/TMiniBrowser.h"
#include "tests/help/HelpTestSupport.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace pelzo {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps the "\r\n" pairs as they are on disk. A file that cannot be opened reads as an
// empty string.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class BrowserTest : public test::HelpTest {
protected:
    // The source has bare "\n" ends, an empty line and no end after its last line, so saving has
    // each of these to deal with.
    BrowserTest() { user.Write("results.txt", "Anna\n3 errors - a long line that wraps\n\nend"); }

    // The library path does not exist, so a browser opened here has no host library to copy or
    // print with. The menu stack owns the browser; the pointer is good until it is closed.
    TMiniBrowser* Open(std::uint32_t options = mbPlainText | mbFileButtons) {
        return Push(std::make_unique<TMiniBrowser>(ScaleLen(10), ScaleLen(10), ScaleLen(630),
                                                   ScaleLen(470), "Results", "results.txt", options,
                                                   THostLibrary("/nonexistent/lib.so")));
    }
    // Save, then type the name and confirm it.
    void SaveAs(const std::string& name) {
        // Leaves whatever follows the name on top: the question when the file exists, otherwise
        // the message. A failed ASSERT here returns from this helper only, and the calling test
        // goes on.
        Command(cmSaveText);
        auto* dialog = TopIs<TGetNameDialog>();
        ASSERT_NE(dialog, nullptr);
        ASSERT_NE(dialog->Field(), nullptr);
        EXPECT_EQ(dialog->Field()->Length(), 0) << "the field starts empty";
        Type(name);
        Key(key::Return, 13);
        Drain();
    }
    // The texts of the message on top, then closes it.
    std::vector<std::string> Message() {
        // Gives an empty list when something other than a message is on top. The texts are copied
        // out before Enter closes the dialog they belong to.
        auto* message = TopIs<TMessageDialog>();
        if (message == nullptr) {
            return {};
        }
        auto texts = Texts(*message);
        Key(key::Return, 13);
        Drain();
        return texts;
    }
    [[nodiscard]] fs::path Saved(const std::string& name) const {
        return data.Path() / "txt" / (name + ".txt");
    }
    // Each "\n" of the source becomes "\r\n", the empty line is kept, and the last line gains an
    // end it did not have.
    [[nodiscard]] static std::string Expected() {
        return "Anna\r\n3 errors - a long line that wraps\r\n\r\nend\r\n";
    }
};

TEST_F(BrowserTest, HelpPagesHaveNoButtonsAndTheViewerReachesDown) {
    // The page is written to the user folder alone, under the path that string {3, 1} names, so it
    // is found without a shipped copy.
    user.Write("en/help/pelzo.htm", "<p>help</p>");
    OpenHelpPage(Menu(), hpTitleScreen);
    auto* browser = TopIs<TMiniBrowser>();
    ASSERT_NE(browser, nullptr);
    EXPECT_EQ(Texts(*browser), std::vector<std::string>{"Help"});
    EXPECT_EQ(browser->Viewer().bottom, browser->bottom - ScaleLen(20));
    EXPECT_TRUE(browser->Viewer().Focused());
    EXPECT_EQ(browser->Viewer().Runs().at(0).text, "help");
    for (int i = 0; i < browser->ChildCount(); ++i) {
        EXPECT_EQ(dynamic_cast<TTextButton*>(browser->ChildAt(i)), nullptr);
    }
    // Opened on top of the help page. The file buttons cost the viewer 60 scaled units of height:
    // its bottom sits 80 above the browser's instead of 20.
    TMiniBrowser* withButtons = Open();
    EXPECT_EQ(withButtons->Viewer().bottom, withButtons->bottom - ScaleLen(80));
    std::vector<std::string> captions;
    for (int i = 0; i < withButtons->ChildCount(); ++i) {
        if (auto* button = dynamic_cast<TTextButton*>(withButtons->ChildAt(i))) {
            captions.push_back(button->Caption());
            EXPECT_LE(button->right, withButtons->right - ScaleLen(20));
        }
    }
    EXPECT_EQ(captions, (std::vector<std::string>{"~C~opy", "~P~rint", "~S~ave"}));
}

TEST_F(BrowserTest, SavingUnderANewNameMakesTheFolderAndSaysWhereOnlyOnceWritten) {
    Open();
    // The data folder starts without "txt", so this save has to create it before writing.
    SaveAs("notes");
    EXPECT_EQ(Message(), (std::vector<std::string>{"SAVED", Saved("notes").string()}));
    EXPECT_EQ(ReadFile(Saved("notes")), Expected());
    EXPECT_NE(TopIs<TMiniBrowser>(), nullptr);
    // A second save starts with an empty name again.
    SaveAs("other");
    EXPECT_EQ(Message().at(0), "SAVED");
    EXPECT_TRUE(fs::exists(Saved("other")));
}

TEST_F(BrowserTest, AnExistingNameIsReplacedOnlyAfterYes) {
    fs::create_directories(Saved("notes").parent_path());
    // The temporary stream closes at the end of this statement, so "old" is on disk before the
    // browser looks for the file.
    std::ofstream(Saved("notes")) << "old";
    Open();
    SaveAs("notes");
    ASSERT_NE(TopIs<TQueryDialog>(), nullptr);
    Key('n', 'n');
    Drain();
    // No asks for another name and keeps the file.
    ASSERT_NE(TopIs<TGetNameDialog>(), nullptr);
    EXPECT_EQ(ReadFile(Saved("notes")), "old");
    // The name dialog is already open after No, so the name is typed straight in; SaveAs would
    // post the save command again.
    Type("notes");
    Key(key::Return, 13);
    Drain();
    ASSERT_NE(TopIs<TQueryDialog>(), nullptr);
    Key('y', 'y');
    Drain();
    EXPECT_EQ(Message().at(0), "SAVED");
    EXPECT_EQ(ReadFile(Saved("notes")), Expected());
}

TEST_F(BrowserTest, ACancelledNameSavesNothing) {
    Open();
    Command(cmSaveText);
    Type("notes");
    Key(key::Escape, 27);
    Drain();
    EXPECT_NE(TopIs<TMiniBrowser>(), nullptr);
    EXPECT_FALSE(fs::exists(Saved("notes")));
    // One more turn after the cancel would show a save still waiting to run or a dialog opening
    // late.
    TEvent idle = At(0, 0);
    Turn(idle);
    EXPECT_NE(TopIs<TMiniBrowser>(), nullptr) << "nothing more happens";
}

TEST_F(BrowserTest, AFailedSaveSaysSoAndWritesNothingElse) {
    struct Case {
        const char* name;
        // Run after the folder is cleared and before the browser opens. The first case blocks
        // creating the folder, the second blocks opening the file, and the message must name the
        // path that failed.
        std::function<void()> spoil;
        fs::path where; // in the message
    };
    const fs::path folder = data.Path() / "txt";
    const Case cases[] = {
        {"a file named like the folder", [&] { data.Write("txt", "not a folder"); }, folder},
        {"a folder named like the file", [&] { fs::create_directories(folder / "notes.txt"); },
         folder / "notes.txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Also removes a plain file of that name, which is what the first case leaves behind.
        fs::remove_all(folder);
        c.spoil();
        Open();
        SaveAs("notes");
        EXPECT_EQ(Message(), (std::vector<std::string>{"FAILED", c.where.string()}));
        EXPECT_NE(TopIs<TMiniBrowser>(), nullptr);
        // Closes this round's browser so that the next one does not stack on top of it.
        Key(key::Escape, 27);
        Drain();
    }
    // Directories cannot be created under /proc, so this save fails for a reason other than a name
    // already taken. The variable holds for the rest of the test.
    const test::EnvVar unwritable("PELZO_DATA_DIR", "/proc/self");
    Open();
    SaveAs("notes");
    EXPECT_EQ(Message().at(0), "FAILED");
}

TEST_F(BrowserTest, TypedNamesNeverLeaveTheFolder) {
    struct Case {
        std::string typed;
        std::string saved;
    };
    // Separators and the leading dots are dropped, not turned into folders. The saved names must
    // all differ: if "a\b2" also came out as "ab", the replace question would appear in place of
    // the message.
    const Case cases[] = {
        {"../escape", "escape"}, {"a/b", "ab"}, {"a\\b2", "ab2"}, {".hidden", "hidden"}};
    Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        SaveAs(c.typed);
        EXPECT_EQ(Message(), (std::vector<std::string>{"SAVED", Saved(c.saved).string()}));
        EXPECT_TRUE(fs::exists(Saved(c.saved)));
    }
    // Walks the whole data folder, so a file saved beside "txt" or in a folder below it is caught
    // too.
    for (const auto& entry : fs::recursive_directory_iterator(data.Path())) {
        if (!entry.is_directory()) {
            EXPECT_EQ(entry.path().parent_path(), data.Path() / "txt");
        }
    }
}

TEST_F(BrowserTest, PrintingSendsTheLinesUnderTheTitleAndSaysWhetherItWorked) {
    const fs::path log = data.Path() / "host.log";
    // Tells the stub library where to record what it is asked to print. The log is compared before
    // the second print command.
    const test::EnvVar logTo("PELZO_HOST_STUB_LOG", log.string());
    Push(std::make_unique<TMiniBrowser>(ScaleLen(10), ScaleLen(10), ScaleLen(630), ScaleLen(470),
                                        "Anna", "results.txt", mbPlainText | mbFileButtons,
                                        THostLibrary(HOST_STUB_PATH)));
    Command(cmPrintText);
    EXPECT_EQ(Message(), (std::vector<std::string>{"PRINTED", "Anna"}));
    // Each printed line is indented by two blanks. "Anna" appears twice: first as the title with
    // an empty line under it, then as the first line of the text. The long line arrives unbroken,
    // not as wrapped on the screen.
    EXPECT_EQ(ReadFile(log), "text|Anna|1\n  Anna\n  \n  Anna\n  3 errors - a long line that "
                             "wraps\n  \n  end\n");
    // Set only now, so the same browser and library first succeed and then fail. The failure shows
    // the general notice instead of the title.
    const test::EnvVar fail("PELZO_HOST_STUB_FAIL", "1");
    Command(cmPrintText);
    EXPECT_EQ(Message(), (std::vector<std::string>{"Notice", "NOT PRINTED"}));
    EXPECT_NE(TopIs<TMiniBrowser>(), nullptr);
}

TEST_F(BrowserTest, PrintingWithoutTheHostLibrarySaysSoAndCopyingDoesNothing) {
    Open();
    // Copying without the library opens no message, so the browser must still be on top; printing
    // does report its failure.
    Command(cmCopyText);
    EXPECT_NE(TopIs<TMiniBrowser>(), nullptr);
    Command(cmPrintText);
    EXPECT_EQ(Message(), (std::vector<std::string>{"Notice", "NOT PRINTED"}));
    EXPECT_NE(TopIs<TMiniBrowser>(), nullptr);
}

} // namespace
} // namespace pelzo
