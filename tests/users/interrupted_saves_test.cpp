// What a start finds after a save was cut off: the results log's torn end
// and the temporary files of replacements that never finished.

#include "users/InterruptedSaves.h"

#include "base/AtomicWrite.h"
#include "base/ByteWriter.h"
#include "base/FileLock.h"
#include "tests/users/UsersTestSupport.h"
#include "users/TDataFile.h"
#include "users/TResultsLogFile.h"

#include <gtest/gtest.h>

#include <fcntl.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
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

Bytes Record(std::uint32_t userId, const Bytes& data) {
    ByteWriter w;
    w.U32(userId);
    w.U32(static_cast<std::uint32_t>(LogCode::Errors));
    w.U32(static_cast<std::uint32_t>(data.size()));
    w.Bytes(data);
    return w.Take();
}

void WriteTo(const LockedFile& file, const Bytes& bytes) {
    ASSERT_TRUE(WriteAll(file.Get(), std::as_bytes(std::span(bytes))));
}

// Runs `other` in a second thread while this one holds the log's lock, as
// another pelzo does while it appends, and lets it go after `whileHeld`.
void WithLogLocked(const fs::path& log, const std::function<void()>& other,
                   const std::function<void(const LockedFile&)>& whileHeld) {
    std::thread thread;
    {
        const LockedFile held = LockedFile::Open(log, O_WRONLY | O_APPEND);
        ASSERT_TRUE(held.IsOpen());
        thread = std::thread(other);
        // Room for the other thread to reach the lock and wait there; without
        // the lock it would act on the log now.
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        whileHeld(held);
    }
    thread.join();
}

// Another pelzo is half-way through appending user 2's record when this one
// cuts, rewrites or appends: the record ends up whole and nothing else is lost.
TEST(InterruptedSaves, AnAppendUnderWayInAnotherProcessIsWaitedFor) {
    const Bytes theirs = Record(2, Bytes{'z', 'z', 'z', 'z'});
    const Bytes firstHalf(theirs.begin(), theirs.begin() + 7);
    const Bytes secondHalf(theirs.begin() + 7, theirs.end());
    const Bytes magic{'D', 'A', 'T', 0x1a};
    const struct {
        const char* name;
        std::function<void(TResultsLogFile&)> act;
        Bytes expected;
    } cases[] = {
        {"start-up cut", [](TResultsLogFile& log) { EXPECT_FALSE(log.CutTornTail()); },
         Join(WholeLog(), theirs)},
        {"deleting another child", [](TResultsLogFile& log) { EXPECT_TRUE(log.DeleteUser(1)); },
         Join(magic, theirs)},
        {"an append of our own",
         [](TResultsLogFile& log) { EXPECT_TRUE(log.Append(1, LogCode::Errors, Bytes{'c'})); },
         Join(Join(WholeLog(), theirs), Record(1, Bytes{'c'}))},
    };
    for (const auto& c : cases) {
        test::TempFolder folder;
        TResultsLogFile log(folder.Path());
        test::WriteBytes(log.LogPath(), WholeLog());
        WithLogLocked(
            log.LogPath(), [&] { c.act(log); },
            [&](const LockedFile& held) {
                WriteTo(held, firstHalf);
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
                WriteTo(held, secondHalf);
            });
        EXPECT_EQ(test::ReadBytes(log.LogPath()), c.expected) << c.name;
    }
}

// A record that waited while another pelzo renamed a rewritten log over the
// old one goes to the new log, not to the old file no name leads to.
TEST(InterruptedSaves, AnAppendThatWaitedForARewriteLandsInTheNewLog) {
    test::TempFolder folder;
    TResultsLogFile log(folder.Path());
    test::WriteBytes(log.LogPath(), Join(WholeLog(), Record(2, Bytes{'z'})));
    WithLogLocked(
        log.LogPath(), [&] { EXPECT_TRUE(log.Append(1, LogCode::Errors, Bytes{'c'})); },
        [&](const LockedFile&) { ASSERT_TRUE(ReplaceFileAtomically(log.LogPath(), WholeLog())); });
    EXPECT_EQ(test::ReadBytes(log.LogPath()), Join(WholeLog(), Record(1, Bytes{'c'})));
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
