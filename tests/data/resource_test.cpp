// The resource.bin the build made: every entry the program asks for sits at
// its position, decodes with the program's own loaders and meets the rule
// its user relies on.

#include "base/Shapes.h"
#include "base/TJoinFile.h"
#include "graphics/TBitmapFont.h"

#include "tests/data/DataTestSupport.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <memory>
#include <string>

namespace pelzo {
namespace {

class ResourceArchive : public test::BuiltArchiveTest<> {
protected:
    [[nodiscard]] std::string ArchiveName() const override { return "resource.bin"; }

    // Reads one byte per pixel without a bounds check, so it suits 8-bit surfaces only. Rows are
    // stepped by pitch, as SDL may pad them beyond the width.
    static std::uint8_t IndexAt(SDL_Surface& s, int x, int y) {
        return static_cast<const std::uint8_t*>(s.pixels)[y * s.pitch + x];
    }
};

TEST_F(ResourceArchive, EveryTypeHoldsExactlyThePositionsTheProgramAddresses) {
    // A type with a missing position would shift its later entries; one
    // with too few lets a request run into the next type.
    struct Type {
        int type;
        int count;
    };
    // Positions count from 0, so the 19 entries of type 4 are 4,0 to 4,18.
    for (const Type t :
         {Type{2, 1}, Type{3, 1}, Type{4, 19}, Type{5, 2}, Type{6, 2}, Type{40, 5}}) {
        ExpectPositions(t.type, t.count);
    }
    const auto palette = m_archive->ReadEntry(2, 0);
    ASSERT_TRUE(palette.has_value());
    // 256 colours of three bytes each make 768; a longer entry is accepted.
    EXPECT_GE(palette->size(), 768u);
}

TEST_F(ResourceArchive, IconIsPalettisedWithAWidthMultipleOfEightAndATransparentCorner) {
    auto icon = Picture(3, 0);
    ASSERT_NE(icon, nullptr);
    ASSERT_NE(icon->format->palette, nullptr);
    EXPECT_EQ(icon->format->BitsPerPixel, 8);
    // With such a width a one-bit mask row fills whole bytes: 32 pixels take exactly 4.
    EXPECT_EQ(icon->w % 8, 0);
    EXPECT_GE(icon->w, 32);
    // The corner colour is the mask; the figure must be made of other colours.
    const auto corner = IndexAt(*icon, 0, 0);
    EXPECT_NE(IndexAt(*icon, icon->w / 2, icon->h / 2), corner);
}

TEST_F(ResourceArchive, PointerIsEightBitKeyedByIndex24WithItsTipTopLeft) {
    auto pointer = Picture(4, 0);
    ASSERT_NE(pointer, nullptr);
    // Fatal, unlike the size checks, because IndexAt would misread pixels of any other depth.
    ASSERT_EQ(pointer->format->BitsPerPixel, 8);
    EXPECT_LE(pointer->w, 48);
    EXPECT_LE(pointer->h, 48);
    // The tip occupies the top-left corner, so that pixel cannot serve as the key as it does for
    // other pictures; a fixed index marks the background instead.
    EXPECT_NE(IndexAt(*pointer, 0, 0), 24) << "the tip (hot spot) must be drawn";
    EXPECT_EQ(IndexAt(*pointer, pointer->w - 1, 0), 24) << "the background must be index 24";
    EXPECT_EQ(IndexAt(*pointer, pointer->w - 1, pointer->h - 1), 24);
    int drawn = 0;
    for (int y = 0; y < pointer->h; ++y)
        for (int x = 0; x < pointer->w; ++x)
            drawn += IndexAt(*pointer, x, y) != 24;
    EXPECT_GT(drawn, 60);
}

TEST_F(ResourceArchive, ButtonsMarkersAndTitlePicturesDecodeAtUsableSizes) {
    struct Expect {
        int type, n;
        int minW, minH, maxW, maxH;
        bool cornerKeyed;
    };
    // The size limits are inclusive. Only 6,1 is not keyed by its corner, and it skips the figure
    // count below.
    const Expect pictures[] = {
        {4, 10, 16, 16, 40, 40, true},     {4, 11, 16, 16, 40, 40, true},
        {4, 14, 16, 16, 40, 40, true},     {4, 15, 16, 16, 40, 40, true},
        {4, 16, 16, 16, 40, 40, true},     {4, 17, 16, 16, 40, 40, true},
        {4, 18, 16, 16, 40, 40, true},     {6, 0, 120, 120, 151, 151, true},
        {6, 1, 600, 240, 703, 289, false}, {40, 0, 16, 16, 48, 48, true},
        {40, 1, 16, 16, 48, 48, true},     {40, 2, 16, 16, 48, 48, true},
        {40, 3, 16, 16, 48, 48, true},     {40, 4, 16, 16, 48, 48, true},
    };
    for (const auto& e : pictures) {
        SCOPED_TRACE(std::to_string(e.type) + "," + std::to_string(e.n));
        auto picture = Picture(e.type, e.n);
        ASSERT_NE(picture, nullptr);
        EXPECT_GE(picture->w, e.minW);
        EXPECT_GE(picture->h, e.minH);
        EXPECT_LE(picture->w, e.maxW);
        EXPECT_LE(picture->h, e.maxH);
        if (!e.cornerKeyed)
            continue;
        // With the top-left key applied, the picture must still show a figure.
        ASSERT_EQ(SDL_LockSurface(picture.get()), 0);
        // PixelAt is used here instead of IndexAt, so nothing in this test ties the pictures to 8
        // bits per pixel.
        const auto pixel = [&](int x, int y) { return test::PixelAt(*picture, x, y); };
        const Uint32 key = pixel(0, 0);
        int figure = 0;
        for (int y = 0; y < picture->h; ++y)
            for (int x = 0; x < picture->w; ++x)
                figure += pixel(x, y) != key;
        // More than a quarter must differ from the key: over 64 pixels at 16 by 16, over 400 at 40
        // by 40. EXPECT does not leave the function, so the unlock below is reached on failure
        // too.
        EXPECT_GT(figure, picture->w * picture->h / 4);
        SDL_UnlockSurface(picture.get());
    }
}

TEST_F(ResourceArchive, BitmapFontsCoverTheLettersOfBothLanguages) {
    struct Font {
        int n;
        int minHeight, maxHeight;
    };
    for (const Font f : {Font{0, 16, 28}, Font{1, 16, 34}}) {
        SCOPED_TRACE("font " + std::to_string(f.n));
        const auto bytes = m_archive->ReadEntry(5, f.n);
        ASSERT_TRUE(bytes.has_value());
        const auto font = TBitmapFont::FromBytes(*bytes);
        ASSERT_NE(font, nullptr);
        EXPECT_EQ(font->FontKind(), TBitmapFont::Kind::Proportional);
        EXPECT_GE(font->Height(), f.minHeight);
        EXPECT_LE(font->Height(), f.maxHeight);
        EXPECT_LE(font->FirstChar(), 32);
        // Works out the last character covered: a font starting at 32 with 224 characters ends at
        // 32 + 224 - 1 = 255.
        EXPECT_GE(font->FirstChar() + font->CharCount() - 1, 255);
        // Every printable ISO 8859-1 character apart from the blanks has ink.
        for (int c = 0x21; c <= 0xFF; ++c) {
            if (c >= 0x7F && c <= 0xA0)
                continue;
            if (c == 0xAD) // soft hyphen: may be drawn empty
                continue;
            const auto glyph = font->GlyphFor(static_cast<unsigned char>(c));
            ASSERT_TRUE(glyph.has_value()) << c;
            EXPECT_GT(glyph->width, 0) << "character " << c;
            bool ink = false;
            // Both loops stop at the first set pixel; one is enough to show that the glyph is not
            // blank.
            for (int row = 0; row < font->Height() && !ink; ++row)
                for (int col = 0; col < glyph->width && !ink; ++col)
                    ink = glyph->IsSet(col, row);
            EXPECT_TRUE(ink) << "character " << c << " is blank";
        }
        // The space lies below the loop's first character and has no ink to look for, but it must
        // still advance the text.
        EXPECT_GT(font->TextWidth(" "), 0);
    }
}

// The scan markers must show on every scenery, a green meadow included:
// the pixels along each marker's edge are a light halo around its dark
// outline.
TEST_F(ResourceArchive, ScanMarkersHaveALightHaloAroundADarkOutline) {
    for (int n = 0; n < 5; ++n) {
        SCOPED_TRACE(n);
        SurfacePtr marker = LoadShape(*m_archive, 40, n, kKeyTopLeft);
        ASSERT_NE(marker, nullptr);
        // Converted so that each pixel is three bytes in the order red, green, blue, whatever
        // format the picture was stored in.
        SurfacePtr rgb{SDL_ConvertSurfaceFormat(marker.get(), SDL_PIXELFORMAT_RGB24, 0)};
        ASSERT_NE(rgb, nullptr);
        const auto at = [&](int x, int y) {
            const auto* p = static_cast<const std::uint8_t*>(rgb->pixels) + y * rgb->pitch + x * 3;
            return std::array<int, 3>{p[0], p[1], p[2]};
        };
        const std::array<int, 3> key = at(0, 0);
        // Positions outside the picture count as background, so a figure pixel on the picture's
        // border is an edge pixel. The range tests come first and keep at() from reading outside
        // the surface.
        const auto figure = [&](int x, int y) {
            return x >= 0 && y >= 0 && x < rgb->w && y < rgb->h && at(x, y) != key;
        };
        int edge = 0;
        int lightEdge = 0;
        int dark = 0;
        for (int y = 0; y < rgb->h; ++y) {
            for (int x = 0; x < rgb->w; ++x) {
                if (!figure(x, y)) {
                    continue;
                }
                const std::array<int, 3> c = at(x, y);
                // A weighted brightness from 0 to 255 in which green counts most. Pure green gives
                // 255 * 6 / 10 = 153, which is neither dark (below 80) nor light (above 200).
                const int light = (c[0] * 3 + c[1] * 6 + c[2]) / 10;
                dark += light < 80 ? 1 : 0;
                // Only the four direct neighbours count; touching the background at a corner does
                // not make an edge.
                if (!figure(x - 1, y) || !figure(x + 1, y) || !figure(x, y - 1) ||
                    !figure(x, y + 1)) {
                    ++edge;
                    lightEdge += light > 200 ? 1 : 0;
                }
            }
        }
        ASSERT_GT(edge, 0);
        // At least nine tenths, kept in whole numbers: with 50 edge pixels, 45 must be light.
        EXPECT_GE(lightEdge * 10, edge * 9) << lightEdge << " of " << edge;
        // dark is counted over the whole figure, not just its edge; for 50 edge pixels more than
        // 25 dark ones are needed.
        EXPECT_GT(dark, edge / 2) << "the dark outline inside the halo";
    }
}

} // namespace
} // namespace pelzo
