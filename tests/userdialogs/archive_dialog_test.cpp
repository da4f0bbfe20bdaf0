// The results archive and its chart driven by scripted events against a
// real registry and results log.

#include "base/FileAccess.h"
#include "tests/hostlib/PdfPrintQueue.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/userdialogs/UserDialogTest.h"
#include "userdialogs/TArchiveDialog.h"
#include "userdialogs/TChartDialog.h"
#include "userdialogs/TResultsChart.h"

#include <unistd.h>

#include <algorithm>

namespace pelzo {
namespace {

using test::ReadText;
using test::ResultsLogBuilder;

// Scripted clicks and keys drive the archive dialog: a test opens it, chooses a menu line, picks a
// child in the chooser and then checks the message, the saved files, the host library's log or the
// pixels drawn. The constructor registers the children and writes the results log before a dialog
// opens, so each test starts from the same files in its own temporary folder. The fixture derived
// from it repeats viewing, charting, printing and saving while writes fail. A few tests draw the
// chart directly from made-up exercises, without a dialog.
class ArchiveDialogTest : public test::UserDialogTest {
protected:
    ArchiveDialogTest() {
        test::RegisterChildren(DataDir(), {"Anna", "Bruno", "Carla"});
        // The children count from 1 in the order registered, so Anna has two games, Bruno one and
        // Carla none. A triple holds the character, the objects and the errors: {3, 5, 3} reads
        // back as Magnet, 5 objects, 3 errors.
        m_log.Game(1, "01/03/2026", "10:00:00", {{0, 3, 0}, {3, 5, 3}})
            .Game(2, "01/03/2026", "11:00:00", {{1, 4, 1}})
            .Game(1, "02/03/2026", "09:30:00", {{2, 4, 2}});
        m_log.WriteTo(DataDir());
    }

    TArchiveDialog* OpenArchive(THostLibrary host = StubHost(),
                                TArchiveDialog::Browser browser = {}) {
        return Push(std::make_unique<TArchiveDialog>(std::move(host), std::move(browser)));
    }
    void AnswerYes() {
        Key('y');
        Drain();
        Turn(At(0, 0));
    }

