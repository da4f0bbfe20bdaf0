// The build tools' rules: string sources, manifests, picture keys and the
// bitmap-font builder.

#include "base/SdlHandles.h"
#include "base/TStringTable.h"
#include "graphics/TBitmapFont.h"
#include "tests/support/BuiltProgram.h"
#include "tools/TArchiveManifest.h"
#include "tools/TBitmapFontBuilder.h"
#include "tools/TPictureConverter.h"
#include "tools/TStringTableCompiler.h"

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <string>
#include <utility>

namespace pelzo {
namespace {

using Compiler = TStringTableCompiler;

struct FaultCase {
    const char* input;
    const char* expected; // part of the first message
};

// Runs each case through parse and checks its first message.
template <typename Parse>
void ExpectFirstErrors(std::initializer_list<FaultCase> cases, Parse parse) {
    // The ASSERT below returns from this helper only: a case without errors ends the loop and
    // leaves the later cases unchecked, but the calling test goes on.
    for (const auto& c : cases) {
        const auto errors = parse(c.input).errors;
        ASSERT_FALSE(errors.empty()) << c.input;
        EXPECT_NE(errors.front().find(c.expected), std::string::npos)
            << c.input << " -> " << errors.front();
    }
}

TEST(StringSource, CompiledTableIsReadByTheProgramsReader) {
    // Group 0x8000 must sort after group 2 (unsigned keys); accented letters
    // become single ISO 8859-1 bytes; escapes keep edge blanks.
    const auto source = Compiler::Parse(
        "# comment\n\n32768.1 = last\n2.1 = Perché\n0.3 = ~S~ì\n3.1 = a\\\\b\\s\n", "it.txt");
    // The message is streamed only when the check fails, so front() is not called on an empty
    // list.
    ASSERT_TRUE(source.errors.empty()) << source.errors.front();
    // The table goes from encoder to reader in memory, which tests the byte format without a file
    // in between.
    const auto bytes = Compiler::Encode(source.texts);
    const auto table = TStringTable::FromBytes(bytes);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->Count(), 4u);
    // The two UTF-8 bytes C3 A9 of the accented e must arrive as the single byte E9.
    EXPECT_STREQ(table->GetText(2, 1), "Perch\xE9");
    EXPECT_STREQ(table->GetText(0, 3), "~S~\xEC");
    EXPECT_STREQ(table->GetText(32768, 1), "last");
    // After C++ unescaping the source line reads a\\b\s. The doubled backslash becomes one and \s
    // becomes a blank, which stays at the end of the text.
    EXPECT_STREQ(table->GetText(3, 1), "a\\b ");
    // An id that is not in the table gives an empty string, not null.
    EXPECT_STREQ(table->GetText(2, 2), "");
}

// Each expected text starts with source name and line number. For a repeated id that is the line
// of the second definition. U+0085 is refused although its value would fit in one byte, so fitting
// is not enough.
TEST(StringSource, FaultsAreReportedWithTheirLine) {
    ExpectFirstErrors(
        {
            {"1.1 = a\n1.1 = b\n", "src:2: text 1.1 is defined twice"},
            {"1.1 = \xE2\x82\xAC\n",
             "src:1: text 1.1 has a character"},                     // euro sign: not in ISO 8859-1
            {"1.1 = \xC2\x85\n", "src:1: text 1.1 has a character"}, // a C1 control
            {"1.1 = \xC0\x80\n", "src:1: text 1.1 has a character"}, // overlong zero byte
            {"1.1 = caf\xC3\n", "src:1: text 1.1 has a character"},  // cut sequence
            {"1.1 text\n", "src:1: expected"},
            {"70000.1 = x\n", "src:1: the id"},
            {"1 = x\n", "src:1: the id"},
            {"1.1 = a\\q\n", "src:1: unknown escape"},
        },
        [](const char* text) { return Compiler::Parse(text, "src"); });
}

TEST(StringSource, CompareFindsMissingIdsAndDifferentFileNames) {
    const auto it =
        Compiler::Parse("3.9 = tipo\n3.10 = .ese\n4.1 = Esci\n5.1 = solo\n", "it").texts;
    const auto en = Compiler::Parse("3.9 = tipo\n3.10 = .exe\n4.1 = Quit\n", "en").texts;
    // Only the two listed ids must have equal texts. 3.9 matches, 3.10 differs (.ese against
    // .exe), and 4.1 may differ because it is not listed. With 5.1 missing from the second file
    // that makes two problems, the missing id first.
    const auto problems = Compiler::Compare(
        it, "it", en, "en", {*Compiler::ParseId("3.9"), *Compiler::ParseId("3.10")});
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_NE(problems[0].find("5.1 is in it but not in en"), std::string::npos);
    EXPECT_NE(problems[1].find("3.10"), std::string::npos);
    // A table compared with itself has no missing ids and no differing texts, so the list must be
    // empty.
    EXPECT_TRUE(Compiler::Compare(en, "en", en, "en", {*Compiler::ParseId("3.9")}).empty());
}

TEST(Manifest, SortsByTypeAndRefusesGapsDuplicatesAndLongNames) {
    // The expected order is (2,0), (4,0), (4,1): by type first, then by position, whatever the
    // order of the lines.
    const auto good =
        TArchiveManifest::Parse("4 1 b b.bmp\n# note\n2 0 pal p.pal\n4 0 a a.bmp\n", "m");
    ASSERT_TRUE(good.errors.empty());
    ASSERT_EQ(good.entries.size(), 3u);
    EXPECT_EQ(good.entries[0].type, 2);
    EXPECT_EQ(good.entries[1].source, "a.bmp");
    EXPECT_EQ(good.entries[2].position, 1);

    ExpectFirstErrors(
        {
            {"4 0 a a\n4 2 c c\n", "m:2: type 4 has no entry at position 1"},
            {"6 1 a a\n", "no entry at position 0"},
            {"4 0 a a\n4 0 b b\n", "m:2: entry (4,0) is listed twice"},
            {"4 0 fifteen_chars_x a\n", "longer than 14"},
            {"4 0 a\n", "expected"},
            {"4 x a a\n", "numbers"},
        },
        [](const char* text) { return TArchiveManifest::Parse(text, "m"); });
}

// A 10 x 4 RGBA picture: transparent except a block of figure pixels.
SurfacePtr MakeRgba(SDL_Color figure, Uint8 edgeAlpha = 255) {
    SurfacePtr s{SDL_CreateRGBSurfaceWithFormat(0, 10, 4, 32, SDL_PIXELFORMAT_RGBA32)};
    SDL_FillRect(s.get(), nullptr, SDL_MapRGBA(s->format, 0, 0, 0, 0));
    // Columns 2 to 6 of rows 1 and 2; the edge below adds column 7 on the same rows. With the
    // default edgeAlpha the edge is as opaque as the block, which makes the figure six columns
    // wide.
    SDL_Rect block{2, 1, 5, 2};
    // SDL_FillRect stores the pixel value without blending, so the alpha given here is the alpha
    // the converter later reads.
    SDL_FillRect(s.get(), &block, SDL_MapRGBA(s->format, figure.r, figure.g, figure.b, 255));
    SDL_Rect edge{7, 1, 1, 2};
    SDL_FillRect(s.get(), &edge, SDL_MapRGBA(s->format, figure.r, figure.g, figure.b, edgeAlpha));
    return s;
}

// For 8-bit surfaces only, one byte per pixel. Rows are pitch bytes apart, which can be more than
// the width, so y * w would read the wrong pixel.
std::uint8_t IndexAt(const SDL_Surface& s, int x, int y) {
    return static_cast<const std::uint8_t*>(s.pixels)[y * s.pitch + x];
}

TEST(PictureConverter, EightBitCornerKeyPadsWidthAndKeepsTheFigureOffTheKey) {
    // The figure is exactly the key colour: it must not become transparent.
    auto source = MakeRgba(SDL_Color{255, 0, 255, 255}, 40);
    TPictureConverter::Options options;
    options.depth = 8;
    // Width 10 is rounded up to the next multiple of 8, which is 16, so columns 10 to 15 are
    // padding.
    options.widthMultiple = 8;
    const auto result = TPictureConverter::Convert(*source, options);
    ASSERT_NE(result.surface, nullptr) << result.error;
    const auto& out = *result.surface;
    EXPECT_EQ(out.w, 16);
    EXPECT_EQ(out.format->BitsPerPixel, 8);
    // The top left pixel is transparent in the source, so its index is the one that stands for
    // transparency in the result.
    const auto corner = IndexAt(out, 0, 0);
    EXPECT_EQ(IndexAt(out, 15, 3), corner); // padding is transparent
    EXPECT_EQ(IndexAt(out, 7, 1), corner);  // faint edge (alpha 40) is transparent
    EXPECT_NE(IndexAt(out, 3, 1), corner);
    // Two palette slots can hold the same colour, so different indexes do not prove that the
    // figure is off the key. The colours have to differ too.
    const auto figure = out.format->palette->colors[IndexAt(out, 3, 1)];
    const auto key = out.format->palette->colors[corner];
    EXPECT_FALSE(figure.r == key.r && figure.g == key.g && figure.b == key.b);
}

TEST(PictureConverter, TrimCutsToTheFigureWithItsMarginAndKeepsTheKeyedCorner) {
    // The figure covers columns 2..6 of rows 1..2; the faint edge at column 7
    // is below the threshold and not part of it.
    struct Case {
        int margin;
        int w, h;
    };
    // The figure is 5 x 2. A margin of 1 adds one pixel on each side and gives 7 x 4. A margin of
    // 5 would reach past the picture, so it stops at the full 10 x 4.
    for (const Case c : {Case{0, 5, 2}, Case{1, 7, 4}, Case{5, 10, 4}}) {
        SCOPED_TRACE(c.margin);
        auto source = MakeRgba(SDL_Color{10, 200, 30, 255}, 40);
        TPictureConverter::Options options;
        options.trimMargin = c.margin;
        // With no margin the cut begins on a figure pixel, which leaves no transparent corner to
        // take a key from. From margin 1 on, the corner lies outside the figure.
        options.key = c.margin == 0 ? TPictureConverter::Key::None : TPictureConverter::Key::Corner;
        const auto result = TPictureConverter::Convert(*source, options);
        ASSERT_NE(result.surface, nullptr) << result.error;
        EXPECT_EQ(result.surface->w, c.w);
        EXPECT_EQ(result.surface->h, c.h);
    }
    TPictureConverter::Options negative;
    // A negative margin is refused with a null surface instead of being read as 0.
    negative.trimMargin = -1;
    EXPECT_EQ(TPictureConverter::Convert(*MakeRgba(SDL_Color{10, 200, 30, 255}), negative).surface,
              nullptr);
}

TEST(PictureConverter, IndexKeyAndQuantisedPicturesNeverUseTheKeySlot) {
    // 400 distinct colours force the palette reduction.
    SurfacePtr source{SDL_CreateRGBSurfaceWithFormat(0, 20, 21, 32, SDL_PIXELFORMAT_RGBA32)};
    for (int y = 0; y < 21; ++y)
        for (int x = 0; x < 20; ++x) {
            SDL_Rect px{x, y, 1, 1};
            // Rows 0 to 19 hold 20 x 20 opaque colours, more than a 256-entry palette can take;
            // row 20 is fully transparent.
            const bool hole = y == 20;
            SDL_FillRect(source.get(), &px,
                         SDL_MapRGBA(source->format, static_cast<Uint8>(x * 12),
                                     static_cast<Uint8>(y * 12), 100, hole ? 0 : 255));
        }
    TPictureConverter::Options options;
    options.depth = 8;
    options.key = TPictureConverter::Key::Index;
    options.keyIndex = 24;
    const auto result = TPictureConverter::Convert(*source, options);
    ASSERT_NE(result.surface, nullptr) << result.error;
    const auto& out = *result.surface;
    // The comparison works both ways: each pixel of row 20 must have index 24, and no opaque pixel
    // may have it, even after its colour was merged with a near one.
    for (int y = 0; y < 21; ++y)
        for (int x = 0; x < 20; ++x)
            EXPECT_EQ(IndexAt(out, x, y) == 24, y == 20) << x << "," << y;
    EXPECT_EQ(out.format->palette->colors[24].r, 255);
    EXPECT_EQ(out.format->palette->colors[24].b, 255);
}

TEST(PictureConverter, RefusesAPictureWhoseCornerIsNotTransparentAndBadOptions) {
    SurfacePtr opaque{SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32)};
    SDL_FillRect(opaque.get(), nullptr, SDL_MapRGBA(opaque->format, 10, 20, 30, 255));
    TPictureConverter::Options corner;
    // The default options take the key from the corner, and here the corner is opaque, so there is
    // nothing to use as transparent.
    EXPECT_EQ(TPictureConverter::Convert(*opaque, corner).surface, nullptr);
    // Only the key is changed, so the depth stays at its default of 24 bits. Such a picture has no
    // palette slot to name as key, and the request is refused.
    TPictureConverter::Options indexIn24;
    indexIn24.key = TPictureConverter::Key::Index;
    EXPECT_EQ(TPictureConverter::Convert(*opaque, indexIn24).surface, nullptr);

