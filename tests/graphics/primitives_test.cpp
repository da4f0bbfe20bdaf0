/*
 * Draws lines, boxes, gradients, arcs, ellipses and dither patterns, then compares the pixels that
 * changed with exact sets, bounds or the geometry of the figure. The fixture starts each test with
 * a black screen and a white drawing colour, and Drawn collects whatever is no longer black. Many
 * tests also check the dirty rectangle, which has to match the area touched. Where one test draws
 * several figures it clears the screen between them, and also flushes when the dirty area matters.
 */
#include "graphics/Primitives.h"

#include "GraphicsTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace pelzo {
namespace {

using test::BoundsOf;
using test::MakeScreen;
using test::PixelsNot;
using Pixels = std::set<std::pair<int, int>>;

class Primitives : public testing::Test {
protected:
    void SetUp() override {
        screen = MakeScreen();
        ASSERT_TRUE(screen);
        // Colour 15 maps to 0xFFFF, so figures drawn in the current colour stand out from the 0
        // that Drawn takes as background.
        screen->SetColour(15);
    }
    // The default area is the whole 800 by 600 screen. ReadPixel isn't limited by the clip, so
    // stray pixels outside it are found too.
    Pixels Drawn(const Rect& area = Rect{0, 0, 799, 599}) const { return PixelsNot(*screen, area); }