    ResultsLogBuilder m_log;
};

// These count only the menu lines among the dialog's children, from 1, as ChooseLine does. They
// must follow the order of the lines in the dialog.
constexpr int kView = 1, kPrint = 2, kSave = 3, kChart = 4, kDelete = 5;

TEST_F(ArchiveDialogTest, ViewingShowsTheChildsTextInTheBrowserAndOnlyWithOne) {
    auto* archive = OpenArchive();
    // ChildAt counts all children from 0, so this index is not one of the line numbers above.
    EXPECT_FALSE(archive->ChildAt(1)->Enabled());
    // ChooseLine works on the top dialog, so the archive without a browser goes before the next
    // one opens.
    Menu().PopDialog();

    std::string caption, page;
    // The browser only records what it is given. It holds references to both strings, which
    // therefore have to outlive the dialog's use of it.
    OpenArchive(StubHost(), [&](TMenuContext&, std::string_view title, TTextLines text) {
        caption = title;
        page = text.ShownText();
    });
    ChooseLine(kView);
    EXPECT_EQ(TopTexts(), std::vector<std::string>{"View results"});
    PickUser(2);
    EXPECT_EQ(caption, "Bruno");
    EXPECT_EQ(page,
              "Date : 01/03/2026 - 11:00:00\nUFO\nObjects = 4\nErrors = 1\nExercise passed\n");

    // The newest game comes first.
    ChooseLine(kView);
    PickUser(1);
    // Only the games are reversed: within the 10:00 game Helicopter still stands before Magnet.
    // The pass mark shows too, as two errors pass and three do not.
    EXPECT_EQ(page, "Date : 02/03/2026 - 09:30:00\nElevator\nObjects = 4\nErrors = 2\n"
                    "Exercise passed\n"
                    "Date : 01/03/2026 - 10:00:00\nHelicopter\nObjects = 3\nErrors = 0\n"
                    "Exercise passed\nMagnet\nObjects = 5\nErrors = 3\nExercise not passed\n");
}

TEST_F(ArchiveDialogTest, PrintingSendsTheTextAndTheChartAndReportsAFailure) {
    OpenArchive();
    ChooseLine(kPrint);
    PickUser(1);
    EXPECT_EQ(TopTexts(), std::vector<std::string>{"Print the results of Anna?"});
    AnswerYes();
    ExpectMessage("Sent to the printer:", "Anna");
    const std::string printed = HostLog();
    // Compares the log up to the end of the line with the second game's time. Print runs oldest
    // first, the reverse of the view. Were "09:30" absent, both searches would give npos and the
    // whole log would be compared, which then differs.
    EXPECT_EQ(printed.substr(0, printed.find('\n', printed.find("09:30"))),
              "text|Anna|1\n  Anna\n  \n  Date : 01/03/2026 - 10:00:00\n  Helicopter\n"
              "  Objects = 3\n"
              "  Errors = 0\n  Exercise passed\n  Magnet\n  Objects = 5\n  Errors = 3\n"
              "  Exercise not passed\n  Date : 02/03/2026 - 09:30:00");
    // The line break in front makes sure the chart starts an entry of its own in the log.
    EXPECT_NE(printed.find("\nbitmap|Anna|760x420|1\n"), std::string::npos);

    // No answer, no printing.
    ChooseLine(kPrint);
    PickUser(1);
    Key('n');
    Drain();
    Turn(At(0, 0));
    EXPECT_EQ(HostLog(), printed);

    {
        const test::EnvVar fail("PELZO_HOST_STUB_FAIL", "1");
        ChooseLine(kPrint);
        PickUser(1);
        AnswerYes();
        ExpectMessage("Printing did not work (is a printer set up?) for:", "Anna");
    }
    Menu().PopDialog();
    // A library that cannot be found does not stop the archive from opening. The failure shows
    // only when something is printed, with the same message as a failed print.
    OpenArchive(MissingHost());
    ChooseLine(kPrint);
    PickUser(2);
    AnswerYes();
    ExpectMessage("Printing did not work (is a printer set up?) for:", "Bruno");
}

// Through the real host library and a CUPS queue that prints to PDF files.
TEST_F(ArchiveDialogTest, PrintingReachesAPdfQueue) {
    test::PdfPrintQueue queue;
    // Start hands back a reason when no queue can run here, and the test is then skipped rather
    // than failed.
    if (const auto reason = queue.Start())
        GTEST_SKIP() << "CUPS printing test skipped: " << *reason;
    OpenArchive(THostLibrary(std::filesystem::path(PELZO_PROGRAM_DIR) / "libbrevotan.so"));
    ChooseLine(kPrint);
    PickUser(1);
    AnswerYes();
    ExpectMessage("Sent to the printer:", "Anna");
    // The message tells only what the dialog believes, so the arrival of the PDF is checked as
    // well.
    EXPECT_TRUE(queue.PdfArrived()) << queue.ErrorLog();
}

TEST_F(ArchiveDialogTest, SavingWritesTextAndTableNamedAfterTheChild) {
    OpenArchive();
    ChooseLine(kSave);
    PickUser(1);
    ExpectMessage("Results saved as text and as a table (CSV) in:", DataDir().string());
    // The table runs oldest first with CR LF line ends, and its Exercise column starts again at 1
    // in each game: 1 and 2 for the first, 1 for the second.
    EXPECT_EQ(ReadText(DataDir() / "Anna.csv"),
              "Date,Time,Character,Exercise,Objects,Errors\r\n"
              "01/03/2026,10:00:00,Helicopter,1,3,0\r\n01/03/2026,10:00:00,Magnet,2,5,3\r\n"
              "02/03/2026,09:30:00,Elevator,1,4,2\r\n");
    EXPECT_EQ(ReadText(DataDir() / "Anna.txt").substr(0, 29), "Date : 01/03/2026 - 10:00:00\n");

    // A failed write names the file it could not write.
    std::filesystem::create_directories(DataDir() / "Bruno.csv");
    ChooseLine(kSave);
    PickUser(2);
    // A folder of that name stands in the way of the file, which makes the write fail even for
    // root.
    ExpectMessage("Could not write the file:", (DataDir() / "Bruno.csv").string());
}

TEST_F(ArchiveDialogTest, TheChartShowsEveryExerciseAndPrintsWithTheText) {
    OpenArchive();
    ChooseLine(kChart);
    PickUser(1);
    auto* chart = TopAs<TChartDialog>();
    ASSERT_NE(chart, nullptr);
    // Two exercises from Anna's first game and one from her second.
    EXPECT_EQ(chart->Chart()->ShownExercises(), 3);
    // A passed exercise without errors is green, a failed one red.
    const TResultsChart& view = *chart->Chart();
    int green = 0, red = 0;
    // The chart's right and bottom edges belong to it, hence the inclusive bounds.
    for (int y = view.top; y <= view.bottom; ++y)
        for (int x = view.left; x <= view.right; ++x) {
            green += Pixel(x, y) == Screen().MapColour(26);
            red += Pixel(x, y) == Screen().MapColour(8);
        }
    EXPECT_GT(green, 0);
    EXPECT_GT(red, 100);

    Key('p');
    Drain();
    // Unlike the archive's print line, the chart's key prints without asking first.
    ExpectMessage("Sent to the printer:", "Anna");
    EXPECT_EQ(HostLog().substr(0, 13), "text|Anna|1\n ");
    EXPECT_NE(HostLog().find("bitmap|Anna|760x420|1"), std::string::npos);
}

TEST_F(ArchiveDialogTest, EnterInTheChartClosesItWithoutPrinting) {
    auto* archive = OpenArchive();
    ChooseLine(kChart);
    PickUser(1);
    ASSERT_NE(TopAs<TChartDialog>(), nullptr);
    Key(key::Return);
    Drain();
    EXPECT_EQ(Top(), archive);
    EXPECT_EQ(HostLog(), "");
}

TEST_F(ArchiveDialogTest, ALongHistoryShowsItsLatestExercisesInsideTheChart) {
    std::vector<ExerciseResult> exercises(500);
    for (std::size_t i = 0; i < exercises.size(); ++i) {
        // Four exercises to a game: indexes 0 to 3 give game 1, and 499 gives game 125.
        exercises[i].game = static_cast<int>(i / 4) + 1;
        exercises[i].date = "01/03/2026";
        exercises[i].carrier = 0;
        exercises[i].errors = 3; // every bar full height and red
    }
    // One green bar among red ones marks where the latest exercise is drawn.
    exercises.back().errors = 0;
    // The chart is 400 pixels wide, too narrow for 500 bars of even one pixel, so the older ones
    // have to drop out.
    TResultsChart chart(100, 100, 499, 399, "Anna", exercises);
    chart.Draw();
    EXPECT_GT(chart.ShownExercises(), 20);
    EXPECT_LT(chart.ShownExercises(), 500);
    // The latest exercise is the last bar; nothing is drawn over the right edge.
    int lastGreen = 0, redOutside = 0;
    for (int y = 100; y <= 399; ++y)
        for (int x = 0; x < 800; ++x) {
            if (Pixel(x, y) == Screen().MapColour(26))
                lastGreen = std::max(lastGreen, x);
            redOutside += (x < 100 || x > 499) && Pixel(x, y) == Screen().MapColour(8);
        }
    EXPECT_GT(lastGreen, 470);
    EXPECT_EQ(redOutside, 0);
}

TEST_F(ArchiveDialogTest, AShortHistoryKeepsItsBarsNarrow) {
    for (const std::size_t count : {1u, 2u, 5u}) {
        std::vector<ExerciseResult> exercises(count);
        for (auto& exercise : exercises) {
            exercise.game = 1;
            exercise.date = "01/03/2026";
            exercise.errors = 0; // green bars
        }
        TResultsChart chart(0, 0, 759, 419, "Anna", exercises);
        chart.Draw();
        // The widest green run of a row: the bars' (the key's green box
        // stands on a row of its own).
        int widest = 0;
        for (int y = 0; y < 420; ++y) {
            // A row without green keeps these values and gives -1 - 800 + 1 = -800, which never
            // beats the widest so far.
            int first = 800, last = -1;
            for (int x = 0; x < 760; ++x)
                if (Pixel(x, y) == Screen().MapColour(26)) {
                    first = std::min(first, x);
                    last = std::max(last, x);
                }
            widest = std::max(widest, last - first + 1);
        }
        ASSERT_GT(widest, 0) << count;
        // At most 48 pixels a bar, gaps included: 48, 96 and 240 for the three counts, far from
        // filling the 760 available.
        EXPECT_LE(widest, 48 * static_cast<int>(count)) << count;
        // The key shows every bar colour, also those no bar has yet.
        for (const std::uint32_t colour : {6u, 8u}) {
            bool shown = false;
            for (int y = 0; y < 420 && !shown; ++y)
                for (int x = 0; x < 760 && !shown; ++x)
                    shown = Pixel(x, y) == Screen().MapColour(colour);
            EXPECT_TRUE(shown) << "colour " << colour << " is missing from the key";
        }
    }
}

TEST_F(ArchiveDialogTest, DeletingRemovesOnlyThatChildsResults) {
    OpenArchive();
    ChooseLine(kDelete);
    PickUser(1);
    EXPECT_EQ(TopTexts(), std::vector<std::string>{"Delete all results of Anna?"});
    AnswerYes();
    ExpectMessage("Results deleted:", "Anna");
    ResultsLogBuilder brunoOnly;
    brunoOnly.Game(2, "01/03/2026", "11:00:00", {{1, 4, 1}});
    // The log must equal, byte for byte, one that never held Anna's games. Bruno keeps number 2,
    // and Anna stays registered.
    EXPECT_EQ(test::ReadBytes(DataDir() / "DATA" / "USERS.DAT"), brunoOnly.Bytes());
    EXPECT_EQ(Registry()->Names().size(), 3u);

    // Now Anna has nothing left to show.
    ChooseLine(kDelete);
    PickUser(1);
    ExpectMessage("Notice", "No results yet (tick Save the results in Options).");
}

TEST_F(ArchiveDialogTest, AChildWithoutResultsGetsAMessageForEveryLine) {
    // A browser is needed here although it must not be called, since the view line would otherwise
    // be disabled.
    auto* archive = OpenArchive(StubHost(), [](TMenuContext&, std::string_view, TTextLines) {
        ADD_FAILURE() << "nothing to view";
    });
    for (const int line : {kView, kPrint, kSave, kChart, kDelete}) {
        ChooseLine(line);
        PickUser(3);
        ExpectMessage("Notice", "No results yet (tick Save the results in Options).");
        EXPECT_EQ(Top(), archive) << "line " << line;
    }
    EXPECT_EQ(HostLog(), "");
    EXPECT_FALSE(std::filesystem::exists(DataDir() / "Carla.csv"));
}

// Looking at results writes nothing: on a full disk or a read-only data
// folder the teacher views, charts and prints them; only saving fails, and
// says which file it could not write.
class ArchiveWithoutWritingTest : public ArchiveDialogTest {
protected:
    // Lists each path with its size, so that a new, removed or resized file shows. Sorted, because
    // folder iteration has no set order.
    [[nodiscard]] std::vector<std::string> Listing() const {
        std::vector<std::string> names;
        // The stand-in host library's own log aside.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(DataDir()))
            if (entry.path().filename() != "host.log")
                names.push_back(entry.path().string() + " " +
                                std::to_string(entry.is_regular_file() ? entry.file_size() : 0));
        std::sort(names.begin(), names.end());
        return names;
    }
    // The caller must have blocked writing before this runs. The save comes last, and the listing
    // is compared after its failure.
    void LookAtEverything() {
        const std::vector<std::string> before = Listing();
        std::string page;
        OpenArchive(StubHost(), [&](TMenuContext&, std::string_view, TTextLines text) {
            page = text.ShownText();
        });
        ChooseLine(kView);
        PickUser(2);
        EXPECT_EQ(page,
                  "Date : 01/03/2026 - 11:00:00\nUFO\nObjects = 4\nErrors = 1\nExercise passed\n");

        ChooseLine(kChart);
        PickUser(1);
        auto* chart = TopAs<TChartDialog>();
        ASSERT_NE(chart, nullptr);
        EXPECT_EQ(chart->Chart()->ShownExercises(), 3);
        // Closes the chart so that the archive is on top again for the next line.
        Key(key::Escape);
        Drain();

        ChooseLine(kPrint);
        PickUser(1);
        AnswerYes();
        ExpectMessage("Sent to the printer:", "Anna");

        ChooseLine(kSave);
        PickUser(1);
        // The text is written before the table, so its name is the one reported.
        ExpectMessage("Could not write the file:", (DataDir() / "Anna.txt").string());
        // Even an empty Anna.txt left behind by the failed save would add an entry here.
        EXPECT_EQ(Listing(), before);
    }
};

TEST_F(ArchiveWithoutWritingTest, OnAFullDisk) {
    // With a limit of 0 not one byte can be added to a file. The fixture wrote its data before
    // this, so reading still works.
    const test::FileSizeLimit full(0);
    LookAtEverything();
}

TEST_F(ArchiveWithoutWritingTest, OnAReadOnlyDataFolder) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "root writes into read-only folders";
    namespace fs = std::filesystem;
    // The execute right is what lets files inside the folder be reached; without it reading would
    // fail too.
    const auto readOnly = fs::perms::owner_read | fs::perms::owner_exec;
    fs::permissions(DataDir() / "DATA", readOnly);
    fs::permissions(DataDir(), readOnly);
    LookAtEverything();
    // Without the write right the temporary folder could not be emptied afterwards. A failed
    // ASSERT in the helper returns only from the helper, so these lines still run.
    fs::permissions(DataDir(), fs::perms::owner_all);
    fs::permissions(DataDir() / "DATA", fs::perms::owner_all);
}

TEST_F(ArchiveDialogTest, WithoutChildrenNoChooserOpens) {
    std::filesystem::remove(DataDir() / "DATA" / "USERS.ZRN");
    auto* archive = OpenArchive();
    // No PickUser follows: with the registry gone the notice comes at once, though the results log
    // is still there.
    ChooseLine(kChart);
    ExpectMessage("Notice", "There are no saved profiles yet.");
    EXPECT_EQ(Top(), archive);
}

} // namespace
} // namespace pelzo
