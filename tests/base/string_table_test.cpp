/*
 * Checks the binary string table from both sides: TableBytes writes the stored layout by hand, and
 * TStringTable must read it back, answer lookups by group and index, and refuse damaged input with
 * a null pointer. The in-memory tests go through FromBytes. The last test goes through a file and
 * the table installed for the whole process, which it has to clear again so that no later test
 * sees it.
 */
#include "base/ByteWriter.h"
#include "base/TStringTable.h"

#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace pelzo {
namespace {

using Bytes = std::vector<std::uint8_t>;

// A table in the stored layout, from (key, text) pairs in the given order.
Bytes TableBytes(const std::vector<std::pair<std::uint32_t, std::string>>& texts) {
    ByteWriter w;
    w.U32(static_cast<std::uint32_t>(texts.size()));
    // Offsets count from the start of the table, so the first text follows the count word and the
    // 8-byte index entries: with two texts it starts at 4 + 16 = 20.
    std::uint32_t offset = 4 + 8 * static_cast<std::uint32_t>(texts.size());
    for (const auto& [key, text] : texts) {
        w.U32(key);
        w.U32(offset);
        offset += static_cast<std::uint32_t>(text.size() + 1);
    }
    for (const auto& [key, text] : texts) {
        w.Bytes(Bytes(text.begin(), text.end()));
        w.U8(0);
    }
    return w.Take();
}

// Packs the group into the high 16 bits and the index into the low ones, so K(1, 2) is 65538.
constexpr std::uint32_t K(std::uint32_t g, std::uint32_t i) {
    return g * 65536 + i;
}

TEST(StringTable, FindsExactlyTheKeysItHolds) {
    const auto one = TStringTable::FromBytes(TableBytes({{K(1, 2), "only"}}));
    ASSERT_NE(one, nullptr);
    EXPECT_STREQ(one->GetText(1, 2), "only");
    EXPECT_STREQ(one->GetText(1, 1), "");
    EXPECT_STREQ(one->GetText(2, 1), "");
    EXPECT_STREQ(one->GetText(0, 0), "");

    // Keys must ascend as unsigned numbers: K(0x8000, 1) has its top bit set and would sort first
    // in a signed comparison. The lookup of 4.65535 asks for the key just below K(5, 0).
    const auto table = TStringTable::FromBytes(TableBytes({{K(0, 1), "zero one"},
                                                           {K(0, 3), ""},
                                                           {K(5, 0), "Caff\xE8"},
                                                           {K(0x8000, 1), "high"},
                                                           {K(0xFFFF, 0xFFFF), "top"}}));
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->Count(), 5u);
    struct Case {
        int group, index;
        const char* expected;
    };
    for (const Case& c : std::vector<Case>{{0, 1, "zero one"},
                                           {0, 2, ""}, // between two keys
                                           {0, 3, ""},
                                           {5, 0, "Caff\xE8"},
                                           {0x8000, 1, "high"},
                                           {0x8000, 0, ""},
                                           {0xFFFF, 0xFFFF, "top"},
                                           {4, 65535, ""}}) {
        EXPECT_STREQ(table->GetText(c.group, c.index), c.expected)
            << "text " << c.group << "." << c.index;
    }
}

TEST(StringTable, MalformedTablesAreRefused) {
    const Bytes good = TableBytes({{K(1, 0), "a"}, {K(1, 1), "b"}});
    ASSERT_NE(TStringTable::FromBytes(good), nullptr);
    // Patches a fresh copy of the good table, so each case has a single fault. In the 24 good
    // bytes the count is at 0, the first key at 4, its offset at 8, and the texts start at 20. A
    // count of 3 would need 28 bytes for the index alone.
    auto withWord = [&](std::size_t at, std::uint32_t v) {
        ByteWriter b;
        b.Bytes(good);
        b.PatchU32(at, v);
        return b.Take();
    };
    struct Case {
        const char* what;
        Bytes bytes;
    };
    const std::vector<Case> cases = {
        {"empty", {}},
        {"count cut", {1, 0}},
        {"count beyond the index", withWord(0, 3)},
        {"huge count", withWord(0, 0xFFFFFFFF)},
        {"offset past the end", withWord(8, static_cast<std::uint32_t>(good.size()))},
        {"offset into the index", withWord(8, 4)},
        {"keys out of order", withWord(4, K(2, 0))},
        {"index cut", Bytes(good.begin(), good.begin() + 12)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TStringTable::FromBytes(c.bytes), nullptr) << c.what;
    }
}

TEST(StringTable, LastTextWithoutItsZeroStaysInside) {
    Bytes bytes = TableBytes({{K(0, 0), "end"}});
    // Drops the only terminating zero, leaving 15 bytes; the table must still load and give a
    // properly ended C string.
    bytes.pop_back();
    const auto table = TStringTable::FromBytes(bytes);
    ASSERT_NE(table, nullptr);
    EXPECT_STREQ(table->GetText(0, 0), "end");
}

using StringTableFile = test::TempFolders;

TEST_F(StringTableFile, LoadsFromAFileAndServesTheProcess) {
    WriteFile(m_shipped / "en" / "pelzo.str", TableBytes({{K(3, 5), "from file"}}));
    EXPECT_EQ(TStringTable::FromFile("en\\missing.str"), nullptr);
    auto table = TStringTable::FromFile("en\\pelzo.str");
    ASSERT_NE(table, nullptr);
    // With no table installed, a lookup gives an empty text instead of failing.
    SetStringTable(nullptr);
    EXPECT_STREQ(GetText(3, 5), "");
    SetStringTable(std::move(table));
    EXPECT_STREQ(GetText(3, 5), "from file");
    EXPECT_STREQ(GetText(3, 6), "");
    SetStringTable(nullptr);
    EXPECT_EQ(StringTable(), nullptr);
}

} // namespace
} // namespace pelzo
