/*
 * Draws bevelled boxes in different styles and samples single pixels to see which colour role
 * landed where. The fixture gives each test its own blank screen; Role turns a role number into a
 * pixel value and At reads one back, so both sides of a comparison have the same form. The square
 * box is checked first, then the styles that change its colours, then the rounded shape.
 */
#include "graphics/Bevel.h"

#include "GraphicsTestSupport.h"

#include <gtest/gtest.h>

namespace pelzo {
namespace {

using test::MakeScreen;

class Bevel : public testing::Test {
protected:
    void SetUp() override {
        screen = MakeScreen();
        // A failed assertion here keeps the test body from running on a null screen.
        ASSERT_TRUE(screen);
    }
    std::uint32_t Role(int role) const { return screen->UiColour(role); }
    std::uint32_t At(int x, int y) const { return screen->ReadPixel(x, y); }

    std::unique_ptr<TScreen> screen;
};

// The box includes both given corners and its border is 2 thick, so 10 and 11 are light while 49
// and 50 are dark. Where light and dark sides meet, the corner pixel takes the face colour.
TEST_F(Bevel, SquareBoxHasLightTopLeftDarkBottomRightAndFaceCorners) {
    DrawBevelBox(*screen, 10, 10, 50, 30, 2, BevelStyle{});
    EXPECT_EQ(At(10, 10), Role(4));
    EXPECT_EQ(At(11, 11), Role(4));
    EXPECT_EQ(At(10, 29), Role(4)) << "left column";
    EXPECT_EQ(At(50, 30), Role(5));
    EXPECT_EQ(At(49, 29), Role(5));
    EXPECT_EQ(At(30, 30), Role(5)) << "bottom row";
    EXPECT_EQ(At(50, 10), Role(3)) << "top-right corner pixel";
    EXPECT_EQ(At(10, 30), Role(3)) << "bottom-left corner pixel";
    EXPECT_EQ(At(30, 20), Role(3)) << "face";
    EXPECT_EQ(screen->Dirty(), (Rect{10, 10, 50, 30}));
}

TEST_F(Bevel, SunkenOutlinedAndInactiveChooseTheirColours) {
    struct Case {
        BevelStyle style;
        int light, dark, face;
    };
    // Sunken and pressed both swap light and dark. Inactive uses roles 7, 8 and 6 instead of 4, 5
    // and 3, and sunken swaps its pair as well.
    const Case cases[] = {
        {BevelStyle{.sunken = true}, 5, 4, 3},
        {BevelStyle{.pressed = true}, 5, 4, 3},
        {BevelStyle{.activeEnabled = false}, 7, 8, 6},
        {BevelStyle{.activeEnabled = false, .sunken = true}, 8, 7, 6},
    };
    for (const Case& c : cases) {
        // Wipes the previous case, which was drawn in the same place.
        screen->Clear(9);
        DrawBevelBox(*screen, 100, 100, 140, 120, 3, c.style);
        EXPECT_EQ(At(101, 101), Role(c.light));
        EXPECT_EQ(At(139, 119), Role(c.dark));
        EXPECT_EQ(At(120, 110), Role(c.face));
    }

    screen->Clear(9);
    // The outline uses up the outermost ring, so light starts at 101 instead of 100.
    DrawBevelBox(*screen, 100, 100, 140, 120, 2, BevelStyle{.outlined = true, .transparent = true});
    EXPECT_EQ(At(100, 100), Role(2)) << "outline";
    EXPECT_EQ(At(101, 101), Role(4)) << "the rings move in by one";
    EXPECT_EQ(At(120, 110), screen->MapColour(9)) << "transparent interior";

    DrawBevelBox(*screen, 200, 100, 240, 120, 2, BevelStyle{.darkFill = true});
    EXPECT_EQ(At(220, 110), Role(0));
}

TEST_F(Bevel, RoundedBoxHasRoundCornersAndShadedBands) {
    screen->Clear(22);
    DrawBevelBox(*screen, 100, 100, 299, 159, 2, BevelStyle{.rounded = true});
    const std::uint32_t background = screen->MapColour(22);
    EXPECT_EQ(At(100, 100), background) << "corner stays outside the curve";
    EXPECT_EQ(At(100, 130), Role(4)) << "left band light";
    EXPECT_EQ(At(299, 130), Role(5)) << "right band dark";
    // The box spans x 100 to 299, so its middle lies between 199 and 200: 150 is in the left half,
    // 284 and 250 in the right.
    EXPECT_EQ(At(150, 101), Role(4)) << "top band left half light";
    EXPECT_EQ(At(284, 101), Role(5)) << "top band ends dark";
    EXPECT_EQ(At(200, 130), Role(3)) << "face";
    EXPECT_EQ(At(250, 158), Role(5)) << "bottom band right half dark";
}

} // namespace
} // namespace pelzo
