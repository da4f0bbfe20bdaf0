/*
 * Checks the user registry and its results log through real files in a temporary folder, largely
 * by comparing whole file images byte for byte. RegistryImage and LogImage lay out those bytes
 * without using TDataFile, so a mistake shared by its reading and writing code would still show. A
 * typical test puts an image or a saved registry in DATA, opens a TDataFile over it, acts, then
 * reopens it or rereads the files. Registry changes stay in memory until Save, while log calls
 * work on USERS.DAT at once, and appending needs SelectUser first.
 */
#include "users/TDataFile.h"

#include "base/ByteWriter.h"
#include "tests/users/UsersTestSupport.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>

namespace pelzo {
namespace {

using test::ReadBytes;
using test::WriteBytes;

// A registry record with this length takes 24 + 4 + 4 = 32 bytes and follows an 8-byte header of
// magic and count; the sizes and offsets in the tests rest on that.
constexpr std::uint32_t kL = 4; // a small data length keeps fixtures readable

// The result has the full data length, so a record made from it needs no zero filling and compares
// equal to what is read back.
std::vector<std::uint8_t> Data(std::uint8_t fill) {
    return std::vector<std::uint8_t>(kL, fill);
}

// One record as RegistryImage writes it; the fill byte is repeated over the whole data part.
struct FixtureRecord {
    std::string name; // up to 24 bytes, written as they are
    std::uint32_t id;
    std::uint8_t fill;
};

// A registry image as another program (or damage) might have left it.
std::vector<std::uint8_t> RegistryImage(std::uint32_t count,
                                        const std::vector<FixtureRecord>& records,
                                        std::uint32_t dataLength = kL) {
    ByteWriter w;
    w.Bytes(std::vector<std::uint8_t>{'Z', 'R', 'N', 0x1a});
    // The count is written as given and not compared with the records, so a test can make the
    // header claim more or fewer than follow.
    w.U32(count);
    for (const auto& r : records) {
        // Zeros pad a short name and so end it. A name of 24 bytes fills the field and leaves no
        // terminator, which one damaged case depends on.
        std::vector<std::uint8_t> name(24, 0);
        std::memcpy(name.data(), r.name.data(), std::min<std::size_t>(r.name.size(), 24));
        w.Bytes(name);
        w.U32(r.id);
        w.Bytes(std::vector<std::uint8_t>(dataLength, r.fill));
    }
    return w.Take();
}

struct LogEntry {
    std::uint32_t user, code;
    std::vector<std::uint8_t> data;
};

// A log record is three 32-bit words (user, code, data size) and then the data, so an empty one
// takes 12 bytes.
void PutLogRecord(ByteWriter& w, const LogEntry& e) {
    w.U32(e.user);
    w.U32(e.code);
    w.U32(static_cast<std::uint32_t>(e.data.size()));
    w.Bytes(e.data);
}

// Also gives the expected result of a rewrite: the magic once, then the records back to back with
// nothing between them.
std::vector<std::uint8_t> LogImage(const std::vector<LogEntry>& entries) {
    ByteWriter w;
    w.Bytes(std::vector<std::uint8_t>{'D', 'A', 'T', 0x1a});
    for (const auto& e : entries)
        PutLogRecord(w, e);
    return w.Take();
}

// The test framework makes a new fixture for each test, so none sees another's files. Within one
// test, opening again reads what was last saved in the same folder, as a restart would.
class DataFileTest : public ::testing::Test {
protected:
    std::unique_ptr<TDataFile> OpenRegistry() { return TDataFile::Open(kL, m_dir.Path()); }
    std::filesystem::path Folder() const { return m_dir.Path() / "DATA"; }

