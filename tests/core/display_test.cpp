#include "core/TEvent.h"
#include "core/TEventPoller.h"
#include "core/TSdlDisplay.h"
#include "tests/core/LoopHarness.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace pelzo {
namespace {

using test::LoopHarness;

constexpr std::uint16_t kRed = 0xF800;
constexpr std::uint16_t kWhite = 0xFFFF;
constexpr std::uint16_t kBlue = 0x001F;

SurfacePtr ScreenPicture() {
    SurfacePtr screen(SDL_CreateRGBSurfaceWithFormat(0, 800, 600, 16, SDL_PIXELFORMAT_RGB565));
    SDL_FillRect(screen.get(), nullptr, kRed);
    const SDL_Rect topLeft{0, 0, 10, 10};
    SDL_FillRect(screen.get(), &topLeft, kWhite);
    const SDL_Rect bottomRight{790, 590, 10, 10};
    SDL_FillRect(screen.get(), &bottomRight, kBlue);
    return screen;
}

SDL_Color WindowPixel(SDL_Window* window, int x, int y) {
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    Uint32 pixel = 0;
    const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
    std::memcpy(&pixel, row + x * surface->format->BytesPerPixel, surface->format->BytesPerPixel);
    SDL_Color c{};
    SDL_GetRGB(pixel, surface->format, &c.r, &c.g, &c.b);
    return c;
}

// Conversions may round the widened channels by one.
bool Is(SDL_Color c, int r, int g, int b) {
    return std::abs(c.r - r) <= 1 && std::abs(c.g - g) <= 1 && std::abs(c.b - b) <= 1;
}

// The window surface way, in a window of another shape than the screen:
// 1000 x 900 shows the screen at 1000 x 750 between bars of 75 rows.
class SoftwareDisplay : public ::testing::Test {
protected:
    void SetUp() override {
        display = TSdlDisplay::Open(800, 600, false, "pelzo", RendererChoice::Software);
        ASSERT_TRUE(display);
        ASSERT_FALSE(display->Accelerated());
        SDL_SetWindowSize(display->Window(), 1000, 900);
        display->Upload(*screen, SDL_Rect{0, 0, 800, 600});
        ASSERT_TRUE(display->Present());
    }

