// The options dialog edits the current profile live; the type preview box
// lays out the schematic of each exercise type.

#include "gui/TColorSelector.h"
#include "gui/TLabel.h"
#include "menus/TMainDialog.h"
#include "menus/TMainMenuContext.h"
#include "menus/TOptionsDialog.h"
#include "menus/TTypePreviewBox.h"
#include "users/CurrentProfile.h"

#include "MenuScreens.h"

namespace pelzo {
namespace {

class Options : public test::MenuScreens {};

TEST_F(Options, F8OpensTheOptionsWhichChangeTheProfileLive) {
    Start(std::make_unique<TMainMenuContext>());
    (void)Turns(2);
    auto* main = dynamic_cast<TMainDialog*>(Top());
    ASSERT_NE(main, nullptr);
    Press(SDLK_F8);
    auto* options = dynamic_cast<TOptionsDialog*>(Top());
    ASSERT_NE(options, nullptr);
    EXPECT_FALSE(options->ColourSelector()->Visible());

    struct Case {
        SDL_Keycode key; // the item's hot key
        std::uint8_t* byte;
    };
    TProfileSettings& p = currentProfile;
    for (const Case& c : {Case{SDLK_s, &p.saveResults}, Case{SDLK_d, &p.demonstration},
                          Case{SDLK_k, &p.keepEnds}, Case{SDLK_f, &p.feedbackSounds},
                          Case{SDLK_e, &p.carrierSounds}, Case{SDLK_m, &p.music}}) {
        const std::uint8_t before = *c.byte;
        Press(c.key);
        EXPECT_NE(*c.byte, before) << static_cast<char>(c.key);
    }
    // A plain background offers its colour at the next idle turn.
    Press(SDLK_p);
    EXPECT_EQ(p.backgroundPicture, 0);
    EXPECT_TRUE(options->ColourSelector()->Visible());
    EXPECT_TRUE(options->ColourLabel()->Visible());
    Press(SDLK_c); // the label's hot key focuses the colours
    Press(SDLK_RIGHT);
    EXPECT_EQ(p.backgroundColour, 1);
    Press(SDLK_p);
    EXPECT_EQ(p.backgroundPicture, 1);
    EXPECT_FALSE(options->ColourSelector()->Visible());

    Press(SDLK_ESCAPE);
    EXPECT_EQ(Top(), main);
}

class TypePreview : public test::MenuScreens {
protected:
    // Inner area of a 300 x 200 box at (100, 100): inset by ScaleLen(20).
    static constexpr int kLeft = 100 + 25, kRight = 399 - 25, kTop = 100 + 25, kBottom = 299 - 25;
};

TEST_F(TypePreview, EveryTypeLaysItsBoxesInsideTheFrame) {
    std::uint32_t type = 1;
    int count = 0;
    TTypePreviewBox box(100, 100, 399, 299, &type, &count);
    for (type = 1; type <= 6; ++type) {
        for (count = 0; count <= 6; ++count) {
            SCOPED_TRACE("type " + std::to_string(type) + ", count " + std::to_string(count));
            const auto boxes = box.Layout(type, count);
            EXPECT_EQ(boxes.size(), static_cast<std::size_t>(type == 5 ? 2 * count : count));
            for (const auto& b : boxes) {
                EXPECT_GE(b.rect.x1, kLeft);
                EXPECT_LE(b.rect.x2, kRight);
                EXPECT_GE(b.rect.y1, kTop);
                EXPECT_LE(b.rect.y2, kBottom);
                EXPECT_LE(b.rect.x1, b.rect.x2);
                EXPECT_LE(b.rect.y1, b.rect.y2);
            }
        }
    }
    EXPECT_TRUE(box.Layout(7, 3).empty());
}

TEST_F(TypePreview, ShapesOfTheTypes) {
    std::uint32_t type = 1;
    int count = 3;
    TTypePreviewBox box(100, 100, 399, 299, &type, &count);
    // Type 1: squares growing by 1.5 on one ground line.
    auto b = box.Layout(1, 3);
    ASSERT_EQ(b.size(), 3u);
    const int w0 = b[0].rect.Width();
    EXPECT_NEAR(b[1].rect.Width(), w0 * 1.5, 1.0);
    EXPECT_NEAR(b[2].rect.Width(), w0 * 2.25, 1.0);
    for (const auto& square : b) {
        EXPECT_EQ(square.rect.Width(), square.rect.Height());
        EXPECT_EQ(square.rect.y2, kBottom);
    }
    // Type 2: from the right, the first full height, then 1.5 times lower.
    b = box.Layout(2, 3);
    EXPECT_EQ(b[0].rect.x2, kRight);
    EXPECT_EQ(b[0].rect.Height(), kBottom - kTop + 1);
    EXPECT_NEAR(b[1].rect.Height(), b[0].rect.Height() / 1.5, 1.0);
    // Type 3: from the bottom up, the first full width.
    b = box.Layout(3, 3);
    EXPECT_EQ(b[0].rect.y2, kBottom);
    EXPECT_EQ(b[0].rect.Width(), kRight - kLeft + 1);
    EXPECT_LT(b[1].rect.y2, b[0].rect.y1);
    // Type 4 numbers its places, type 5 pairs 1..3 with 4..6, type 6 has one odd box.
    b = box.Layout(4, 3);
    EXPECT_EQ((std::vector<int>{b[0].number, b[1].number, b[2].number}),
              (std::vector<int>{1, 2, 3}));
    b = box.Layout(5, 2);
    EXPECT_EQ((std::vector<int>{b[0].number, b[1].number, b[2].number, b[3].number}),
              (std::vector<int>{1, 4, 2, 5}));
    EXPECT_EQ(b[0].colour, 28);
    EXPECT_EQ(b[2].colour, 24);
    b = box.Layout(6, 3);
    EXPECT_EQ((std::vector<int>{b[0].colour, b[1].colour, b[2].colour}),
              (std::vector<int>{8, 28, 28}));
}

TEST_F(TypePreview, RedrawsWhenTypeOrCountChangeAndACountOfZeroLeavesTheFrame) {
    std::uint32_t type = 4;
    int count = 0;
    TTypePreviewBox box(100, 100, 399, 299, &type, &count);
    box.Redraw();
    const std::uint32_t face = screen->ReadPixel(250, 250);
    EXPECT_EQ(screen->ReadPixel(kLeft + 5, kBottom - 5), face);
    count = 3;
    box.Idle();
    EXPECT_EQ(screen->ReadPixel(kLeft + 5, kBottom - 5), screen->MapColour(28));
    type = 6;
    box.Idle();
    EXPECT_EQ(screen->ReadPixel(kLeft + 5, kBottom - 5), screen->MapColour(8));
}

} // namespace
} // namespace pelzo