    TPictureConverter::Options none;
    none.key = TPictureConverter::Key::None;
    const auto result = TPictureConverter::Convert(*opaque, none);
    ASSERT_NE(result.surface, nullptr);
    EXPECT_EQ(result.surface->format->BitsPerPixel, 24);
    // Byte 2 of the first pixel is blue (30), which fixes the byte order as red, green, blue.
    EXPECT_EQ(static_cast<const std::uint8_t*>(result.surface->pixels)[2], 30);
    // 256 colours at three bytes each.
    EXPECT_EQ(TPictureConverter::ProjectPalette().size(), 768u);
}

TEST(PictureConverter, SilhouetteGivesTheWholeFigureOneColour) {
    // An edge alpha of 200 counts as part of the figure, unlike the 40 used in the tests above, so
    // column 7 must be recoloured as well.
    auto source = MakeRgba(SDL_Color{10, 200, 30, 255}, 200);
    // A second colour inside the block, at columns 3 and 4 of row 2. The points checked below are
    // one of the main colour, one of this colour and one on the edge.
    SDL_Rect other{3, 2, 2, 1};
    SDL_FillRect(source.get(), &other, SDL_MapRGBA(source->format, 250, 250, 0, 255));
    TPictureConverter::Options options;
    options.silhouette = SDL_Color{0x6b, 0x6b, 0x8a, 255};
    const auto result = TPictureConverter::Convert(*source, options);
    ASSERT_NE(result.surface, nullptr) << result.error;
    const auto* px = static_cast<const std::uint8_t*>(result.surface->pixels);
    // 24-bit pixels take three bytes each, and rows are stepped by pitch because they may end in
    // padding.
    const auto at = [&](int x, int y) { return px + y * result.surface->pitch + x * 3; };
    for (const auto& [x, y] : {std::pair{2, 1}, std::pair{3, 2}, std::pair{7, 2}}) {
        EXPECT_EQ(at(x, y)[0], 0x6b) << x << "," << y;
        EXPECT_EQ(at(x, y)[2], 0x8a) << x << "," << y;
    }
    EXPECT_EQ(at(0, 0)[0], 255); // background keeps the key colour
    EXPECT_EQ(at(0, 0)[1], 0);
}

