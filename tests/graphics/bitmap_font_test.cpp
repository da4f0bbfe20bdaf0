/*
 * Builds small font blocks in memory, loads them with TBitmapFont::FromBytes and checks the glyphs
 * and text widths that come out. The same blocks, cut short or with one byte changed, then have to
 * be refused. Valid blocks are shown to be recognised or loaded before the damaged ones are tried,
 * so a refusal can be put down to the damage. The byte positions used for this follow the layout
 * written by the builders in the support header, and have to change with it.
 */
#include "graphics/TBitmapFont.h"

#include "GraphicsTestSupport.h"

#include <gtest/gtest.h>

namespace pelzo {
namespace {

using test::FixedFontBytes;
using test::GlyphRows;
using test::ProportionalFontBytes;

// Ten columns force two bytes per row, so the tests reach pixels past the first byte. The second
// glyph's only pixel, column 9, is bit 6 of the second byte.
const std::vector<GlyphRows> kTwoGlyphs = {
    {{"#.........", "#########."}},
    {{"..........", ".........#"}},
};

TEST(BitmapFont, ReadsAFixedWidthFont) {
    const auto bytes = FixedFontBytes('a', 2, 10, kTwoGlyphs);
    auto font = TBitmapFont::FromBytes(bytes);
    ASSERT_TRUE(font);
    EXPECT_EQ(font->FontKind(), TBitmapFont::Kind::Fixed);
    EXPECT_EQ(font->FirstChar(), 'a');
    EXPECT_EQ(font->CharCount(), 2);
    EXPECT_EQ(font->Height(), 2);
    const auto a = font->GlyphFor('a');
    ASSERT_TRUE(a);
    EXPECT_EQ(a->width, 10);
    EXPECT_EQ(a->bytesPerRow, 2);
    EXPECT_TRUE(a->IsSet(0, 0)) << "bit 7 of the first byte is the leftmost pixel";
    EXPECT_FALSE(a->IsSet(1, 0));
    EXPECT_TRUE(a->IsSet(8, 1)) << "second byte of the row";
    EXPECT_FALSE(a->IsSet(9, 1));
    EXPECT_TRUE(font->GlyphFor('b')->IsSet(9, 1));
    // The font holds just 'a' and 'b'. 'c' is one past its end and '`' is one before its start, so
    // both edges of the range are tried.
    EXPECT_FALSE(font->GlyphFor('c'));
    EXPECT_FALSE(font->GlyphFor('`'));
}

// Each glyph has its own width: 9 columns need a second byte per row, while the glyph with empty
// rows is stored as a width byte of 0 and nothing more. It still counts as present, with width 0.
TEST(BitmapFont, ReadsAProportionalFont) {
    const auto bytes =
        ProportionalFontBytes(65, 2, {{{"#.", ".#"}}, {{"#########", "........#"}}, {{"", ""}}});
    auto font = TBitmapFont::FromBytes(bytes);
    ASSERT_TRUE(font);
    EXPECT_EQ(font->FontKind(), TBitmapFont::Kind::Proportional);
    EXPECT_EQ(font->GlyphFor('A')->width, 2);
    EXPECT_EQ(font->GlyphFor('B')->width, 9);
    EXPECT_EQ(font->GlyphFor('B')->bytesPerRow, 2);
    EXPECT_TRUE(font->GlyphFor('B')->IsSet(8, 1));
    EXPECT_TRUE(font->GlyphFor('A')->IsSet(1, 1));
    EXPECT_EQ(font->GlyphFor('C')->width, 0);
}

TEST(BitmapFont, WidthCountsOnlyCharactersPresent) {
    auto fixed = TBitmapFont::FromBytes(FixedFontBytes('a', 2, 10, kTwoGlyphs));
    auto proportional =
        TBitmapFont::FromBytes(ProportionalFontBytes('A', 1, {{{"###"}}, {{"#####"}}}));
    ASSERT_TRUE(fixed && proportional);
    struct Case {
        const TBitmapFont* font;
        std::string_view text;
        int width;
    };
    // Characters without a glyph add nothing: "a?b\xff" is 10 + 10, and "BxBA" is 5 + 5 + 3 = 13.
    // The byte \xff also covers a value that is negative where char is signed.
    const Case cases[] = {
        {fixed.get(), "", 0},          {fixed.get(), "ab", 20},
        {fixed.get(), "a?b\xff", 20},  {proportional.get(), "", 0},
        {proportional.get(), "AB", 8}, {proportional.get(), "BxBA", 13},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.font->TextWidth(c.text), c.width) << "text \"" << c.text << "\"";
    }
}

TEST(BitmapFont, EveryTruncationOfAValidBlockIsRefused) {
    const std::vector<std::vector<std::uint8_t>> fonts = {
        FixedFontBytes('a', 2, 10, kTwoGlyphs),
        ProportionalFontBytes('A', 3, {{{"#..", ".#.", "..#"}}, {{"##########", "#", "#"}}}),
    };
    for (const auto& bytes : fonts) {
        ASSERT_TRUE(TBitmapFont::FromBytes(bytes));
        // Tries each shorter length from 0 to one byte less than the whole. The fixed block is a
        // 14-byte header plus 2 glyphs of 2 rows of 2 bytes, 22 bytes, so 21 already has to fail.
        for (std::size_t size = 0; size < bytes.size(); ++size) {
            EXPECT_FALSE(TBitmapFont::FromBytes(std::span(bytes).first(size)))
                << "truncated to " << size << " of " << bytes.size();
        }
    }
}

TEST(BitmapFont, MalformedHeadersAndOffsetsAreRefused) {
    const auto fixed = FixedFontBytes('a', 2, 10, kTwoGlyphs);
    const auto proportional = ProportionalFontBytes('A', 1, {{{"###"}}, {{"#####"}}});
    ASSERT_TRUE(TBitmapFont::HasMagic(fixed));
    ASSERT_TRUE(TBitmapFont::FromBytes(proportional));

    struct Case {
        const char* what;
        const std::vector<std::uint8_t>& original;
        std::size_t offset;
        std::uint8_t value;
    };
    // In the fixed block byte 6 is the kind, 8 the low byte of the glyph count and 12 the bytes
    // per row. The proportional block has a 12-byte header, then two-byte offsets at 12 and 14, so
    // the first body starts at 16 with its width. A width of 200 would need 25 bytes for the row,
    // and only 3 follow.
    const Case cases[] = {
        {"wrong magic", fixed, 0, 0xB5},
        {"unknown kind", fixed, 6, 2},
        {"one byte per row cannot hold ten columns", fixed, 12, 1},
        {"three glyphs announced, two present", fixed, 8, 3},
        {"second glyph's offset past the end", proportional, 14, 0xFF},
        {"first glyph claims 200 columns", proportional, 16, 200},
    };
    for (const Case& c : cases) {
        // Works on a copy, so each case has exactly one changed byte.
        std::vector<std::uint8_t> bytes = c.original;
        bytes.at(c.offset) = c.value;
        EXPECT_FALSE(TBitmapFont::FromBytes(bytes)) << c.what;
    }
    // The bytes differ from the stored B4 F7 only in the first one. Input too short to hold both
    // bytes must be answered with false as well.
    EXPECT_FALSE(TBitmapFont::HasMagic(std::vector<std::uint8_t>{0xB5, 0xF7}));
    EXPECT_FALSE(TBitmapFont::HasMagic({}));
}

} // namespace
} // namespace pelzo
