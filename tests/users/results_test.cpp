// The results formatter, the table of exercises and the files a teacher
// saves, against logs written byte by byte.

#include "base/FileAccess.h"
#include "tests/users/ResultsLogBuilder.h"
#include "users/ResultsExport.h"
#include "users/ResultsFormatter.h"
#include "users/TResultsHistory.h"

#include <gtest/gtest.h>

namespace pelzo {
namespace {

using test::ReadText;
using test::ResultsLogBuilder;

// Each test gets its own temporary folder and points PELZO_DATA_DIR at it. A test that goes
// through Export first registers the children, then writes the log into the folder, and only then
// exports, because Export works on what is on disk at the time of the call.
class ResultsTest : public ::testing::Test {
protected:
    void SetUp() override { test::UseEnglishTexts(); }
    void TearDown() override { SetStringTable(nullptr); }

    // Opens the registry again on each call, so children registered just before are seen. It lives
    // only until the export returns.
    ResultsExport Export(std::string_view name) {
        const auto registry = TDataFile::Open(sizeof(TProfileSettings), m_dir.Path());
        return ExportResults(*registry, name);
    }

    // Must stay declared before m_dataDir: members are built in declaration order, and the
    // variable's value is this folder's path.
    test::TempFolder m_dir;
    test::EnvVar m_dataDir{"PELZO_DATA_DIR", m_dir.Path().string()};
};

// In the expected texts an empty string and nullopt differ: code 3 is a known record that prints
// nothing, while nullopt means the data was too short to format.
TEST_F(ResultsTest, EveryRecordCodeBecomesItsLine) {
    struct Case {
        std::uint32_t code;
        std::vector<std::uint8_t> data;
        std::optional<std::string> text;
    };
    // Lays a value out as four little-endian bytes, so 6 becomes 6, 0, 0, 0.
    const auto number = [](std::uint32_t v) {
        return std::vector<std::uint8_t>{
            static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8),
            static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 24)};
    };
    // The values sit on the edges of the rules. Code 4 names 0 to 5 and prints 6 as a count,
    // 0xFFFFFFFF shows that numbers are read as signed, and for code 6 two errors still pass while
    // three do not. The 'x' after the terminator in the code 2 row must not be printed.
    const std::vector<Case> cases = {
        {0, {}, " - stopped before the end\n\n"},
        {1, {'1', '/', '2', 0}, "Date : 1/2 - "},
        {1, {'1', '/', '2'}, "Date : 1/2 - "}, // no terminator: the record's bytes only
        {2, {'9', ':', '0', '5', 0, 'x'}, "9:05\n"},
        {3, std::vector<std::uint8_t>(316, 0xAA), ""},
        {4, number(0), "Helicopter\n"},
        {4, number(5), "Wizard\n"},
        {4, number(6), "Objects = 6\n"},
        {4, number(0xFFFFFFFF), "Objects = -1\n"},
        {5, number(4), "Objects = 4\n"},
        {6, number(2), "Errors = 2\nExercise passed\n"},
        {6, number(3), "Errors = 3\nExercise not passed\n"},
        {7, {}, "UNKNOWN CODE!!!\n"},
        {0x7FFFFFFF, number(1), "UNKNOWN CODE!!!\n"},
        // Too short for the code: no text at all.
        {1, {}, std::nullopt},
        {2, {}, std::nullopt},
        {4, {1, 0, 0}, std::nullopt},
        {5, {}, std::nullopt},
        {6, {2, 0}, std::nullopt},
        // Percent signs are text, never a format.
        {1, {'%', 's', '%', 'n', 0}, "Date : %s%n - "},
    };
    // EXPECT rather than ASSERT, so one wrong row does not hide the rest; the message identifies
    // the row by code and size.
    for (const Case& c : cases)
        EXPECT_EQ(FormatResultRecord(c.code, c.data), c.text)
            << "code " << c.code << ", " << c.data.size() << " bytes";
}