    // A registry with users Anna (id 1), Bruno (2), Carla (3) already saved.
    std::unique_ptr<TDataFile> ThreeUsers() {
        // Safe to call twice in one test: on a registry that already holds these names the adds
        // are refused, and the ids read from the file stay.
        auto file = OpenRegistry();
        file->Add("Anna", Data(0xA1));
        file->Add("Bruno", Data(0xB2));
        file->Add("Carla", Data(0xC3));
        EXPECT_TRUE(file->Save());
        return file;
    }

    test::TempFolder m_dir;
};

// Keeps the order of the records, so comparing the result checks their order as well as the ids.
std::vector<std::uint32_t> Ids(const TDataFile& file) {
    std::vector<std::uint32_t> ids;
    for (const auto& r : file.Records())
        ids.push_back(r.id);
    return ids;
}

TEST_F(DataFileTest, OpenCreatesTheDataFolderAndStartsEmpty) {
    auto file = OpenRegistry();
    ASSERT_TRUE(file);
    EXPECT_TRUE(std::filesystem::is_directory(Folder()));
    EXPECT_TRUE(file->Records().empty());
    // Id 0 stands for nobody selected; real ids start at 1.
    EXPECT_EQ(file->CurrentUser(), 0u);
    EXPECT_TRUE(file->Logging());
    EXPECT_EQ(file->RegistryPath(), Folder() / "USERS.ZRN");
    EXPECT_EQ(file->LogPath(), Folder() / "USERS.DAT");
    EXPECT_EQ(file->ExportPath(), Folder() / "LAST.TXT");
}

TEST_F(DataFileTest, OpenFailsWhenTheDataFolderCannotBeMade) {
    // A plain file already holds the folder's name, so the folder cannot be created and Open
    // returns a null pointer.
    test::WriteText(Folder(), "a file where the folder should be");
    EXPECT_FALSE(OpenRegistry());
}

TEST_F(DataFileTest, NewIdsAreTheLargestPlusOne) {
    auto file = ThreeUsers();
    EXPECT_EQ(Ids(*file), (std::vector<std::uint32_t>{1, 2, 3}));
    // With ids 1 and 3 left the next one is 3 + 1 = 4; the gap at 2 is not filled.
    file->Remove("Bruno");
    file->Add("Dario", Data(0));
    EXPECT_EQ(file->Find("Dario")->id, 4u);

    // The removal of Bruno and the adding of Dario were never saved, so this registry again has
    // ids 1, 2 and 3. Without Carla the largest is 2, and her id 3 is given out again.
    auto other = ThreeUsers();
    other->Remove("Carla");
    other->Add("Elena", Data(0));
    EXPECT_EQ(other->Find("Elena")->id, 3u);
}

TEST_F(DataFileTest, AnIdThatWouldOverflowTakesTheSmallestFreeOne) {
    std::filesystem::create_directories(Folder());
    // The largest id plus one would wrap to 0, the value for nobody. With 1, 2 and 4 taken the
    // search finds 3, and once that is used, 5.
    WriteBytes(Folder() / "USERS.ZRN",
               RegistryImage(4, {{"a", 1, 0}, {"b", 2, 0}, {"top", UINT32_MAX, 0}, {"d", 4, 0}}));
    auto file = OpenRegistry();
    ASSERT_EQ(file->Records().size(), 4u);
    file->Add("new", Data(0));
    EXPECT_EQ(file->Find("new")->id, 3u);
    file->Add("newer", Data(0));
    EXPECT_EQ(file->Find("newer")->id, 5u);
}

TEST_F(DataFileTest, SaveWritesTheExactLayoutAndLoadReadsItBack) {
    auto file = OpenRegistry();
    file->Add("Anna", Data(0x11));
    file->Add("Bruno", std::vector<std::uint8_t>{1, 2}); // short data is zero-filled
    ASSERT_TRUE(file->Save());
    EXPECT_EQ(file->RecordCount(), 2u);

    std::vector<std::uint8_t> expected = RegistryImage(2, {{"Anna", 1, 0x11}, {"Bruno", 2, 0}});
    // Bruno's data starts at byte 68: 8 for the header, 28 for Anna's name and id, 4 for her data,
    // 28 for Bruno's name and id. The image has zeros there, so setting two bytes leaves the zero
    // filling in place.
    expected[8 + 28 + 4 + 28] = 1;
    expected[8 + 28 + 4 + 28 + 1] = 2;
    EXPECT_EQ(ReadBytes(file->RegistryPath()), expected);

    auto again = OpenRegistry();
    EXPECT_EQ(again->Names(), (std::vector<std::string>{"Anna", "Bruno"}));
    EXPECT_EQ(again->Find("Bruno")->data, (std::vector<std::uint8_t>{1, 2, 0, 0}));
    EXPECT_EQ(again->RecordCount(), 2u);
}

TEST_F(DataFileTest, NamesAreMatchedWithoutCaseAndCutAt23Characters) {
    auto file = OpenRegistry();
    EXPECT_TRUE(file->Add("Maria Rossi", Data(7)));
    EXPECT_FALSE(file->Add("MARIA ROSSI", Data(8))); // already registered
    ASSERT_TRUE(file->Find("maria rossi"));
    EXPECT_EQ(file->Find("MARIA ROSSI")->name, "Maria Rossi");
    EXPECT_EQ(file->Find("maria rossi")->data, Data(7));
    // The whole name has to match; a first part of it is not enough.
    EXPECT_FALSE(file->Find("Maria"));

    // The 24-byte field keeps one byte for the terminator, so these 26 letters are stored up to W.
    // Find and Update must cut the name they are given in the same way, or the full name would no
    // longer reach its record.
    const std::string longName = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    file->Add(longName, Data(1));
    EXPECT_EQ(file->Names().back(), longName.substr(0, 23));
    EXPECT_TRUE(file->Find(longName));
    EXPECT_TRUE(file->Update(longName, Data(2)));
    EXPECT_FALSE(file->Update("nobody", Data(2)));
    EXPECT_FALSE(file->Remove("nobody"));
    const auto* updated = file->Find(longName.substr(0, 23));
    ASSERT_NE(updated, nullptr);
    EXPECT_EQ(updated->data, Data(2));
}

// The names are those expected to be readable from the bytes; the text only labels the case in a
// failure message.
struct DamagedRegistry {
    const char* what;
    std::vector<std::uint8_t> bytes;
    std::vector<std::string> names;
};

TEST_F(DataFileTest, DamagedRegistriesAreReadUpToTheirLastWholeRecord) {
    const auto two = RegistryImage(2, {{"Anna", 1, 1}, {"Bruno", 2, 2}});
    auto cut = two;
    // Leaves 71 of 72 bytes, so Bruno's record has 31 of its 32 and is dropped whole, while Anna's
    // is still read.
    cut.resize(cut.size() - 1);
    std::vector<std::uint8_t> wrongMagic{'X'};
    wrongMagic.insert(wrongMagic.end(), two.begin() + 1, two.end());
    const std::vector<DamagedRegistry> cases = {
        {"intact", two, {"Anna", "Bruno"}},
        {"count larger than the records",
         RegistryImage(9, {{"Anna", 1, 1}, {"Bruno", 2, 2}}),
         {"Anna", "Bruno"}},
        {"count of 4 billion", RegistryImage(0xFFFFFFFF, {{"Anna", 1, 1}}), {"Anna"}},
        {"count smaller than the records",
         RegistryImage(1, {{"Anna", 1, 1}, {"Bruno", 2, 2}}),
         {"Anna"}},
        {"last record cut short", cut, {"Anna"}},
        {"wrong magic", wrongMagic, {}},
        {"header only half there", {'Z', 'R', 'N', 0x1a, 1, 0}, {}},
        {"empty file", {}, {}},
        {"name without terminator",
         RegistryImage(1, {{"ABCDEFGHIJKLMNOPQRSTUVWX", 1, 1}}),
         {"ABCDEFGHIJKLMNOPQRSTUVW"}},
    };
    std::filesystem::create_directories(Folder());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WriteBytes(Folder() / "USERS.ZRN", c.bytes);
        auto file = OpenRegistry();
        ASSERT_TRUE(file);
        EXPECT_EQ(file->Names(), c.names);
        // RecordCount gives the records really read, not the header's claim: 2 for the file whose
        // header says 9.
        EXPECT_EQ(file->RecordCount(), c.names.size());
    }
}

// Damage is anything that would make the next save lose bytes that were not understood. An empty
// file holds nothing to lose, so it is simply replaced.
TEST_F(DataFileTest, ARegistryNotReadWholeIsKeptAsideAtTheNextSave) {
    const auto two = RegistryImage(2, {{"Anna", 1, 1}, {"Bruno", 2, 2}});
    auto cut = two;
    cut.resize(cut.size() - 1);
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        bool keptAside;
    };
    const std::vector<Case> cases = {
        {"wrong magic", {'n', 'o', 't', ' ', 'a', ' ', 'r', 'e', 'g'}, true},
        {"header only half there", {'Z', 'R', 'N', 0x1a, 1, 0}, true},
        {"last record cut short", cut, true},
        {"count larger than the records", RegistryImage(9, {{"Anna", 1, 1}}), true},
        {"intact", two, false},
        {"empty file", {}, false},
    };
    std::filesystem::create_directories(Folder());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one folder. A file left by the previous case would make the next copy
        // take another name, and would look like a copy where none is expected.
        std::filesystem::remove(Folder() / "USERS.ZRN.damaged");
        WriteBytes(Folder() / "USERS.ZRN", c.bytes);
        auto file = OpenRegistry();
        // Taken before adding, so the later comparison shows that the save keeps what could be
        // read as well as the new user.
        const std::vector<std::string> readable = file->Names();
        file->Add("Carla", Data(3));
        ASSERT_TRUE(file->Save());
        std::vector<std::string> expected = readable;
        expected.push_back("Carla");
        EXPECT_EQ(OpenRegistry()->Names(), expected);
        EXPECT_EQ(std::filesystem::exists(Folder() / "USERS.ZRN.damaged"), c.keptAside);
        if (c.keptAside) {
            EXPECT_EQ(ReadBytes(Folder() / "USERS.ZRN.damaged"), c.bytes);
            EXPECT_EQ(file->SetAsidePath(), Folder() / "USERS.ZRN.damaged");
        }
        // Once written whole, the registry is replaced as usual.
        ASSERT_TRUE(file->Save());
        // The second save must not set the now whole file aside: the folder holds the registry and
        // at most the one copy from the first save.
        EXPECT_EQ(test::FileNames(Folder()).size(), c.keptAside ? 2u : 1u);
    }
    // A file kept earlier is never replaced by a later one.
    const std::vector<std::vector<std::uint8_t>> damaged = {{'o', 'n', 'e'}, {'t', 'w', 'o'}};
    // The last case above left no copy behind, so the first round gets the plain name and the
    // second, finding it taken, gets the one ending in -2.
    for (const auto& bytes : damaged) {
        WriteBytes(Folder() / "USERS.ZRN", bytes);
        ASSERT_TRUE(OpenRegistry()->Save());
    }
    EXPECT_EQ(ReadBytes(Folder() / "USERS.ZRN.damaged"), damaged[0]);
    EXPECT_EQ(ReadBytes(Folder() / "USERS.ZRN.damaged-2"), damaged[1]);
}