    LoopHarness harness;
    SurfacePtr screen = ScreenPicture();
    std::unique_ptr<TSdlDisplay> display;
};

TEST_F(SoftwareDisplay, ScalesThePictureBetweenBlackBars) {
    SDL_Window* window = display->Window();
    EXPECT_TRUE(Is(WindowPixel(window, 500, 10), 0, 0, 0));      // top bar
    EXPECT_TRUE(Is(WindowPixel(window, 500, 890), 0, 0, 0));     // bottom bar
    EXPECT_TRUE(Is(WindowPixel(window, 0, 75), 255, 255, 255));  // screen (0, 0)
    EXPECT_TRUE(Is(WindowPixel(window, 12, 87), 255, 255, 255)); // screen (9, 9)
    EXPECT_TRUE(Is(WindowPixel(window, 13, 88), 255, 0, 0));     // screen (10, 10)
    EXPECT_TRUE(Is(WindowPixel(window, 999, 824), 0, 0, 255));   // screen (799, 599)
    EXPECT_TRUE(Is(WindowPixel(window, 988, 813), 0, 0, 255));   // screen (790, 590)
    EXPECT_TRUE(Is(WindowPixel(window, 987, 812), 255, 0, 0));   // screen (789, 589)
}

TEST_F(SoftwareDisplay, PointerPositionsMapToTheScreenAndBack) {
    struct Case {
        SDL_Point window;
        SDL_Point screen;
    };
    const Case cases[] = {
        {{0, 75}, {0, 0}},        {{999, 824}, {799, 599}}, {{500, 450}, {400, 300}},
        {{12, 87}, {9, 9}},       {{13, 88}, {10, 10}},     {{500, 10}, {400, -52}},
        {{500, 899}, {400, 659}},
    };
    for (const Case& c : cases) {
        const SDL_Point mapped = display->ToScreen(c.window);
        EXPECT_EQ(mapped.x, c.screen.x) << c.window.x << "," << c.window.y;
        EXPECT_EQ(mapped.y, c.screen.y) << c.window.x << "," << c.window.y;
    }
    // Warping goes to a window position that maps back to the same point.
    for (const SDL_Point p : {SDL_Point{0, 0}, SDL_Point{799, 599}, SDL_Point{333, 417}}) {
        const SDL_Point back = display->ToScreen(display->ToWindow(p));
        EXPECT_EQ(back.x, p.x);
        EXPECT_EQ(back.y, p.y);
    }
}

TEST_F(SoftwareDisplay, TouchesMapToTheScreenBetweenTheBars) {
    struct Case {
        float x, y;
        SDL_Point screen;
    };
    // Across the 1000 x 900 window: the picture's rows start at 75.
    const Case cases[] = {
        {0.5F, 0.5F, {400, 300}},
        {0.0F, 75.0F / 900.0F, {0, 0}},
        {0.9995F, 824.5F / 900.0F, {799, 599}},
        {0.5F, 0.01F, {400, -53}},
    };
    for (const Case& c : cases) {
        const SDL_Point at = display->TouchToScreen(c.x, c.y);
        EXPECT_EQ(at.x, c.screen.x) << c.x << "," << c.y;
        EXPECT_EQ(at.y, c.screen.y) << c.x << "," << c.y;
    }
}

TEST_F(SoftwareDisplay, OnlyChangedPixelsReachTheWindow) {
    // The same picture again changes nothing: no frame to present.
    display->Upload(*screen, SDL_Rect{0, 0, 800, 600});
    EXPECT_FALSE(display->Pending());
    EXPECT_FALSE(display->Present());

    // One changed pixel inside a whole-screen upload is shown.
    static_cast<std::uint16_t*>(screen->pixels)[300 * 800 + 200] = kWhite;
    display->Upload(*screen, SDL_Rect{0, 0, 800, 600});
    EXPECT_TRUE(display->Pending());
    EXPECT_TRUE(display->Present());
    EXPECT_TRUE(Is(WindowPixel(display->Window(), 250, 75 + 375), 255, 255, 255));

    // A resized window gets the whole picture again, bars included.
    SDL_SetWindowSize(display->Window(), 800, 600);
    display->Repaint();
    EXPECT_TRUE(display->Present());
    EXPECT_TRUE(Is(WindowPixel(display->Window(), 0, 0), 255, 255, 255));
    EXPECT_TRUE(Is(WindowPixel(display->Window(), 200, 300), 255, 255, 255));
    EXPECT_TRUE(Is(WindowPixel(display->Window(), 799, 599), 0, 0, 255));
}

// The accelerated way: SDL's renderer scales the window to its logical size
// and hands pointer events and touches over in that size itself.
TEST(RendererDisplay, ClicksAndTapsLandOnTheSamePointOfTheScreenAtAnyWindowSize) {
    LoopHarness harness;
    std::unique_ptr<TSdlDisplay> display =
        TSdlDisplay::Open(800, 600, false, "pelzo", RendererChoice::Gpu);
    ASSERT_TRUE(display);
    if (!display->Accelerated()) {
        GTEST_SKIP() << "no renderer here";
    }
    EventPoller().SetWindowMapping(display.get());
    struct Case {
        int w, h;
    };
    for (const Case size : {Case{800, 600}, Case{1000, 900}, Case{1600, 600}, Case{400, 300}}) {
        SDL_SetWindowSize(display->Window(), size.w, size.h);
        display->Repaint();
        (void)display->Present();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        // The middle of the window and the screen point (200, 150) as the
        // window shows it, clicked and tapped.
        const SDL_Point quarter = display->ToWindow(SDL_Point{200, 150});
        for (const bool down : {true, false}) {
            // As the window sends them: SDL scales only its own window's.
            SDL_Event button{};
            button.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
            button.button.windowID = SDL_GetWindowID(display->Window());
            button.button.button = SDL_BUTTON_LEFT;
            button.button.x = quarter.x;
            button.button.y = quarter.y;
            SDL_PushEvent(&button);
        }
        int windowW = 0;
        int windowH = 0;
        SDL_GetWindowSize(display->Window(), &windowW, &windowH);
        LoopHarness::Finger(SDL_FINGERDOWN, 1, static_cast<float>(quarter.x) / windowW,
                            static_cast<float>(quarter.y) / windowH);
        LoopHarness::Finger(SDL_FINGERUP, 1, 0.5F, 0.5F);
        const TEvent click = LoopHarness::Poll();
        (void)LoopHarness::Poll();
        const TEvent tap = LoopHarness::Poll();
        const TEvent lift = LoopHarness::Poll();
        for (const TEvent* e : {&click, &tap}) {
            EXPECT_TRUE(e->Has(mbLeftPressed)) << size.w << "x" << size.h;
            EXPECT_NEAR(e->sdl.x, 200, 2) << size.w << "x" << size.h;
            EXPECT_NEAR(e->sdl.y, 150, 2) << size.w << "x" << size.h;
        }
        EXPECT_TRUE(lift.Has(mbLeftReleased));
        EXPECT_NEAR(lift.sdl.x, 400, 2) << size.w << "x" << size.h;
        EXPECT_NEAR(lift.sdl.y, 300, 2) << size.w << "x" << size.h;
    }
    EventPoller().SetWindowMapping(nullptr);
}

} // namespace
} // namespace pelzo