TEST_F(ResultsTest, TheExportHoldsOnlyTheChildsGamesAndSkipsShortRecords) {
    test::RegisterChildren(m_dir.Path(), {"Anna", "Bruno"});
    ResultsLogBuilder log;
    // The arguments are the child's number, the date, the time and one {carrier, objects, errors}
    // triple per exercise. Anna is child 1 and Bruno child 2, in the order of registration. An
    // error count of -1 stands for an exercise that was broken off.
    log.Game(1, "01/03/2026", "10:00:00", {{0, 3, 0}, {3, 5, 3}})
        .Game(2, "01/03/2026", "11:00:00", {{1, 4, 1}})
        .Word(0)                                       // filler
        .Record(1, 5, std::vector<std::uint8_t>{7, 0}) // an object count cut to two bytes
        .Game(1, "02/03/2026", "09:30:00", {{2, 4, 2}, {4, 6, -1}});
    log.WriteTo(m_dir.Path());

    // Registered as "Anna" but asked for as "anna": the letter case of the name must not matter.
    const ResultsExport anna = Export("anna");
    ASSERT_EQ(anna.result, ExportResult::Exported);
    EXPECT_EQ(anna.text, "Date : 01/03/2026 - 10:00:00\n"
                         "Helicopter\nObjects = 3\nErrors = 0\nExercise passed\n"
                         "Magnet\nObjects = 5\nErrors = 3\nExercise not passed\n"
                         "Date : 02/03/2026 - 09:30:00\n"
                         "Elevator\nObjects = 4\nErrors = 2\nExercise passed\n"
                         "Little man\nObjects = 6\n"
                         " - stopped before the end\n\n");

    const auto& exercises = anna.history.Exercises();
    // Two games of two exercises each. Index 2 is therefore the first exercise of the second game,
    // and its exercise number starts again at 1.
    ASSERT_EQ(exercises.size(), 4u);
    EXPECT_EQ(anna.history.Games(), 2);
    EXPECT_EQ(exercises[1].carrier, 3);
    EXPECT_EQ(exercises[1].errors, 3);
    EXPECT_EQ(exercises[2].date, "02/03/2026");
    EXPECT_EQ(exercises[2].exercise, 1);
    EXPECT_EQ(exercises[3].objects, 6);
    // A broken-off exercise has no error count at all, which is not the same as zero errors.
    EXPECT_FALSE(exercises[3].errors);
}

TEST_F(ResultsTest, TheExportStopsAtARecordThatRunsPastTheEndOfTheLog) {
    test::RegisterChildren(m_dir.Path(), {"Anna"});
    ResultsLogBuilder log;
    // The last word claims a length close to 4 GiB. Added to a position in 32 bits it could wrap
    // round to a small number, so this also guards the way the end of the log is checked.
    log.Game(1, "01/03/2026", "10:00:00", {{0, 3, 1}}).Word(1).Word(5).Word(0xFFFFFF00);
    // What follows the broken header is never read as records.
    ResultsLogBuilder tail;
    tail.Text(1, LogCode::Date, "99/99/9999");
    log.Raw(std::span(tail.Bytes()).subspan(4));
    log.WriteTo(m_dir.Path());

    const ResultsExport anna = Export("Anna");
    ASSERT_EQ(anna.result, ExportResult::Exported);
    const std::string text = anna.text;
    // The complete game before the broken header is kept and the export still succeeds; the
    // impossible date serves as a marker that would show up if reading went on.
    EXPECT_NE(text.find("Errors = 1"), std::string::npos);
    EXPECT_EQ(text.find("99/99"), std::string::npos);
    EXPECT_EQ(anna.history.Exercises().size(), 1u);
}