TEST_F(DataFileTest, ARegistryThatIsNoFileIsMovedAsideNotLost) {
    // A folder with something in it cannot be replaced by renaming a file over it, so the save has
    // to move it away first, contents included.
    std::filesystem::create_directories(Folder() / "USERS.ZRN" / "inside");
    auto file = OpenRegistry();
    EXPECT_TRUE(file->Names().empty());
    file->Add("Anna", Data(1));
    ASSERT_TRUE(file->Save());
    EXPECT_TRUE(std::filesystem::is_directory(Folder() / "USERS.ZRN.damaged" / "inside"));
    EXPECT_EQ(OpenRegistry()->Names(), std::vector<std::string>{"Anna"});
}

TEST_F(DataFileTest, AFailedSaveLeavesTheOldRegistryAndNoTemporaryFile) {
    auto file = ThreeUsers();
    const auto before = ReadBytes(file->RegistryPath());
    for (int i = 0; i < 20; ++i)
        file->Add("user" + std::to_string(i), Data(9));
    {
        // The old file has 8 + 3 * 32 = 104 bytes, so the limit is 114, while 23 users need 8 + 23
        // * 32 = 744. The new registry therefore cannot be written in full.
        test::FileSizeLimit limit(before.size() + 10);
        EXPECT_FALSE(file->Save());
    }
    EXPECT_EQ(ReadBytes(file->RegistryPath()), before);
    EXPECT_EQ(test::FileNames(Folder()), std::vector<std::string>{"USERS.ZRN"});
    // Memory holds 23 users by now, but RecordCount follows the file and changes only when a save
    // succeeds.
    EXPECT_EQ(file->RecordCount(), 3u);
}