TEST(BitmapFontBuilder, ShippedMenuFontBecomesABlockTheProgramReads) {
    ASSERT_EQ(TTF_Init(), 0);
    {
        // The font lives in an inner block so that it is closed before TTF_Quit, since SDL_ttf
        // must not be shut down while a font is still open.
        FontPtr font{TTF_OpenFont((test::BuiltProgramFolder() / "fonts" / "menu.ttf").c_str(), 18)};
        ASSERT_NE(font, nullptr) << TTF_GetError();
        // The range includes both ends: 255 - 32 + 1 = 224 characters, the count expected below.
        const auto block = TBitmapFontBuilder::Build(*font, 32, 255);
        ASSERT_TRUE(block.has_value());
        const auto parsed = TBitmapFont::FromBytes(*block);
        ASSERT_NE(parsed, nullptr);
        EXPECT_EQ(parsed->FontKind(), TBitmapFont::Kind::Proportional);
        EXPECT_EQ(parsed->FirstChar(), 32);
        EXPECT_EQ(parsed->CharCount(), 224);
        EXPECT_EQ(parsed->Height(), TTF_FontHeight(font.get()));
        // Proportional: "W" is wider than "i"; control codes are empty.
        EXPECT_GT(parsed->TextWidth("W"), parsed->TextWidth("i"));
        EXPECT_EQ(parsed->TextWidth("\x85"), 0);
        int w = 0;
        TTF_SizeText(font.get(), "Perch\xE9", &w, nullptr);
        // TTF_SizeText takes Latin-1, so both sides measure the same bytes. The 6 pixels allowed
        // over five letters leave room for spacing that SDL_ttf applies to a whole string and
        // single glyph widths do not show.
        EXPECT_NEAR(parsed->TextWidth("Perch\xE9"), w, 6);
        // A range whose first character lies after its last gives no block.
        EXPECT_FALSE(TBitmapFontBuilder::Build(*font, 200, 100).has_value());
    }
    TTF_Quit();
}

} // namespace
} // namespace pelzo