    std::unique_ptr<TScreen> screen;
};

TEST_F(Primitives, LinesPlotTheExpectedPixels) {
    struct Case {
        int x1, y1, x2, y2;
        Pixels expected;
    };
    // The minor coordinate is rounded to the nearest pixel: from 0,0 to 3,1 the height is 1/3 at x
    // 1, giving 0, and 2/3 at x 2, giving 1. The same line drawn backwards must hit the same
    // pixels, and the steep line mirrors the flat one.
    const Case cases[] = {
        {10, 10, 10, 10, {{10, 10}}},
        {0, 0, 3, 1, {{0, 0}, {1, 0}, {2, 1}, {3, 1}}},
        {3, 1, 0, 0, {{3, 1}, {2, 1}, {1, 0}, {0, 0}}},
        {0, 0, 1, 3, {{0, 0}, {0, 1}, {1, 2}, {1, 3}}},
        {5, 5, 8, 5, {{5, 5}, {6, 5}, {7, 5}, {8, 5}}},
        {5, 8, 5, 6, {{5, 6}, {5, 7}, {5, 8}}},
        {0, 3, 3, 0, {{0, 3}, {1, 2}, {2, 1}, {3, 0}}},
    };
    for (const Case& c : cases) {
        screen->Clear(0);
        // Clear has just marked the whole screen dirty. Without this Flush the check of Dirty
        // below would see that area and not the line's.
        screen->Flush();
        DrawLine(*screen, c.x1, c.y1, c.x2, c.y2);
        EXPECT_EQ(Drawn(Rect{0, 0, 20, 20}), c.expected)
            << "line " << c.x1 << "," << c.y1 << " - " << c.x2 << "," << c.y2;
        EXPECT_EQ(screen->Dirty(), Rect::Sorted(c.x1, c.y1, c.x2, c.y2));
    }
}

TEST_F(Primitives, FillBoxTakesCornersInEitherOrder) {
    FillBox(*screen, 30, 40, 10, 20, 8);
    const Pixels reversed = Drawn();
    EXPECT_EQ(BoundsOf(reversed), (Rect{10, 20, 30, 40}));
    // Both edges count: 10 to 30 and 20 to 40 are 21 pixels each.
    EXPECT_EQ(reversed.size(), 21u * 21u);
    EXPECT_EQ(screen->ReadPixel(10, 20), screen->MapColour(8));
    EXPECT_EQ(screen->Dirty(), (Rect{10, 20, 30, 40}));
}

TEST_F(Primitives, DrawRectIsAOnePixelOutline) {
    DrawRect(*screen, 10, 10, 14, 13);
    const Pixels drawn = Drawn();
    // Two rows of 5 plus two side pixels in each of the 2 rows between them make 14.
    EXPECT_EQ(drawn.size(), 14u);
    EXPECT_EQ(drawn.count({12, 11}), 0u);
    EXPECT_EQ(drawn.count({14, 13}), 1u);
}

// All figures stay below coordinate 100 while the clip starts at 200. The screen isn't cleared
// between them, so a stray pixel makes the later figures fail too and the lowest index reported is
// the one to look at.
TEST_F(Primitives, NothingOutsideTheClipIsDrawnOrMarked) {
    const std::function<void(TScreen&)> figures[] = {
        [](TScreen& s) { PutPixel(s, 5, 5, 0xFFFF); },
        [](TScreen& s) { DrawLine(s, 0, 0, 50, 20); },
        [](TScreen& s) { DrawLine(s, 0, 30, 90, 30); },
        [](TScreen& s) { DrawRect(s, 0, 0, 90, 90); },
        [](TScreen& s) { FillBox(s, 0, 0, 99, 99, 15); },
        [](TScreen& s) { FillGradient(s, 0, 0, 99, 99, 0xFFFF, 0x001F, 10); },
        [](TScreen& s) { DrawArc(s, 50, 50, 20, 10, 1, 1); },
        [](TScreen& s) { FillArc(s, 50, 50, 20, 10, -1, -1); },
        [](TScreen& s) { DrawRoundRect(s, 10, 10, 90, 90, 8); },
        [](TScreen& s) { FillRoundRect(s, 10, 10, 90, 90, 8); },
        [](TScreen& s) { DrawEllipse(s, 50, 50, 30, 20); },
        [](TScreen& s) { FillEllipse(s, 50, 50, 30, 20); },
        [](TScreen& s) { DitherBox(s, 0, 0, 99, 99, 0xFFFF); },
    };
    screen->SetClip(200, 200, 300, 300);
    int index = 0;
    for (const auto& draw : figures) {
        draw(*screen);
        EXPECT_TRUE(Drawn().empty()) << "figure " << index;
        EXPECT_FALSE(screen->IsDirty()) << "figure " << index;
        ++index;
    }
}

// The full figure would reach from x 30 to 70. The dirty rectangle has to follow the part that is
// left, not the whole figure.
TEST_F(Primitives, FiguresAreCutAtTheClipEdge) {
    screen->SetClip(0, 0, 49, 599);
    FillEllipse(*screen, 50, 50, 20, 20);
    const Pixels drawn = Drawn();
    ASSERT_FALSE(drawn.empty());
    EXPECT_EQ(BoundsOf(drawn).x2, 49);
    EXPECT_EQ(screen->Dirty(), BoundsOf(drawn));
}

TEST_F(Primitives, GradientBandsShareOneColumnTheLaterBandWins) {
    const std::uint32_t a = screen->MapColour(15);
    const std::uint32_t b = screen->MapColour(8);
    // The x corners are given right to left, and the single band still covers columns 0 to 10.
    FillGradient(*screen, 10, 0, 0, 3, a, b, 1);
    for (int x = 0; x <= 10; ++x) {
        EXPECT_EQ(screen->ReadPixel(x, 3), a) << "one step fills with A, x " << x;
    }

    // Two bands over 0 to 10 are 0..5 and 5..10. Column 5 belongs to both and shows B because that
    // band is drawn last.
    FillGradient(*screen, 0, 10, 10, 12, a, b, 2);
    EXPECT_EQ(screen->ReadPixel(4, 11), a);
    EXPECT_EQ(screen->ReadPixel(5, 11), b);
    EXPECT_EQ(screen->ReadPixel(10, 12), b);

    // Three bands over x 0..9: 0..3, 3..6, 6..9; the middle colour is halfway.
    const std::uint32_t black = 0;
    const std::uint32_t white = 0xFFFF;
    FillGradient(*screen, 0, 20, 9, 20, black, white, 3);
    const SDL_Color middle = screen->PixelToRgb(screen->ReadPixel(4, 20));
    EXPECT_EQ(screen->ReadPixel(2, 20), black);
    // A 5-bit red channel moves in steps of about 8, hence the tolerance.
    EXPECT_NEAR(middle.r, 127, 8);
    EXPECT_EQ(screen->ReadPixel(6, 20), white);

    screen->Clear(0);
    screen->Flush();
    // Zero steps draw nothing. The screen was cleared first because the earlier gradients would
    // still be showing.
    FillGradient(*screen, 0, 0, 10, 10, a, b, 0);
    EXPECT_TRUE(Drawn().empty());
}

TEST_F(Primitives, RoundRectWithRadiusZeroIsAPlainRectangle) {
    DrawRoundRect(*screen, 20, 20, 60, 40, 0);
    const Pixels round = Drawn();
    // The first figure is already stored as a set, so after clearing, the second can be drawn in
    // the same place and compared.
    screen->Clear(0);
    DrawRect(*screen, 20, 20, 60, 40);
    EXPECT_EQ(round, Drawn());
}

TEST_F(Primitives, ArcsRunBetweenTheirEndPointsOnTheEllipse) {
    struct Case {
        int sx, sy;
    };
    // The signs pick the quarter. Y grows downwards, so sy = 1 is the lower half.
    for (const Case c : {Case{1, 1}, Case{-1, 1}, Case{1, -1}, Case{-1, -1}}) {
        screen->Clear(0);
        DrawArc(*screen, 200, 200, 40, 25, c.sx, c.sy);
        const Pixels drawn = Drawn();
        EXPECT_EQ(drawn.count({200, 200 + c.sy * 25}), 1u) << c.sx << "," << c.sy;
        EXPECT_EQ(drawn.count({200 + c.sx * 40, 200}), 1u) << c.sx << "," << c.sy;
        for (const auto& [x, y] : drawn) {
            EXPECT_GE((x - 200) * c.sx, 0);
            EXPECT_GE((y - 200) * c.sy, 0);
            const double e = std::pow((x - 200) / 40.0, 2) + std::pow((y - 200) / 25.0, 2);
            // The ellipse equation gives 1 on the exact curve. Rounding by half a pixel at the
            // shorter radius gives (25.5 / 25)² = 1.04, well within the tolerance.
            EXPECT_NEAR(e, 1.0, 0.1) << "point " << x << "," << y;
        }
    }
}

TEST_F(Primitives, EllipseOutlineIsSymmetricAndFillCoversItsInside) {
    DrawEllipse(*screen, 100, 100, 30, 20);
    const Pixels outline = Drawn();
    EXPECT_EQ(BoundsOf(outline), (Rect{70, 80, 130, 120}));
    for (const auto& [x, y] : outline) {
        // Mirroring about the centre 100 turns x into 200 - x, and y likewise.
        EXPECT_EQ(outline.count({200 - x, y}), 1u);
        EXPECT_EQ(outline.count({x, 200 - y}), 1u);
    }
    EXPECT_EQ(screen->Dirty(), (Rect{70, 80, 130, 120}));

    screen->Clear(0);
    FillEllipse(*screen, 100, 100, 30, 20);
    const Pixels filled = Drawn();
    EXPECT_EQ(BoundsOf(filled), (Rect{70, 80, 130, 120}));
    // The area of the ellipse is about 1885 pixels; 8 percent leaves room for the stepped edge.
    EXPECT_NEAR(static_cast<double>(filled.size()), 3.14159 * 30 * 20, 3.14159 * 30 * 20 * 0.08);
    EXPECT_EQ(filled.count({100, 100}), 1u);
    // This point is inside the bounding box but outside the curve: (28/30)² + (18/20)² is about
    // 1.68.
    EXPECT_EQ(filled.count({72, 82}), 0u);

    screen->Clear(0);
    // A horizontal radius of 0 leaves one column, 5 pixels above and below the centre, 11 in all.
    FillEllipse(*screen, 300, 300, 0, 5);
    EXPECT_EQ(Drawn(), (Pixels{{300, 295},
                               {300, 296},
                               {300, 297},
                               {300, 298},
                               {300, 299},
                               {300, 300},
                               {300, 301},
                               {300, 302},
                               {300, 303},
                               {300, 304},
                               {300, 305}}));
}

TEST_F(Primitives, FilledRoundRectHasRoundedCorners) {
    FillRoundRect(*screen, 100, 100, 199, 159, 15);
    const Pixels drawn = Drawn();
    // The bounds still reach all four sides although the corner pixels are missing.
    EXPECT_EQ(BoundsOf(drawn), (Rect{100, 100, 199, 159}));
    EXPECT_EQ(drawn.count({100, 100}), 0u);
    EXPECT_EQ(drawn.count({199, 159}), 0u);
    EXPECT_EQ(drawn.count({150, 100}), 1u);
    EXPECT_EQ(drawn.count({100, 130}), 1u);
    EXPECT_EQ(drawn.count({150, 130}), 1u);
}

// The pixel at 11,10 is set because its sum is 21; 10,10 is left as it was. The dirty rectangle
// covers the whole box even so.
TEST_F(Primitives, DitherSetsEveryPixelWithOddCoordinateSum) {
    DitherBox(*screen, 10, 10, 13, 12, 0xFFFF);
    const Pixels drawn = Drawn();
    EXPECT_EQ(drawn, (Pixels{{11, 10}, {13, 10}, {10, 11}, {12, 11}, {11, 12}, {13, 12}}));
    EXPECT_EQ(screen->Dirty(), (Rect{10, 10, 13, 12}));
}

// Returning at all is part of the check. The square of radius 100000 is 10,000,000,000, more than
// 32 bits hold, and the arc has a negative radius. The line's midpoint is (-1600 + 2400) / 2 = 400
// and (-700 + 1300) / 2 = 300, the pixel tested below.
TEST_F(Primitives, HugeFiguresFinishWithoutDrawingGarbage) {
    DrawEllipse(*screen, 400, 300, 100000, 100000);
    FillArc(*screen, 0, 0, -5, 10, 1, 1);
    DrawLine(*screen, -1600, -700, 2400, 1300);
    const Pixels drawn = Drawn();
    EXPECT_EQ(drawn.count({400, 300}), 1u) << "the line runs through the centre";
}

} // namespace
} // namespace pelzo