TEST_F(DataFileTest, FixedFileNamesAreNotFollowedThroughSymbolicLinks) {
    const auto elsewhere = m_dir.Path() / "elsewhere";
    const auto registry = RegistryImage(1, {{"Intruder", 1, 1}});
    // Both links lead to this one file, so a read, a save or a log append that followed either of
    // them would show in the names or in these bytes.
    WriteBytes(elsewhere, registry);
    std::filesystem::create_directories(Folder());
    std::filesystem::create_symlink(elsewhere, Folder() / "USERS.ZRN");
    std::filesystem::create_symlink(elsewhere, Folder() / "USERS.DAT");

    auto file = OpenRegistry();
    EXPECT_TRUE(file->Names().empty());
    file->Add("Anna", Data(1));
    // Without a selected user the append would be refused for that reason, and the check would say
    // nothing about the link.
    file->SelectUser("Anna");
    EXPECT_FALSE(file->AppendLog(LogCode::Date, Data(2)));
    ASSERT_TRUE(file->Save());
    EXPECT_EQ(ReadBytes(elsewhere), registry);
    // The save puts a plain file in the link's place instead of writing through it.
    EXPECT_FALSE(std::filesystem::is_symlink(Folder() / "USERS.ZRN"));
    EXPECT_EQ(OpenRegistry()->Names(), std::vector<std::string>{"Anna"});
}

