// What a start finds after a save was cut off: the results log's torn end
// and the temporary files of replacements that never finished.

#include "users/InterruptedSaves.h"

#include "base/AtomicWrite.h"
#include "base/ByteWriter.h"
#include "tests/users/UsersTestSupport.h"
#include "users/TDataFile.h"
#include "users/TResultsLogFile.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace pelzo {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// A log of two whole records of user 1.
Bytes WholeLog() {
    ByteWriter w;
    w.Bytes(Bytes{'D', 'A', 'T', 0x1a});
    for (std::uint8_t value : {std::uint8_t{'a'}, std::uint8_t{'b'}}) {
        w.U32(1);
        w.U32(6);
        w.U32(2);
        w.Bytes(Bytes{value, value});
    }
    return w.Take();
}

Bytes Join(Bytes head, const Bytes& tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

TEST(InterruptedSaves, ARecordCutOffWhileAppendingIsTakenOffTheLogsEnd) {
    const Bytes whole = WholeLog();
    const struct {
        const char* name;
        Bytes file;
        Bytes expected;
    } cases[] = {
        {"whole log", whole, whole},
        {"filler word", Join(whole, {0, 0, 0, 0}), Join(whole, {0, 0, 0, 0})},
        {"part of a user id", Join(whole, {1, 0}), whole},
        {"header without its size", Join(whole, {1, 0, 0, 0, 6, 0, 0, 0}), whole},
        {"data cut short", Join(whole, {1, 0, 0, 0, 6, 0, 0, 0, 9, 0, 0, 0, 'x', 'y'}), whole},
        {"magic cut short", {'D', 'A'}, {}},
        {"foreign file", {'Z', 'R', 'N', 0x1a, 1, 2, 3}, {'Z', 'R', 'N', 0x1a, 1, 2, 3}},
        {"foreign short file", {'Q'}, {'Q'}},
    };
    for (const auto& c : cases) {
        test::TempFolder folder;
        TResultsLogFile log(folder.Path());
        test::WriteBytes(log.LogPath(), c.file);
        EXPECT_EQ(log.CutTornTail(), c.file != c.expected) << c.name;
        EXPECT_EQ(test::ReadBytes(log.LogPath()), c.expected) << c.name;
    }
}

// After the cut, the next record lands where readers look for it.
TEST(InterruptedSaves, TheRecordAfterACutIsReadBack) {
    test::TempFolder folder;
    TResultsLogFile log(folder.Path());
    test::WriteBytes(log.LogPath(), Join(WholeLog(), {1, 0, 0, 0, 6, 0}));
    ASSERT_TRUE(log.CutTornTail());
    ASSERT_TRUE(log.Append(1, LogCode::Errors, Bytes{'c', 'c'}));

    std::vector<std::string> seen;
    EXPECT_EQ(log.ExportUser(1,
                             [&seen](std::uint32_t, std::span<const std::uint8_t> data) {
                                 seen.emplace_back(data.begin(), data.end());
                                 return std::optional<std::string>();
                             }),
              ExportResult::Exported);
    EXPECT_EQ(seen, (std::vector<std::string>{"aa", "bb", "cc"}));
}

TEST(InterruptedSaves, TheTidySweepsTheUserFolderItsFoldersAndTheDataFolder) {
    test::TempFolder root;
    const fs::path user = root.Path() / "user";
    const fs::path data = root.Path() / "data";
    const std::vector<fs::path> stale = {
        user / ".config.ini.aB3dE5",          user / "tipo1" / ".mela.ese.Zz9Yy8",
        user / "liste" / ".prova.lst.000111", data / ".Anna.txt.XyZ123",
        data / "DATA" / ".USERS.ZRN.k2L3m4",  data / "DATA" / ".lastprof.dat.Q0q0Q0",
    };
    const std::vector<fs::path> kept = {
        user / "tipo1" / "mela.ese",
        user / "tipo1" / "img" / ".deeper.png.AAAAAA", // no save goes this deep
        data / "DATA" / "USERS.ZRN",
        data / "DATA" / ".USERS.ZRN.short",
        data / "DATA" / ".USERS.ZRN.k9L8m7", // another pelzo's save under way
    };
    for (const auto& path : stale) {
        fs::create_directories(path.parent_path());
        test::WriteText(path, "left by a kill");
        test::SetFileAge(path, kStaleTemporaryAge + std::chrono::minutes(1));
    }
    for (const auto& path : kept) {
        fs::create_directories(path.parent_path());
        test::WriteText(path, "kept");
    }
    test::WriteBytes(data / "DATA" / "USERS.DAT", Join(WholeLog(), {7}));

    const TidyReport report = TidyInterruptedSaves(user, data);
    EXPECT_EQ(report.temporaryFilesRemoved, stale.size());
    EXPECT_TRUE(report.logTailCut);
    for (const auto& path : stale) {
        EXPECT_FALSE(fs::exists(path)) << path;
    }
    for (const auto& path : kept) {
        EXPECT_EQ(test::ReadText(path), "kept") << path;
    }
    EXPECT_EQ(test::ReadBytes(data / "DATA" / "USERS.DAT"), WholeLog());

    // The data folder inside the user folder (the usual case) is swept once.
    fs::create_directories(user / "DATA");
    test::WriteText(user / "DATA" / ".USERS.DAT.abcdef", "");
    test::SetFileAge(user / "DATA" / ".USERS.DAT.abcdef", std::chrono::days(1));
    EXPECT_EQ(TidyInterruptedSaves(user, user).temporaryFilesRemoved, 1u);
}

} // namespace
} // namespace pelzo
