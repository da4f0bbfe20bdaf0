/*
 * Paints the round close knob out of shifted filled ellipses, then crosses it with two diagonal
 * strokes. Draw reads its colours by role, light and dark changing places while the knob is
 * pressed and another set serving when it is not active and enabled. DrawFrame works from the same
 * centre, its radius smaller by the border width.
 */
#include "gui/TCloseButton.h"

#include "graphics/Primitives.h"
#include "graphics/TScreen.h"

#include <utility>

namespace pelzo {

TCloseButton::TCloseButton(int x1, int y1, int x2, int y2, int hot, int cmd, std::uint32_t opts)
    : TButton(x1, y1, x2, y2, hot, cmd, opts) {
    state &= ~sfOutlined;
    kind = vkCloseButton;
}

void TCloseButton::Draw() {
    TScreen* screen = GuiScreen();
    if (screen == nullptr) {
        return;
    }
    if (bottom - top != right - left) {
        bottom = top + (right - left);
    }
    const int r = (right - left) / 2;
    const int cx = (left + right) / 2;
    const int cy = (top + bottom) / 2;
    const int b = borderWidth;
    std::uint32_t face = screen->UiColour(roFace);
    std::uint32_t light = screen->UiColour(roLight);
    std::uint32_t dark = screen->UiColour(roDark);
    if (ActiveEnabled()) {
        if (Pressed()) {
            std::swap(light, dark);
        }
    } else {
        face = screen->UiColour(roFaceInactive);
        light = screen->UiColour(roLightInactive);
        dark = screen->UiColour(roDarkInactive);
    }
    const auto disc = [&](std::uint32_t pixel, int x, int y) {
        screen->SetColourPixel(pixel);
        FillEllipse(*screen, x, y, r, r);
    };
    // Order matters: later discs cover earlier ones, and the centred face comes last, leaving only
    // the shifted edges visible as a rim.
    disc(face, cx - b, cy + b);
    disc(face, cx + b, cy - b);
    disc(light, cx - b, cy);
    disc(dark, cx + b, cy + b);
    disc(dark, cx + b, cy);
    disc(dark, cx, cy + b);
    disc(light, cx - b, cy - b);
    disc(light, cx, cy - b);
    disc(face, cx, cy);

    SetRoleColour(*screen, roDarkFill);
    // Distance from the bounding square's side to the circle's diagonal point: r = 20 gives 20 -
    // 14 = 6, so strokes start 10 pixels in.
    const int f = r - static_cast<int>(r / 1.4142135623730951);
    for (int i = 0; i < 2; ++i) {
        DrawLine(*screen, left + f + 4, top + f + 4 + i, right - f - 4 - i, bottom - f - 4);
        DrawLine(*screen, left + f + 4 + i, bottom - f - 4, right - f - 4, top + f + 4 + i);
    }
}

void TCloseButton::DrawFrame() {
    if (TScreen* screen = GuiScreen()) {
        const int r = (right - left) / 2 - borderWidth;
        DrawEllipse(*screen, (left + right) / 2, (top + bottom) / 2, r, r);
    }
}

} // namespace pelzo