TEST_F(DataFileTest, AppendLogWritesTheMagicOnceAndOnlyForASelectedUser) {
    auto file = ThreeUsers();
    EXPECT_FALSE(file->AppendLog(LogCode::Date, Data(1)));
    // A refused append must not leave an empty log or a lone magic behind.
    EXPECT_FALSE(std::filesystem::exists(file->LogPath()));

    EXPECT_TRUE(file->SelectUser("bruno"));
    // A failed selection leaves the earlier one standing, so the user is still 2 and the records
    // below go to Bruno.
    EXPECT_FALSE(file->SelectUser("nobody"));
    EXPECT_EQ(file->CurrentUser(), 2u);
    EXPECT_TRUE(file->AppendLog(LogCode::Date, std::vector<std::uint8_t>{'x', 'y'}));
    EXPECT_TRUE(file->AppendLog(LogCode::EndOfPlay, {}));
    file->SetLogging(false);
    EXPECT_FALSE(file->AppendLog(LogCode::Errors, Data(3)));

    // Two appends give one magic and two records, the second with size 0. The Errors record is
    // absent because logging was off.
    EXPECT_EQ(ReadBytes(file->LogPath()), LogImage({{2, 1, {'x', 'y'}}, {2, 0, {}}}));
}

TEST_F(DataFileTest, DeleteUserLogKeepsEveryOtherRecordInOrder) {
    auto file = ThreeUsers();
    ByteWriter w;
    w.Bytes(LogImage({{1, 1, {'a'}}, {2, 1, {'b'}}}));
    // A zero where a user id should be is stepped over as a single word, not read as a 12-byte
    // header; otherwise Carla's record after it would be misread. The rewritten log leaves the
    // word out.
    w.U32(0); // filler word
    PutLogRecord(w, {3, 4, {'c', 'c'}});
    PutLogRecord(w, {2, 6, {}});
    PutLogRecord(w, {1, 0, {}});
    WriteBytes(file->LogPath(), w.Take());

    EXPECT_TRUE(file->DeleteUserLog("BRUNO"));
    EXPECT_EQ(ReadBytes(file->LogPath()),
              LogImage({{1, 1, {'a'}}, {3, 4, {'c', 'c'}}, {1, 0, {}}}));
    EXPECT_EQ(test::FileNames(Folder()), (std::vector<std::string>{"USERS.DAT", "USERS.ZRN"}));
    EXPECT_FALSE(file->DeleteUserLog("nobody"));
}

