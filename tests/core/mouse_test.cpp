/*
 * Checks the pointer by drawing it on a screen and reading back pixels and its own dirty
 * rectangle. The screen is filled with 0x1234 and the shape with 0xFFFF, so one pixel tells
 * background from pointer. Where something was drawn, RestoreBackground comes before FlushPointer,
 * which empties the pointer's dirty area.
 */
#include "core/TMouse.h"
#include "graphics/TScreen.h"

#include <gtest/gtest.h>

namespace pelzo {
namespace {

struct MouseSetup {
    MouseSetup() {
        screen = TScreen::Create();
        shape.reset(SDL_CreateRGBSurfaceWithFormat(0, 10, 12, 16, SDL_PIXELFORMAT_RGB565));
        SDL_FillRect(shape.get(), nullptr, 0xFFFF);
        screen->Clear(0x1234);
        // Leaves no dirty area from the Clear, which the IsDirty check after Show relies on.
        screen->Flush();
        mouse = std::make_unique<TMouse>(*screen, shape.get());
    }
    // Members are destroyed in reverse order, so the mouse goes before the shape and screen it was
    // given.
    std::unique_ptr<TScreen> screen;
    SurfacePtr shape;
    std::unique_ptr<TMouse> mouse;
};

TEST(Mouse, ShowAndRestoreLeaveTheScreenAsItWas) {
    MouseSetup s;
    s.mouse->MoveTo(100, 50);
    s.mouse->Show();
    EXPECT_EQ(s.screen->ReadPixel(105, 55), 0xFFFFU);
    EXPECT_FALSE(s.screen->IsDirty()); // the pointer keeps its own dirty area
    // Edges are inclusive: 10 by 12 pixels from (100, 50) end at 109 and 61.
    EXPECT_EQ(s.mouse->OwnDirty(), (Rect{100, 50, 109, 61}));
    s.mouse->RestoreBackground();
    EXPECT_EQ(s.screen->ReadPixel(105, 55), 0x1234U);
    s.mouse->FlushPointer();
    EXPECT_TRUE(s.mouse->OwnDirty().IsEmpty());
}

TEST(Mouse, PartlyOutsideDrawsTheVisiblePartOnly) {
    MouseSetup s;
    s.mouse->MoveTo(795, -4);
    s.mouse->Show();
    // Unclipped this would be 795 to 804 by -4 to 7.
    EXPECT_EQ(s.mouse->OwnDirty(), (Rect{795, 0, 799, 7}));
    s.mouse->RestoreBackground();
    EXPECT_EQ(s.screen->ReadPixel(799, 0), 0x1234U);
    s.mouse->FlushPointer();
    s.mouse->MoveTo(-20, 590);
    s.mouse->Show();
    EXPECT_TRUE(s.mouse->OwnDirty().IsEmpty()); // wholly left of the screen
    s.mouse->RestoreBackground();
}

TEST(Mouse, HideCallsNest) {
    MouseSetup s;
    s.mouse->Hide();
    s.mouse->Hide();
    s.mouse->Unhide();
    EXPECT_FALSE(s.mouse->Visible());
    s.mouse->Unhide();
    EXPECT_TRUE(s.mouse->Visible());
    // A surplus Unhide is not banked: the single Hide below must still hide the pointer.
    s.mouse->Unhide();
    EXPECT_TRUE(s.mouse->Visible());
    s.mouse->Hide();
    EXPECT_FALSE(s.mouse->Visible());
}

TEST(Mouse, HiddenOrOutsidePointerDrawsNothing) {
    MouseSetup s;
    s.mouse->MoveTo(10, 10);
    s.mouse->SetInside(false);
    s.mouse->Show();
    EXPECT_EQ(s.screen->ReadPixel(12, 12), 0x1234U);
    s.mouse->SetInside(true);
    s.mouse->Hide();
    s.mouse->Show();
    EXPECT_EQ(s.screen->ReadPixel(12, 12), 0x1234U);
    EXPECT_TRUE(s.mouse->OwnDirty().IsEmpty());
}

TEST(Mouse, SetShapeReturnsThePreviousShape) {
    MouseSetup s;
    SurfacePtr other(SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 16, SDL_PIXELFORMAT_RGB565));
    EXPECT_EQ(s.mouse->SetShape(other.get()), s.shape.get());
    // Also puts the first shape back before the local one is freed.
    EXPECT_EQ(s.mouse->SetShape(s.shape.get()), other.get());
}

} // namespace
} // namespace pelzo
