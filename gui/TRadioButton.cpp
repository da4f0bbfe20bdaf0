/*
 * Draws and operates one diamond-shaped choice. The chosen state is not stored in the button:
 * IsChecked compares the shared int with choice on each call, so writing that int in Activate
 * marks this button and unmarks its siblings at once. The redraws that follow make the change
 * visible.
 */
#include "gui/TRadioButton.h"

#include "graphics/Primitives.h"
#include "graphics/TScreen.h"
#include "gui/TGroup.h"

#include <cstdlib>
#include <utility>

namespace pelzo {
namespace {

// The outline of a diamond of radius r around (cx, cy), light on the left
// edges and dark on the right ones.
void DrawDiamond(TScreen& screen, int cx, int cy, int r, std::uint32_t light, std::uint32_t dark) {
    screen.SetColourPixel(light);
    DrawLine(screen, cx - r, cy, cx, cy - r);
    DrawLine(screen, cx - r, cy, cx, cy + r);
    screen.SetColourPixel(dark);
    DrawLine(screen, cx, cy - r, cx + r, cy);
    DrawLine(screen, cx + r, cy, cx, cy + r);
}

} // namespace

TRadioButton::TRadioButton(int x1, int y1, int x2, int y2, std::string_view text, int hot,
                           int number, std::int32_t* value)
    : TSelectorItem(x1, y1, x2, y2, text, hot), choice(number), m_value(value) {
    kind = vkRadioButton;
}

bool TRadioButton::IsChecked() const {
    return m_value != nullptr && *m_value == choice;
}

void TRadioButton::Activate() {
    ClearHover();
    // Choosing the current item again, or having no int to write, changes nothing and repaints
    // nothing.
    if (IsChecked() || m_value == nullptr) {
        return;
    }
    TGroup* group = OwnerGroup();
    if (group != nullptr) {
        group->SetState(sfPressed, false);
    }
    *m_value = choice;
    // The whole group is repainted because the previously chosen sibling must lose its mark; the
    // int is already written, so each item draws its new state.
    if (group != nullptr) {
        group->Redraw();
    }
    Redraw();
}

void TRadioButton::DrawMark(int x1, int y1, int x2, int y2, int t) {
    TScreen* screen = GuiScreen();
    if (screen == nullptr) {
        return;
    }
    const bool on = MarkActive();
    std::uint32_t light = screen->UiColour(on ? roLight : roLightInactive);
    std::uint32_t dark = screen->UiColour(on ? roDark : roDarkInactive);
    const bool chosen = IsChecked();
    if (chosen) {
        // Swapping the edge colours makes the chosen diamond look sunken.
        std::swap(light, dark);
    }
    const int cx = (x1 + x2) / 2;
    const int cy = (y1 + y2) / 2;
    const int r = (x2 - x1) / 2;
    // Nested outlines with radii r down to r - t + 1 build an edge t pixels thick.
    for (int k = 0; k < t; ++k) {
        DrawDiamond(*screen, cx, cy, r - k, light, dark);
    }
    if (chosen) {
        const std::uint32_t dot =
            screen->UiColour(Active() && !Enabled() ? roFaceInactive : roDarkFill);
        // Fills a small diamond row by row: for t 2 the half widths are 0, 1, 2, 1, 0.
        for (int dy = -t; dy <= t; ++dy) {
            const int half = t - std::abs(dy);
            FillBox(*screen, cx - half, cy + dy, cx + half, cy + dy, dot);
        }
    }
}

void TRadioButton::DrawFrame() {
    TScreen* screen = GuiScreen();
    if (screen == nullptr || !HasSiblings()) {
        return;
    }
    const std::uint32_t colour = screen->Colour();
    // The radius is one pixel more than the mark's, so the frame surrounds the mark without
    // covering it.
    DrawDiamond(*screen, (markLeft + markRight) / 2, (markTop + markBottom) / 2,
                (markRight - markLeft) / 2 + 1, colour, colour);
}

} // namespace pelzo