// A missing log counts as success, since no record of the user remains. A file without the log's
// magic counts as failure and keeps its bytes, because its records cannot be told apart.
TEST_F(DataFileTest, DeleteUserLogLeavesAForeignOrMissingLogAlone) {
    auto file = ThreeUsers();
    EXPECT_TRUE(file->DeleteUserLog("Anna")); // no log: nothing of Anna's is left
    EXPECT_FALSE(std::filesystem::exists(file->LogPath()));

    const std::vector<std::uint8_t> foreign = {'N', 'O', 'P', 'E', 1, 0, 0, 0};
    WriteBytes(file->LogPath(), foreign);
    EXPECT_FALSE(file->DeleteUserLog("Anna"));
    EXPECT_EQ(ReadBytes(file->LogPath()), foreign);
}

TEST_F(DataFileTest, AFailedDeleteUserLogLeavesTheOldLogAndNoTemporaryFile) {
    auto file = ThreeUsers();
    std::vector<LogEntry> entries;
    // The ids run 1, 2, 3 in turn, so 14 of the 40 records are Anna's. The other 26 need 4 + 26 *
    // 16 = 420 bytes, far over the limit of 64 set below, and the rewrite cannot finish.
    for (std::uint32_t i = 0; i < 40; ++i)
        entries.push_back({1 + i % 3, 5, Data(static_cast<std::uint8_t>(i))});
    const auto log = LogImage(entries);
    WriteBytes(file->LogPath(), log);
    {
        test::FileSizeLimit limit(64);
        EXPECT_FALSE(file->DeleteUserLog("Anna"));
    }
    EXPECT_EQ(ReadBytes(file->LogPath()), log);
    EXPECT_EQ(test::FileNames(Folder()), (std::vector<std::string>{"USERS.DAT", "USERS.ZRN"}));
}

TEST_F(DataFileTest, DamagedLogsAreReadUpToTheLastWholeRecord) {
    auto file = ThreeUsers();
    ByteWriter w;
    w.Bytes(LogImage({{1, 1, {'a'}}, {2, 1, {'b'}}, {1, 2, {'c'}}}));
    w.U32(1);
    w.U32(5);
    // The data would start at byte 55, and 55 + 0xFFFFFFF0 wraps to 39 in 32 bits, which looks
    // like a place inside the file. The size has to be checked against the bytes left, not by such
    // a sum.
    w.U32(0xFFFFFFF0); // a size far past the end of the file
    w.Bytes(std::vector<std::uint8_t>{'z', 'z'});
    WriteBytes(file->LogPath(), w.Take());

    std::vector<std::string> seen;
    const auto result =
        file->ExportUserLog("anna", [&](std::uint32_t code, std::span<const std::uint8_t> data) {
            seen.push_back(std::to_string(code) + ":" + std::string(data.begin(), data.end()));
            return std::optional<std::string>(seen.back() + "\n");
        });
    EXPECT_EQ(result, ExportResult::Exported);
    EXPECT_EQ(seen, (std::vector<std::string>{"1:a", "2:c"}));
    EXPECT_EQ(test::ReadText(file->ExportPath()), "1:a\n2:c\n");

    // Deleting drops the damaged tail along with Bruno's records.
    EXPECT_TRUE(file->DeleteUserLog("Bruno"));
    EXPECT_EQ(ReadBytes(file->LogPath()), LogImage({{1, 1, {'a'}}, {1, 2, {'c'}}}));
}

