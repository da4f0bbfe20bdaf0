/*
 * Checks the screen's own duties: turning colour numbers into pixels, limiting drawing to the
 * clip, gathering dirty areas and handing them to a sink, copying images, and saving a PNG. The
 * tests draw or mark something and then read pixels, the dirty rectangle or the recorded uploads.
 * Dirty areas add up until Flush, so a test that measures a second step flushes in between. The
 * later tests deal with lifetimes: saved state, a font destroyed while in use, and the active
 * screen.
 */
#include "graphics/TScreen.h"

#include "GraphicsTestSupport.h"
#include "graphics/Primitives.h"
#include "graphics/TFont.h"
#include "graphics/TScreenStateSaver.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>

namespace pelzo {
namespace {

using test::MakeScreen;
using test::RecordingSink;

// Keeps the top 5, 6 and 5 bits of the channels, with red highest. For 0, 127, 255 that is 31 << 5
// plus 31, or 0x03FF.
std::uint32_t Rgb565(int r, int g, int b) {
    return static_cast<std::uint32_t>(((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3));
}

TEST(Screen, IsAnRgb565SurfaceOfTheRequestedSize) {
    auto screen = MakeScreen();
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->Width(), 800);
    EXPECT_EQ(screen->Height(), 600);
    EXPECT_EQ(screen->Surface().format->format, SDL_PIXELFORMAT_RGB565);
    EXPECT_EQ(screen->Clip(), (Rect{0, 0, 799, 599}));
    // A width of 0 gives no screen at all, which is why callers test the result of Create.
    EXPECT_FALSE(TScreen::Create(0, 600));
}

TEST(Screen, MapsColourNumbersAndPassesPixelValuesThrough) {
    auto screen = MakeScreen();
    ASSERT_TRUE(screen);
    struct Case {
        std::uint32_t value;
        std::uint32_t pixel;
    };
    // Values up to 31 are looked up as colour numbers; 32 already passes through as a pixel value.
    // A real pixel value below 32 therefore can't be given directly.
    const Case cases[] = {
        {22, Rgb565(0, 127, 255)},   {0, 0},   {200, 200}, {15, 0xFFFF}, {8, Rgb565(255, 0, 0)},
        {31, Rgb565(180, 255, 255)}, {32, 32},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(screen->MapColour(c.value), c.pixel) << "colour value " << c.value;
    }
}

TEST(Screen, ColourRolesGoThroughTheColourTable) {
    auto screen = MakeScreen();
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->UiColour(1), screen->MapColour(22));
    EXPECT_EQ(screen->UiColour(4), 0xFFFFu);
    EXPECT_EQ(screen->UiColour(18), 126u);
    EXPECT_EQ(screen->UiColour(23), 0u);
    // Role numbers 24 and -1 are answered with 0 instead of failing.
    EXPECT_EQ(screen->UiColour(24), 0u);
    EXPECT_EQ(screen->UiColour(-1), 0u);
}

TEST(Screen, FlushUploadsTheUnionOfDirtyAreasOnce) {
    auto screen = MakeScreen();
    ASSERT_TRUE(screen);
    RecordingSink sink;
    // Attached after MakeScreen has flushed, so that first flush isn't among the recorded uploads.
    screen->SetSink(&sink);
    screen->MarkDirty(10, 10, 20, 20);
    screen->MarkDirty(110, 60, 100, 50); // corners in the other order
    screen->Flush();
    ASSERT_EQ(sink.uploads.size(), 1u);
    EXPECT_EQ(sink.uploads[0].x, 10);
    EXPECT_EQ(sink.uploads[0].y, 10);
    // The union runs from 10 to 110 and from 10 to 60, both ends included: 101 by 51.
    EXPECT_EQ(sink.uploads[0].w, 101);
    EXPECT_EQ(sink.uploads[0].h, 51);
    EXPECT_FALSE(screen->IsDirty());
    screen->Flush();
    EXPECT_EQ(sink.uploads.size(), 1u) << "nothing drawn, nothing uploaded";
    // The sink was declared after the screen and is destroyed before it, so the screen must let go
    // of the pointer first.
    screen->SetSink(nullptr);
}

TEST(Screen, UpdateAreaShowsAtOnceAndKeepsTheDirtyRectangle) {
    auto screen = MakeScreen();
    ASSERT_TRUE(screen);
    RecordingSink sink;
    screen->SetSink(&sink);
    screen->MarkDirty(1, 2, 3, 4);
    // Only columns and rows 790 to 799 and 590 to 599 exist, which leaves 10 by 10. The earlier
    // mark must survive, since this call shows an area of its own and doesn't stand in for Flush.
    screen->UpdateArea(790, 590, 900, 700);
    ASSERT_EQ(sink.uploads.size(), 1u);
    EXPECT_EQ(sink.uploads[0].x, 790);
    EXPECT_EQ(sink.uploads[0].w, 10) << "cut to the surface";
    EXPECT_EQ(sink.uploads[0].h, 10);
    EXPECT_EQ(screen->Dirty(), (Rect{1, 2, 3, 4}));
    screen->UpdateArea(900, 0, 1000, 10);
    EXPECT_EQ(sink.uploads.size(), 1u) << "nothing of it on the surface";
    screen->SetSink(nullptr);
}

TEST(Screen, DirtyMarksAreCutToTheClip) {
    auto screen = MakeScreen();
    ASSERT_TRUE(screen);
    screen->SetClip(100, 100, 199, 199);
    // Ends one pixel short of the clip, which begins at 100.
    screen->MarkDirty(0, 0, 99, 99);
    EXPECT_FALSE(screen->IsDirty()) << "wholly outside the clip";
    screen->MarkDirty(150, 150, 400, 160);
    EXPECT_EQ(screen->Dirty(), (Rect{150, 150, 199, 160}));
}

TEST(Screen, ClipIsSortedAndKeptOnTheScreen) {
    auto screen = MakeScreen();
    ASSERT_TRUE(screen);
    // Sorting gives 700..900 by -50..700, and cutting to the screen gives 700..799 by 0..599.
    screen->SetClip(900, 700, 700, -50);
    EXPECT_EQ(screen->Clip(), (Rect{700, 0, 799, 599}));
    // Wholly to the right of the screen, so the clip has to become empty and not shrink to the
    // last column. The pixel read at x 799 shows that Clear then paints nothing.
    screen->SetClip(900, 0, 1000, 10);
    EXPECT_TRUE(screen->Clip().IsEmpty());
    screen->Clear(15);
    EXPECT_FALSE(screen->IsDirty());
    EXPECT_EQ(screen->ReadPixel(799, 5), 0u);
    screen->ResetClip();
    EXPECT_EQ(screen->Clip(), screen->DefaultClip());
}

// The clip's corner pixels are painted and their neighbours just outside are not, so both edges
// are inclusive.
TEST(Screen, ClearFillsOnlyTheClip) {
    auto screen = MakeScreen();
    ASSERT_TRUE(screen);
    screen->SetClip(10, 20, 30, 40);
    screen->Clear(15);
    EXPECT_EQ(screen->ReadPixel(10, 20), 0xFFFFu);
    EXPECT_EQ(screen->ReadPixel(30, 40), 0xFFFFu);
    EXPECT_EQ(screen->ReadPixel(9, 20), 0u);
    EXPECT_EQ(screen->ReadPixel(31, 40), 0u);
    EXPECT_EQ(screen->Dirty(), (Rect{10, 20, 30, 40}));
}

TEST(Screen, PutImageHalfOutsideTheClipMarksOnlyTheVisiblePart) {
    auto screen = MakeScreen();
    ASSERT_TRUE(screen);
    SurfacePtr image = screen->NewSurface(20, 10);
    ASSERT_TRUE(image);
    SDL_FillRect(image.get(), nullptr, 0xFFFF);
    screen->SetClip(0, 0, 99, 99);
    // The image would cover 90..109 by 95..104; the clip ends at 99 both ways.
    screen->PutImage(90, 95, *image);
    EXPECT_EQ(screen->Dirty(), (Rect{90, 95, 99, 99}));
    EXPECT_EQ(screen->ReadPixel(99, 99), 0xFFFFu);
    EXPECT_EQ(screen->ReadPixel(100, 99), 0u);

    // Without this the next mark would be joined to the first one.
    screen->Flush();
    // Of 20 by 10 pixels, 15 columns and 5 rows are off the screen, leaving 5 by 5.
    screen->PutImage(-15, -5, *image); // partly off the top-left corner
    EXPECT_EQ(screen->Dirty(), (Rect{0, 0, 4, 4}));
}

TEST(Screen, PutImageLeavesColourKeyPixelsTransparent) {
    auto screen = MakeScreen();
    ASSERT_TRUE(screen);
    // A ground other than black lets untouched pixels be told from ones painted with 0.
    screen->FillArea(Rect{0, 0, 9, 9}, 0x1234);
    SurfacePtr image = screen->NewSurface(4, 1);
    ASSERT_TRUE(image);
    SDL_FillRect(image.get(), nullptr, 0xFFFF);
    // An SDL_Rect holds position and size, so this is columns 1 and 2, which land on x 3 and 4 of
    // the screen.
    const SDL_Rect keyed{1, 0, 2, 1};
    SDL_FillRect(image.get(), &keyed, 0xF800);
    SDL_SetColorKey(image.get(), SDL_TRUE, 0xF800);
    screen->PutImage(2, 2, *image);
    EXPECT_EQ(screen->ReadPixel(2, 2), 0xFFFFu);
    EXPECT_EQ(screen->ReadPixel(3, 2), 0x1234u);
    EXPECT_EQ(screen->ReadPixel(4, 2), 0x1234u);
    EXPECT_EQ(screen->ReadPixel(5, 2), 0xFFFFu);
}

TEST(Screen, PutImagePartAndCentredPlaceTheRightPixels) {
    auto screen = MakeScreen();
    ASSERT_TRUE(screen);
    SurfacePtr image = screen->NewSurface(31, 11);
    ASSERT_TRUE(image);
    SDL_FillRect(image.get(), nullptr, 0x0F0F);
    const SDL_Rect corner{30, 10, 1, 1};
    SDL_FillRect(image.get(), &corner, 0xFFFF);

    // Half of 31 and of 11, rounded down, is 15 and 5, so the image starts at 85,45 and its marked
    // corner lands on 115,55.
    screen->PutImageCentred(100, 50, *image);
    EXPECT_EQ(screen->Dirty(), (Rect{85, 45, 115, 55}));
    EXPECT_EQ(screen->ReadPixel(115, 55), 0xFFFFu);

    screen->Flush();
    // Copies 2 by 2 pixels starting at 29,9 of the image. The marked corner at 30,10 is the last
    // of them and so ends up at 301,301.
    screen->PutImagePart(29, 9, 2, 2, 300, 300, *image);
    EXPECT_EQ(screen->Dirty(), (Rect{300, 300, 301, 301}));
    EXPECT_EQ(screen->ReadPixel(301, 301), 0xFFFFu);
    EXPECT_EQ(screen->ReadPixel(300, 300), 0x0F0Fu);
}

// The 3 by 3 copy starts at 49,49, which puts the coloured pixel in its middle. The screen is
// cleared before the copy is put back, so the colour can only come from the surface.
TEST(Screen, SaveAreaCopiesTheScreenIntoASurface) {
    auto screen = MakeScreen();
    ASSERT_TRUE(screen);
    screen->FillArea(Rect{50, 50, 50, 50}, 0xABCD);
    SurfacePtr saved = screen->NewSurface(3, 3);
    ASSERT_TRUE(saved);
    screen->SaveArea(49, 49, *saved);
    screen->Clear(0);
    screen->PutImage(200, 200, *saved);
    EXPECT_EQ(screen->ReadPixel(201, 201), 0xABCDu);
    EXPECT_EQ(screen->ReadPixel(200, 200), 0u);
}

// Every setting is changed inside the inner block; the saver puts the old ones back when it is
// destroyed at the block's end.
TEST(Screen, StateSaverRestoresColourFontAlignmentAndClip) {
    auto screen = MakeScreen();
    ASSERT_TRUE(screen);
    auto font = TFont::FromBitmapBytes(test::FixedFontBytes('A', 1, 1, {{{"#"}}}));
    ASSERT_TRUE(font);
    screen->SetColour(8);
    screen->SetFont(font.get());
    screen->SetAlignment(HAlign::Centre, VAlign::Top);
    screen->SetClip(900, 0, 1000, 10); // empty: must come back empty
    {
        TScreenStateSaver saver(*screen);
        screen->SetColour(15);
        screen->SetFont(nullptr);
        screen->SetAlignment(HAlign::Right, VAlign::Bottom);
        screen->SetClip(1, 2, 3, 4);
    }
    EXPECT_EQ(screen->Colour(), screen->MapColour(8));
    EXPECT_EQ(screen->Font(), font.get());
    EXPECT_EQ(screen->HAlignment(), HAlign::Centre);
    EXPECT_EQ(screen->VAlignment(), VAlign::Top);
    EXPECT_TRUE(screen->Clip().IsEmpty());
}

TEST(Screen, DestroyingTheCurrentFontLeavesNoFont) {
    auto screen = MakeScreen();
    ASSERT_TRUE(screen);
    auto font = TFont::FromBitmapBytes(test::FixedFontBytes('A', 1, 1, {{{"#"}}}));
    ASSERT_TRUE(font);
    screen->SetFont(font.get());
    {
        TScreenStateSaver saver(*screen);
        // The saver still remembers this font. Restoring the pointer at the end of the block would
        // leave the screen with a dangling one.
        font.reset();
        EXPECT_EQ(screen->Font(), nullptr);
    }
    EXPECT_EQ(screen->Font(), nullptr) << "the saver must not bring back a destroyed font";
}

// Scopes nest: when the inner one ends, the screen installed before it is active again. This
// relies on no screen being installed when the test starts.
TEST(Screen, ActiveScreenIsInstalledForAScope) {
    auto outer = MakeScreen();
    auto inner = MakeScreen();
    ASSERT_TRUE(outer && inner);
    EXPECT_EQ(ActiveScreen(), nullptr);
    {
        ActiveScreenScope a(*outer);
        {
            ActiveScreenScope b(*inner);
            EXPECT_EQ(ActiveScreen(), inner.get());
        }
        EXPECT_EQ(ActiveScreen(), outer.get());
        SetActiveScreen(inner.get());
        // The inner screen is the active one at this point, so destroying it has to clear the
        // global pointer.
        inner.reset();
        EXPECT_EQ(ActiveScreen(), nullptr) << "a destroyed screen uninstalls itself";
        SetActiveScreen(outer.get());
    }
    EXPECT_EQ(ActiveScreen(), nullptr);
}

TEST(Screen, SavesTheSurfaceAsPng) {
    auto screen = MakeScreen();
    ASSERT_TRUE(screen);
    FillBox(*screen, 0, 0, 9, 9, 8);
    const std::filesystem::path path =
        std::filesystem::path(testing::TempDir()) / "pelzo_screen_save.png";
    ASSERT_TRUE(screen->SavePng(path.string()));
    SurfacePtr loaded{IMG_Load(path.string().c_str())};
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->w, 800);
    // A loaded PNG need not have the screen's pixel format, so it is converted before its pixels
    // are read as 16-bit values.
    SurfacePtr converted{SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGB565, 0)};
    ASSERT_TRUE(converted);
    const auto* pixels = static_cast<const std::uint16_t*>(converted->pixels);
    // The red box covers columns 0 to 9, so index 10 is the first pixel beside it. Both are in the
    // top row, so the row pitch doesn't matter.
    EXPECT_EQ(pixels[0], Rgb565(255, 0, 0));
    EXPECT_EQ(pixels[10], 0);
    std::filesystem::remove(path);
    EXPECT_FALSE(screen->SavePng("/nonexistent-folder/x.png"));
}

} // namespace
} // namespace pelzo
