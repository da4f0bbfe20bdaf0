/*
 * Exercises the run-length codec, the archive writer and the archive reader against each other.
 * Archives are built in memory, either by TArchiveWriter or byte by byte through RawArchive when
 * the directory must be wrong, then written to a temporary folder and opened by bare file name.
 * Open loads the directory and returns the entry count; entries are then fetched by type and a
 * bookmark counted from that type's first entry. Damage to the header or directory yields no
 * entries at all, while damage to one entry yields null for that one alone.
 */
#include "base/ByteWriter.h"
#include "base/RunLength.h"
#include "base/TArchiveWriter.h"
#include "base/TJoinFile.h"

#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pelzo {
namespace {

using Bytes = std::vector<std::uint8_t>;

// A view made from a plain literal ends at the first zero byte, so text containing one needs an
// explicit length.
Bytes B(std::string_view text) {
    return Bytes(text.begin(), text.end());
}

// Null and an empty entry both come out as empty bytes; tests that must tell them apart check the
// pointer too.
Bytes Contents(const TJoinElement* e) {
    return e != nullptr ? Bytes(e->Bytes().begin(), e->Bytes().end()) : Bytes{};
}

// One archive with a packed directory of raw records, for damaged fixtures.
struct RawEntry {
    std::uint16_t type;
    std::uint32_t offset, size, packedSize;
};
// The count is written as given, even if it disagrees with the records passed in. Offsets are also
// written unchanged and count from the start of the file, so data begins at 32 + 32 * records.
Bytes RawArchive(std::uint32_t count, const std::vector<RawEntry>& entries, const Bytes& data) {
    ByteWriter w;
    // Fifteen characters and a zero byte fill 16 bytes; the four numbers after them complete the
    // 32-byte header.
    w.Bytes(B(std::string_view("Morvelian data.\0", 16)));
    w.U32(count);
    w.U32(1);
    w.U32(32);
    w.U32(count * 32);
    for (const RawEntry& e : entries) {
        w.U16(e.type);
        w.U16(0);
        w.U32(e.offset);
        w.U32(e.size);
        w.U32(e.packedSize);
        // These 16 bytes bring a record to 32: 2 + 2 + 4 + 4 + 4 + 16.
        w.Bytes(Bytes(16, 0));
    }
    w.Bytes(data);
    return w.Take();
}

TEST(RunLength, UnpacksChunks) {
    struct Case {
        const char* what;
        Bytes packed;
        std::uint32_t size;
        std::optional<Bytes> expected;
    };
    // A control byte above 128 repeats the next byte by its low seven bits, and one below 128
    // copies that many literal bytes. So 0x83 0x41 gives three 0x41, and 0x02 copies 0x42 0x43.
    // Ending early still succeeds, with zeros filling up to the size; a chunk that overruns the
    // size or the block gives nullopt.
    const std::vector<Case> cases = {
        {"run then literal",
         {0x83, 0x41, 0x02, 0x42, 0x43, 0x00},
         5,
         Bytes{0x41, 0x41, 0x41, 0x42, 0x43}},
        {"128 ends the data", {0x01, 0x07, 0x80, 0x01, 0x09}, 2, Bytes{0x07, 0x00}},
        {"block end stops", {0x82, 0x05}, 4, Bytes{0x05, 0x05, 0x00, 0x00}},
        {"size reached stops", {0x01, 0x01, 0xFF}, 1, Bytes{0x01}},
        {"run past size", {0x85, 0x01}, 4, std::nullopt},
        {"literal past size", {0x03, 1, 2, 3}, 2, std::nullopt},
        {"literal past block", {0x05, 1, 2}, 5, std::nullopt},
        {"run without its byte", {0x85}, 5, std::nullopt},
        {"empty block", {}, 3, Bytes{0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(UnpackRunLength(c.packed, c.size), c.expected);
    }
}

TEST(RunLength, PackingRoundTrips) {
    // A chunk holds at most 127 bytes, so lengths 127 and 128 sit on either side of the point
    // where a second chunk is needed.
    std::vector<Bytes> inputs = {{},           {7}, {1, 1}, {1, 1, 1}, Bytes(300, 9), Bytes(127, 4),
                                 Bytes(128, 4)};
    Bytes mixed;
    for (int i = 0; i < 1000; ++i) {
        // Seven bytes of 0xAA alternate with fourteen that differ from their neighbours, which
        // makes the packer switch between runs and literals.
        mixed.push_back(static_cast<std::uint8_t>((i / 7) % 3 == 0 ? 0xAA : i * 31));
    }
    inputs.push_back(mixed);
    Bytes noRuns;
    for (int i = 0; i < 400; ++i) {
        // The cast wraps after 255, yet neighbours still differ, so all 400 bytes must go out as
        // literals over several chunks.
        noRuns.push_back(static_cast<std::uint8_t>(i));
    }
    inputs.push_back(noRuns);
    for (const Bytes& input : inputs) {
        SCOPED_TRACE(::testing::Message() << "input of " << input.size() << " bytes");
        const Bytes packed = PackRunLength(input);
        EXPECT_EQ(UnpackRunLength(packed, static_cast<std::uint32_t>(input.size())), input);
    }
    // 300 equal bytes need three runs, 127 + 127 + 46, at two bytes each.
    EXPECT_LT(PackRunLength(Bytes(300, 9)).size(), 10u);
}

using ArchiveTest = test::TempFolders;

TEST_F(ArchiveTest, WriterGroupsTypesAndReaderFindsBookmarks) {
    for (const auto packing : {TArchiveWriter::Packing::Auto, TArchiveWriter::Packing::Never,
                               TArchiveWriter::Packing::Always}) {
        SCOPED_TRACE(::testing::Message() << "packing " << static_cast<int>(packing));
        TArchiveWriter writer(packing);
        writer.Add(2, 0, "palette", Bytes(48, 0x10));
        // Type 4 is added on both sides of type 7, but the writer gathers it at indexes 1 to 3.
        // Types keep the order of their first appearance, which puts 7 at index 4 and 5 at index
        // 5.
        writer.Add(4, 1, "pointer0", B("first"));
        writer.Add(7, 9, "other", B("seven"));
        writer.Add(4, 2, "pointer1", B("second"));
        writer.Add(4, 3, "fourteen chars", Bytes(200, 0));
        writer.Add(5, 4, "", {});
        const auto bytes = writer.Build();
        ASSERT_TRUE(bytes.has_value());
        WriteFile(m_shipped / "resource.bin", *bytes);

        TJoinFile archive("resource.bin");
        ASSERT_EQ(archive.Open(), 6);
        EXPECT_EQ(archive.Header().count, 6u);
        EXPECT_EQ(archive.Header().directorySize, 6u * 32);
        EXPECT_EQ(archive.FirstIndexOf(2), 0);
        EXPECT_EQ(archive.FirstIndexOf(4), 1);
        EXPECT_EQ(archive.FirstIndexOf(7), 4);
        EXPECT_EQ(archive.FirstIndexOf(3), -1);

        EXPECT_EQ(Contents(archive.GetEntry(4, 0)), B("first"));
        EXPECT_EQ(Contents(archive.GetEntry(4, 1)), B("second"));
        TJoinElement* third = archive.GetEntry(4, 2);
        ASSERT_NE(third, nullptr);
        EXPECT_EQ(Contents(third), Bytes(200, 0));
        EXPECT_EQ(third->Name(), "fourteen chars");
        EXPECT_EQ(third->id, 3);
        // A bookmark past a type's last entry reaches the next type's entry.
        EXPECT_EQ(Contents(archive.GetEntry(4, 3)), B("seven"));
        // Type 4 starts at index 1, so bookmark 5 means index 6, beyond the last of six entries.
        EXPECT_EQ(archive.GetEntry(4, 5), nullptr);
        EXPECT_EQ(archive.GetEntry(3, 0), nullptr);
        EXPECT_EQ(archive.GetEntry(4, -1), nullptr);
        // An entry of no bytes is still found, so null is left to mean missing or unreadable.
        TJoinElement* empty = archive.GetEntry(5, 0);
        ASSERT_NE(empty, nullptr);
        EXPECT_EQ(empty->Len(), 0);
        EXPECT_EQ(archive.ReadEntry(2, 0), Bytes(48, 0x10));
        EXPECT_EQ(archive.EntryAt(0)->Data(), nullptr); // ReadEntry released it
    }
}

TEST_F(ArchiveTest, TheOrderOfTheTypesExample) {
    TArchiveWriter writer;
    writer.Add(2, 0, "a", B("p"));
    for (std::uint16_t i = 0; i < 3; ++i) {
        writer.Add(4, i, "b", Bytes(1, static_cast<std::uint8_t>('0' + i)));
    }
    WriteFile(m_user / "t.bin", *writer.Build());
    auto archive = TJoinFile::Load("t.bin");
    ASSERT_NE(archive, nullptr);
    // Type 4 starts at index 1: bookmark 2 is index 3, the last entry, and bookmark 3 would be
    // index 4, past the end.
    EXPECT_EQ(archive->GetEntry(4, 2), archive->At(3));
    EXPECT_EQ(archive->GetEntry(4, 3), nullptr);
    EXPECT_EQ(archive->GetEntry(3, 0), nullptr);
}

TEST_F(ArchiveTest, LoadingTwiceReplacesTheBlockAndReleaseFreesIt) {
    TArchiveWriter writer;
    writer.Add(1, 0, "x", Bytes(64, 0x33));
    WriteFile(m_user / "t.bin", *writer.Build());
    TJoinFile archive("t.bin");
    ASSERT_EQ(archive.Open(), 1);
    const std::uint8_t* first = archive.GetData(1, 0);
    ASSERT_NE(first, nullptr);
    // Copied now because the next load replaces the block, after which the first pointer must not
    // be read.
    const Bytes firstCopy(first, first + 64);
    const std::uint8_t* second = archive.GetData(1, 0);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(Bytes(second, second + 64), firstCopy);
    EXPECT_EQ(archive.EntryAt(0)->Len(), 64);
    archive.ReleaseData(nullptr);
    archive.ReleaseData(second);
    EXPECT_EQ(archive.EntryAt(0)->Data(), nullptr);
}

TEST_F(ArchiveTest, EntriesComeFromTheFileTheDirectoryCameFrom) {
    TArchiveWriter shipped;
    shipped.Add(1, 0, "x", B("shipped"));
    WriteFile(m_shipped / "wave.bin", *shipped.Build());
    TJoinFile archive("wave.bin");
    ASSERT_EQ(archive.Open(), 1);
    TArchiveWriter user;
    user.Add(1, 0, "x", B("a much longer user entry"));
    // The user's copy appears after Open, so the reader must stay with the shipped file; using
    // this one with the directory already loaded would give wrong bytes.
    WriteFile(m_user / "wave.bin", *user.Build());
    EXPECT_EQ(Contents(archive.GetEntry(1, 0)), B("shipped"));
    ASSERT_EQ(archive.Open(), 1); // opening again finds the user's copy first
    EXPECT_EQ(Contents(archive.GetEntry(1, 0)), B("a much longer user entry"));
}

TEST_F(ArchiveTest, WriterRefusesNamesThatDoNotFit) {
    TArchiveWriter writer;
    // Fifteen characters are one too many; the fourteen-character name in the grouping test is
    // accepted.
    writer.Add(1, 0, "fifteen chars!!", B("x"));
    EXPECT_FALSE(writer.Build().has_value());
    EXPECT_FALSE(writer.WriteFile(m_user / "never.bin"));
    EXPECT_FALSE(std::filesystem::exists(m_user / "never.bin"));
}

TEST_F(ArchiveTest, UnusableArchivesHaveNoEntries) {
    TArchiveWriter writer;
    writer.Add(1, 0, "x", B("hello"));
    const Bytes good = *writer.Build();
    struct Case {
        const char* what;
        Bytes bytes;
    };
    std::vector<Case> cases;
    // Positions 0, 5, 10 and 15 include both ends of the 16-byte magic, and flipping a bit
    // guarantees a changed byte.
    for (std::size_t i = 0; i < 16; i += 5) {
        Bytes bad = good;
        bad[i] ^= 0x20;
        cases.push_back({"magic differs in one byte", bad});
    }
    cases.push_back({"empty file", {}});
    // 20 bytes end inside the 32-byte header; the 40 below leave only 8 bytes of the first record.
    cases.push_back({"header cut", Bytes(good.begin(), good.begin() + 20)});
    cases.push_back({"directory cut", Bytes(good.begin(), good.begin() + 40)});
    // This count times 32 doesn't fit in 32 bits, so the directory size in the header wraps to
    // 0xFFFFFFE0.
    cases.push_back({"count far beyond the file", RawArchive(0x7FFFFFFF, {{1, 64, 1, 0}}, B("x"))});
    cases.push_back({"no entries", RawArchive(0, {}, {})});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteFile(m_user / "bad.bin", c.bytes);
        TJoinFile archive("bad.bin");
        EXPECT_EQ(archive.Open(), 0);
        EXPECT_EQ(archive.GetEntry(1, 0), nullptr);
        EXPECT_EQ(TJoinFile::Load("bad.bin"), nullptr);
    }
    TJoinFile missing("missing.bin");
    EXPECT_EQ(missing.Open(), 0);
}

TEST_F(ArchiveTest, DamagedEntriesGiveNullAndLeaveTheOthers) {
    // Data starts after a header of 32 bytes and a directory of five records.
    const std::uint32_t data = 32 + 5 * 32;
    // 0x85 asks for five copies of 0x01, two more than the size of 3 its record declares. It
    // follows the four bytes of "good", hence the offset data + 4.
    const Bytes packedOverflow = {0x85, 0x01, 0x00};
    Bytes payload = B("good");
    payload.insert(payload.end(), packedOverflow.begin(), packedOverflow.end());
    const Bytes bytes = RawArchive(5,
                                   {
                                       {1, data, 4, 0},          // fine
                                       {1, data + 100, 4, 0},    // offset past the end
                                       {1, data, 9999, 0},       // size past the end
                                       {1, data + 4, 3, 3},      // unpacks past its size
                                       {1, data, 0x7FFFFFF0, 3}, // size no packed data can reach
                                   },
                                   payload);
    WriteFile(m_user / "damaged.bin", bytes);
    TJoinFile archive("damaged.bin");
    // The directory itself is intact, so all five entries count; the damage shows only when an
    // entry is loaded.
    ASSERT_EQ(archive.Open(), 5);
    EXPECT_EQ(Contents(archive.GetEntry(1, 0)), B("good"));
    for (int n = 1; n < 5; ++n) {
        SCOPED_TRACE(::testing::Message() << "entry " << n);
        EXPECT_EQ(archive.GetEntry(1, n), nullptr);
        EXPECT_EQ(archive.EntryAt(n)->Data(), nullptr);
    }
}

TEST_F(ArchiveTest, EveryTruncationOfARealArchiveIsSafe) {
    TArchiveWriter writer;
    writer.Add(3, 0, "icon", Bytes(90, 0xEE));
    writer.Add(3, 1, "text", B("The quick brown fox"));
    const Bytes good = *writer.Build();
    for (std::size_t len = 0; len < good.size(); ++len) {
        SCOPED_TRACE(::testing::Message() << "first " << len << " bytes");
        WriteFile(m_user / "cut.bin",
                  Bytes(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(len)));
        TJoinFile archive("cut.bin");
        const int count = archive.Open();
        // A cut inside the header or directory gives 0. Once both records are there the count is
        // 2, even with data missing.
        ASSERT_TRUE(count == 0 || count == 2);
        for (int n = 0; n < count; ++n) {
            const TJoinElement* e = archive.GetEntry(3, n);
            // The first entry may be whole or cut, depending on the length. If it is returned, it
            // must have its full declared size, never a shortened block.
            if (e != nullptr) {
                EXPECT_EQ(e->Len(), static_cast<std::int32_t>(e->size));
            }
        }
        // The last entry's data ends the file, so a cut file never has it whole.
        EXPECT_EQ(archive.GetEntry(3, 1), nullptr);
    }
}

} // namespace
} // namespace pelzo