TEST_F(DataFileTest, ExportWritesTheFormattersTextAsItIs) {
    auto file = ThreeUsers();
    file->SelectUser("Carla");
    // The percent sign shows that text from the formatter is written as plain bytes and never used
    // as a format string.
    file->AppendLog(LogCode::Date, std::vector<std::uint8_t>{'1', '%', 's'});
    file->AppendLog(LogCode::CarrierKind, Data(2));
    file->AppendLog(LogCode::Errors, Data(3));
    const auto formatter = [](std::uint32_t code,
                              std::span<const std::uint8_t> data) -> std::optional<std::string> {
        if (code == static_cast<std::uint32_t>(LogCode::CarrierKind))
            return std::nullopt; // nothing written for this one
        return std::string(reinterpret_cast<const char*>(data.data()), data.size()) + "|";
    };
    EXPECT_EQ(file->ExportUserLog("carla", formatter), ExportResult::Exported);
    EXPECT_EQ(test::ReadText(file->ExportPath()), std::string("1%s|\3\3\3\3|"));

    // The log exists but holds nothing of Anna's. The export file is still emptied, so Carla's
    // text from the export before cannot pass for Anna's.
    EXPECT_EQ(file->ExportUserLog("Anna", formatter), ExportResult::NoRecords);
    EXPECT_TRUE(std::filesystem::exists(file->ExportPath()));
    EXPECT_EQ(test::ReadText(file->ExportPath()), "");
}

TEST_F(DataFileTest, ExportWithoutLogOrUserWritesNothing) {
    auto file = ThreeUsers();
    const auto formatter = [](std::uint32_t, std::span<const std::uint8_t>) {
        return std::optional<std::string>("x");
    };
    // With no log at all the export file is not even created, unlike the case of a log without
    // records of the user. A name that is not registered is treated the same way below.
    EXPECT_EQ(file->ExportUserLog("Anna", formatter), ExportResult::NoRecords);
    EXPECT_FALSE(std::filesystem::exists(file->ExportPath()));
    file->SelectUser("Anna");
    file->AppendLog(LogCode::Date, Data(1));
    EXPECT_EQ(file->ExportUserLog("nobody", formatter), ExportResult::NoRecords);
    EXPECT_FALSE(std::filesystem::exists(file->ExportPath()));
}

TEST_F(DataFileTest, LookupProfileCopiesTheDataOfARegisteredName) {
    // The returned registry is dropped at once; LookupProfile is static and has to find the saved
    // file from the folder alone.
    ThreeUsers();
    std::vector<std::uint8_t> out(kL, 0);
    EXPECT_TRUE(TDataFile::LookupProfile(m_dir.Path(), "CARLA", out));
    EXPECT_EQ(out, Data(0xC3));
    // The marker bytes show that a failed lookup writes nothing, so a caller can fill the buffer
    // with defaults beforehand.
    std::vector<std::uint8_t> untouched(kL, 0x55);
    EXPECT_FALSE(TDataFile::LookupProfile(m_dir.Path(), "Nobody", untouched));
    EXPECT_EQ(untouched, Data(0x55));
}

} // namespace
} // namespace pelzo
