/*
 * Paints one fixed page each time the context is entered, working from the background up so that
 * later shapes and texts lie over earlier ones. Right and bottom edges are measured back from the
 * last pixel, w - 1 and h - 1, which mirrors the left and top margins.
 */
#include "core/TStandInContext.h"

#include "base/TStringTable.h"
#include "core/Scale.h"
#include "graphics/Bevel.h"
#include "graphics/Primitives.h"
#include "graphics/TScreen.h"
#include "graphics/Text.h"

namespace pelzo {

namespace {

// Colour numbers of the screen's fixed table.
constexpr std::uint32_t kBackground = 22;
constexpr std::uint32_t kTitleColour = 21;
constexpr std::uint32_t kTextColour = 0;
constexpr std::uint32_t kAccent = 5;

} // namespace

void TStandInContext::Enter() {
    Draw();
}

void TStandInContext::Draw() {
    TScreen& screen = *m_screen;
    const int w = screen.Width();
    const int h = screen.Height();
    // A clip left by earlier drawing must not cut the page.
    screen.ResetClip();
    screen.Clear(kBackground);
    DrawBevelBox(screen, ScaleLen(64), ScaleLen(48), w - 1 - ScaleLen(64), h - 1 - ScaleLen(48), 4,
                 BevelStyle{});
    screen.SetColour(kAccent);
    FillRoundRect(screen, ScaleLen(96), ScaleLen(80), w - 1 - ScaleLen(96), ScaleLen(150), 12);
    // The outline repeats the filled box's coordinates and comes second, so the fill does not
    // cover it.
    screen.SetColour(kTitleColour);
    DrawRoundRect(screen, ScaleLen(96), ScaleLen(80), w - 1 - ScaleLen(96), ScaleLen(150), 12);
    FillEllipse(screen, ScaleLen(160), ScaleLen(300), ScaleLen(40), ScaleLen(40));
    screen.SetColour(8);
    FillEllipse(screen, w / 2, ScaleLen(300), ScaleLen(40), ScaleLen(40));
    screen.SetColour(26);
    FillEllipse(screen, w - 1 - ScaleLen(160), ScaleLen(300), ScaleLen(40), ScaleLen(40));

    screen.SetAlignment(HAlign::Centre, VAlign::Centre);
    screen.SetColour(kTitleColour);
    DrawText(screen, w / 2, ScaleLen(115), GetText(2, 1));
    screen.SetColour(kTextColour);
    DrawText(screen, w / 2, ScaleLen(200), GetText(2, 2));
    DrawText(screen, w / 2, ScaleLen(380), GetText(2, 3));
    DrawText(screen, w / 2, ScaleLen(410), GetText(2, 4));
    // Alignment is kept in the shared screen, so the centring would otherwise carry over into
    // later text.
    screen.SetAlignment(HAlign::Left, VAlign::Bottom);
}

} // namespace pelzo
