/*
 * Draws text with small bitmap fonts built in memory and with a TrueType face, then reads the
 * pixels back and compares them with boxes reckoned by hand. The fixture makes a fresh screen for
 * each of its tests; a test lends it a font, sets alignment and colour, draws, and looks at the
 * ink and at the area marked dirty. The two can differ, because the dirty box covers full
 * character cells, ink or not. Fonts belong to the test and the screen gets a raw pointer, so a
 * font must stay alive while anything is drawn or measured with it.
 */
#include "graphics/Text.h"

#include "GraphicsTestSupport.h"
#include "graphics/Bevel.h"
#include "graphics/Primitives.h"
#include "graphics/TFont.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>

namespace pelzo {
namespace {

using test::BoundsOf;
using test::FixedFontBytes;
using test::GlyphRows;
using test::MakeScreen;
using test::PixelsNot;
using test::ProportionalFontBytes;

// One solid glyph 11 wide and 20 high for 'A', and a one-column 'B'.
std::unique_ptr<TFont> SolidFont() {
    const GlyphRows solid{std::vector<std::string>(20, std::string(11, '#'))};
    // The bar glyph is as wide as the solid one, 11 columns with ink only in the first, so 'B'
    // shows whether code works with the cell or with the ink.
    GlyphRows bar{std::vector<std::string>(20, std::string(11, '.'))};
    for (auto& row : bar.rows) {
        row[0] = '#';
    }
    return TFont::FromBitmapBytes(FixedFontBytes('A', 20, 11, {solid, bar}));
}

class Text : public testing::Test {
protected:
    void SetUp() override {
        screen = MakeScreen();
        // A fatal failure in SetUp keeps the test body from running, so the tests use the screen
        // without checking it again.
        ASSERT_TRUE(screen);
        screen->SetColour(15);
    }
    std::unique_ptr<TScreen> screen;
};

TEST_F(Text, AlignmentPlacesTheTextAroundItsReferencePoint) {
    auto font = SolidFont();
    ASSERT_TRUE(font);
    screen->SetFont(font.get());
    struct Case {
        HAlign h;
        VAlign v;
        Rect box;
    };
    // Boxes include both corners, so an 11 x 20 glyph at 100, 50 ends at 110, 69. Centred across,
    // it starts at 100 - (11 - 1) / 2 = 95; centred down, at 50 + 1 - (20 - 1) / 2 = 42, with the
    // halves cut to whole numbers. Right alignment ends one pixel past the reference point, at
    // 101, while bottom alignment ends on it, at 50.
    const Case cases[] = {
        {HAlign::Left, VAlign::Top, {100, 50, 110, 69}},
        {HAlign::Centre, VAlign::Top, {95, 50, 105, 69}},
        {HAlign::Right, VAlign::Top, {91, 50, 101, 69}},
        {HAlign::Left, VAlign::Bottom, {100, 31, 110, 50}},
        {HAlign::Left, VAlign::Centre, {100, 42, 110, 61}},
    };
    for (const Case& c : cases) {
        screen->Clear(0);
        // Clearing touches the whole screen; the flush empties the dirty area, so that Dirty()
        // below reports this case's text alone.
        screen->Flush();
        screen->SetAlignment(c.h, c.v);
        DrawText(*screen, 100, 50, "A");
        const auto drawn = PixelsNot(*screen, Rect{0, 0, 299, 199});
        EXPECT_EQ(BoundsOf(drawn), c.box) << "alignment " << int(c.h) << "," << int(c.v);
        EXPECT_EQ(drawn.size(), 11u * 20u);
        EXPECT_EQ(screen->Dirty(), c.box);
    }
}

TEST_F(Text, CharactersTheFontLacksAreSkippedWithoutAGap) {
    auto font = SolidFont();
    ASSERT_TRUE(font);
    screen->SetFont(font.get());
    screen->SetAlignment(HAlign::Left, VAlign::Top);
    // '@' and '?' lie outside the two-glyph font and count as zero wide: 2 x 11 = 22.
    EXPECT_EQ(TextWidth(*screen, "@A?B"), 22);
    DrawText(*screen, 10, 10, "@A?B");
    const auto drawn = PixelsNot(*screen, Rect{0, 0, 99, 99});
    EXPECT_EQ(BoundsOf(drawn), (Rect{10, 10, 21, 29})) << "B's bar right after A";
    // Eleven columns of 'A' and the single column of 'B' at x = 21, each 20 high. The dirty box is
    // wider than this ink: it runs to 10 + 22 - 1 = 31, the end of B's cell.
    EXPECT_EQ(drawn.size(), 12u * 20u);
    EXPECT_EQ(screen->Dirty(), (Rect{10, 10, 31, 29})) << "the whole text area";
    EXPECT_EQ(screen->ReadPixel(21, 10), 0xFFFFu);
}

TEST_F(Text, ProportionalGlyphsAdvanceByTheirOwnWidth) {
    // 'a' is three columns wide with ink in the first, 'b' two columns wide. The second glyph
    // therefore starts at x = 3, its blank neighbours at 1 and 2 being part of 'a'.
    auto font =
        TFont::FromBitmapBytes(ProportionalFontBytes('a', 2, {{{"#..", "#.."}}, {{"##", ".#"}}}));
    ASSERT_TRUE(font);
    screen->SetFont(font.get());
    screen->SetAlignment(HAlign::Left, VAlign::Top);
    EXPECT_EQ(LineHeight(*screen), 2);
    DrawText(*screen, 0, 0, "ab");
    EXPECT_EQ(PixelsNot(*screen, Rect{0, 0, 9, 9}),
              (std::set<std::pair<int, int>>{{0, 0}, {0, 1}, {3, 0}, {4, 0}, {4, 1}}));
}

// Covers both ways of having nothing to draw: first no font set, then a font but an empty string.
// Neither may mark the screen dirty.
TEST_F(Text, WithoutFontOrTextNothingHappens) {
    EXPECT_EQ(TextWidth(*screen, "abc"), 0);
    EXPECT_EQ(LineHeight(*screen), 0);
    DrawText(*screen, 10, 10, "abc");
    EXPECT_FALSE(screen->IsDirty());

    auto font = SolidFont();
    ASSERT_TRUE(font);
    screen->SetFont(font.get());
    DrawText(*screen, 10, 10, "");
    EXPECT_FALSE(screen->IsDirty());
    EXPECT_EQ(TextWidth(*screen, ""), 0);
}

TEST_F(Text, BitmapTextIsClipped) {
    auto font = SolidFont();
    ASSERT_TRUE(font);
    screen->SetFont(font.get());
    screen->SetAlignment(HAlign::Left, VAlign::Top);
    // The clip ends at x = 104, inside the glyph's 100 to 110, so five of its eleven columns
    // remain. The dirty area has to shrink with the ink.
    screen->SetClip(0, 0, 104, 599);
    DrawText(*screen, 100, 100, "A");
    EXPECT_EQ(BoundsOf(PixelsNot(*screen, screen->DefaultClip())), (Rect{100, 100, 104, 119}));
    EXPECT_EQ(screen->Dirty(), (Rect{100, 100, 104, 119}));
}

TEST(TrueTypeFont, OpeningFailsQuietlyForMissingOrBadFiles) {
    EXPECT_FALSE(TFont::OpenTrueType("/nonexistent/menu.ttf", 20));
    const std::filesystem::path junk = std::filesystem::path(testing::TempDir()) / "pelzo_junk.ttf";
    {
        // The inner block ends the handle's life before the font is opened, so the buffered text
        // has reached the file by then.
        FilePtr file{std::fopen(junk.string().c_str(), "wb")};
        ASSERT_TRUE(file);
        std::fputs("not a font", file.get());
    }
    EXPECT_FALSE(TFont::OpenTrueType(junk.string(), 20));
    std::filesystem::remove(junk);
    // The path is one that opens at sizes 24 and 22 in the tests below; here the size of 0 alone
    // makes it fail.
    EXPECT_FALSE(TFont::OpenTrueType(test::TrueTypePath(), 0));
}

TEST_F(Text, TrueTypeTextIsMeasuredAlignedAndDrawnInTheCurrentColour) {
    auto font = TFont::OpenTrueType(test::TrueTypePath(), 24);
    ASSERT_TRUE(font) << test::TrueTypePath();
    screen->SetFont(font.get());
    screen->SetColour(8);
    const int width = TextWidth(*screen, "Hello");
    // The limits are loose on purpose of scale: they check that size 24 gives a plausible width
    // without fixing the face's exact metrics.
    EXPECT_GT(width, 40);
    EXPECT_LT(width, 100);
    EXPECT_GT(LineHeight(*screen), 20);
    EXPECT_GT(TextWidth(*screen, "Hello world"), width);
    EXPECT_GT(TextWidth(*screen, "\xe0\xe8"), 0) << "ISO 8859-1 letters";

    screen->SetAlignment(HAlign::Centre, VAlign::Centre);
    DrawText(*screen, 400, 300, "Hello");
    const Rect dirty = screen->Dirty();
    EXPECT_EQ(dirty.Width(), width);
    // The same centring rule as in the bitmap table, worked from the measured width and height
    // because those depend on the face.
    EXPECT_EQ(dirty.x1, 400 - (width - 1) / 2);
    EXPECT_EQ(dirty.y1, 300 + 1 - (dirty.Height() - 1) / 2);
    const auto drawn = PixelsNot(*screen, screen->DefaultClip());
    ASSERT_FALSE(drawn.empty());
    // Cutting a box by another leaves it unchanged exactly when it lies inside, so this equality
    // tests containment.
    EXPECT_TRUE(BoundsOf(drawn).Intersected(dirty) == BoundsOf(drawn)) << "ink inside the box";
    // One pixel of the exact colour is enough; edge pixels may be blends with the background and
    // are not held to it.
    bool solid = false;
    for (const auto& [x, y] : drawn) {
        solid = solid || screen->ReadPixel(x, y) == screen->MapColour(8);
    }
    EXPECT_TRUE(solid) << "the stems are drawn in the current colour";
}

// A frame of every kind of drawing, saved for a person to look at; the test
// checks that the file holds what was drawn.
TEST_F(Text, FrameWithFiguresAndTextSavesAsPng) {
    auto trueType = TFont::OpenTrueType(test::TrueTypePath(), 22);
    auto bitmap = SolidFont();
    ASSERT_TRUE(trueType && bitmap);
    screen->Clear(22);
    DrawBevelBox(*screen, 40, 40, 360, 140, 3, BevelStyle{});
    // Members not named in a designated initialiser keep their defaults, and the named ones must
    // follow the order of declaration.
    DrawBevelBox(*screen, 40, 160, 360, 260, 3, BevelStyle{.sunken = true, .outlined = true});
    DrawBevelBox(*screen, 40, 280, 360, 380, 2, BevelStyle{.rounded = true});
    DrawBevelBox(*screen, 40, 400, 360, 500, 2,
                 BevelStyle{.activeEnabled = false, .outlined = true, .rounded = true});
    screen->SetFont(trueType.get());
    screen->SetColour(0);
    screen->SetAlignment(HAlign::Centre, VAlign::Centre);
    DrawText(*screen, 200, 90, "Raised \xe8 pronto");
    DrawText(*screen, 200, 210, "Sunken, outlined");
    DrawText(*screen, 200, 330, "Rounded");
    DrawText(*screen, 200, 450, "Inactive");
    screen->SetColour(4);
    DrawEllipse(*screen, 560, 120, 150, 70);
    FillEllipse(*screen, 560, 120, 60, 40);
    screen->SetColour(8);
    DrawLine(*screen, 420, 220, 780, 300);
    DrawRoundRect(*screen, 420, 320, 780, 420, 20);
    screen->SetColour(19);
    FillRoundRect(*screen, 440, 340, 760, 400, 12);
    FillGradient(*screen, 420, 440, 780, 480, screen->MapColour(21), screen->MapColour(4), 100);
    DitherBox(*screen, 420, 500, 780, 540, 0);
    screen->SetFont(bitmap.get());
    screen->SetColour(15);
    screen->SetAlignment(HAlign::Left, VAlign::Top);
    DrawText(*screen, 420, 560, "ABAB");

    const std::filesystem::path path =
        std::filesystem::path(testing::TempDir()) / "pelzo_frame.png";
    ASSERT_TRUE(screen->SavePng(path.string()));
    SurfacePtr loaded{IMG_Load(path.string().c_str())};
    ASSERT_TRUE(loaded);
    // The loaded picture may come in another pixel format; converting it to RGB565 makes its
    // values comparable with ReadPixel and lets them be read as 16-bit numbers.
    SurfacePtr converted{SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGB565, 0)};
    ASSERT_TRUE(converted);
    const auto* pixels = static_cast<const std::uint16_t*>(converted->pixels);
    const auto at = [&](int x, int y) {
        // The pitch is in bytes and may include padding, so rows are stepped by pitch / 2 pixels
        // rather than by the width: a pitch of 1600 bytes means 800 pixels per row.
        return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(converted->pitch / 2) +
                      static_cast<std::size_t>(x)];
    };
    EXPECT_EQ(at(40, 40), screen->ReadPixel(40, 40));
    EXPECT_EQ(at(560, 120), screen->ReadPixel(560, 120));
    // x = 425 lies in the first solid 'A', which covers 420 to 430 and was drawn in colour 15.
    EXPECT_EQ(at(425, 560), 0xFFFF);
}

} // namespace
} // namespace pelzo