TEST_F(ResultsTest, CountsWithoutAnExerciseOfTheirGameAreLeftOut) {
    TResultsHistory history;
    const std::uint8_t three[] = {3, 0, 0, 0};
    const std::uint8_t date[] = {'d', 0};
    history.Add(5, three); // before any exercise
    // Code 4 opens an exercise, so the error count on the next line has somewhere to go, unlike
    // the object count before it.
    history.Add(4, three);
    history.Add(6, three);
    history.Add(1, date);  // a new game
    history.Add(6, three); // errors with no exercise of this game
    ASSERT_EQ(history.Exercises().size(), 1u);
    EXPECT_FALSE(history.Exercises()[0].objects);
    EXPECT_EQ(history.Exercises()[0].errors, 3);
}

TEST_F(ResultsTest, TheCsvHasOneRowPerExerciseInUtf8) {
    test::RegisterChildren(m_dir.Path(), {"Anna"});
    ResultsLogBuilder log;
    // Carrier 9 has no name, so its number is written instead. The second date holds a comma and
    // quotes, which forces quoting with doubled quotes, and the Latin-1 byte E0, which becomes C3
    // A0 in UTF-8. Its missing error count leaves the last field empty.
    log.Game(1, "01/03/2026", "10:00:00", {{0, 3, 0}, {9, 5, 3}})
        .Game(1, "a,\"b\"\xe0", "11:00:00", {{5, 4, -1}});
    log.WriteTo(m_dir.Path());

    const ResultsExport anna = Export("Anna");
    EXPECT_EQ(anna.history.CsvText(), "Date,Time,Character,Exercise,Objects,Errors\r\n"
                                      "01/03/2026,10:00:00,Helicopter,1,3,0\r\n"
                                      "01/03/2026,10:00:00,9,2,5,3\r\n"
                                      "\"a,\"\"b\"\"\xc3\xa0\",11:00:00,Wizard,1,4,\r\n");
}

TEST_F(ResultsTest, SavedFilesAreNamedAfterTheChildInsideTheFolder) {
    // Slashes, backslashes and line breaks turn into underscores, and a leading dot gets one in
    // front: "../x" becomes ".._x" and then "_.._x". An empty name still yields a file name.
    const std::pair<std::string, std::string> names[] = {
        {"Anna", "Anna.csv"},        {"Mir\xf2", "Mir\xc3\xb2.csv"}, {"../x", "_.._x.csv"},
        {".hidden", "_.hidden.csv"}, {"a\\b\nc", "a_b_c.csv"},       {"", "_.csv"},
    };
    for (const auto& [name, file] : names)
        EXPECT_EQ(ResultsFileName(name, ".csv"), file) << name;

    test::RegisterChildren(m_dir.Path(), {"Mir\xf2"});
    ResultsLogBuilder log;
    log.Game(1, "01/03/2026", "10:00:00", {{1, 3, 2}});
    log.WriteTo(m_dir.Path());
    const ResultsExport results = Export("Mir\xf2");
    ASSERT_TRUE(SaveResultsFiles(results, "Mir\xf2", m_dir.Path()));
    EXPECT_EQ(ReadText(m_dir.Path() / "Mir\xc3\xb2.txt"),
              "Date : 01/03/2026 - 10:00:00\nUFO\nObjects = 3\nErrors = 2\nExercise passed\n");
    EXPECT_EQ(ReadText(m_dir.Path() / "Mir\xc3\xb2.csv"),
              "Date,Time,Character,Exercise,Objects,Errors\r\n01/03/2026,10:00:00,UFO,1,3,2\r\n");

    // A folder in the way of a file: the save says it failed.
    std::filesystem::remove(m_dir.Path() / "Mir\xc3\xb2.csv");
    // The CSV saved above has to be removed first, as a folder cannot be created over an existing
    // file.
    std::filesystem::create_directories(m_dir.Path() / "Mir\xc3\xb2.csv");
    EXPECT_FALSE(SaveResultsFiles(results, "Mir\xf2", m_dir.Path()));
}

} // namespace
} // namespace pelzo
