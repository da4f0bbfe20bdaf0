/*
 * Shows and toggles one byte that belongs to the caller. The byte itself is the checked state:
 * IsChecked reads it afresh for each drawing, and Activate flips it and sets the pressed bit to
 * match. With a null pointer the box reads as unchecked and nothing is stored.
 */
#include "gui/TCheckBox.h"

#include "core/Scale.h"
#include "graphics/Primitives.h"
#include "graphics/TScreen.h"

namespace pelzo {

TCheckBox::TCheckBox(int x1, int y1, int x2, int y2, std::string_view text, int hot,
                     std::uint8_t* value)
    : TSelectorItem(x1, y1, x2, y2, text, hot), m_value(value) {
    kind = vkCheckBox;
}

bool TCheckBox::IsChecked() const {
    return m_value != nullptr && *m_value != 0;
}

void TCheckBox::Activate() {
    ClearHover();
    const bool checked = !IsChecked();
    if (m_value != nullptr) {
        *m_value = checked ? 1 : 0;
    }
    SetState(sfPressed, checked);
}

void TCheckBox::DrawMark(int x1, int y1, int x2, int y2, int t) {
    TScreen* screen = GuiScreen();
    if (screen == nullptr) {
        return;
    }
    const bool checked = IsChecked();
    // Only the active and enabled bits come from the view's state; whether the mark looks sunken
    // follows the byte.
    DrawBevel(x1, y1, x2, y2, t,
              (state & kActiveEnabled) | (checked ? std::uint32_t{sfSunken} : 0U));
    if (!checked) {
        return;
    }
    SetRoleColour(*screen, Active() && !Enabled() ? roFaceInactive : roDarkFill);
    // Each pass draws the tick once more, shifted by one pixel, to make it t lines thick. For a
    // mark from (0, 0) to (19, 19) with t = 2, the first pass runs from (3, 9) down to (3, 16) and
    // then up to (16, 3).
    for (int i = 0; i < t; ++i) {
        const int x = x1 + t + i + 1;
        const int b = y2 - t - 1;
        DrawLine(*screen, x, (y1 + y2) / 2 - i, x, b);
        DrawLine(*screen, x, b, x2 - t - 1, y1 + t + i + 1);
    }
}

void TCheckBox::DrawFrame() {
    TScreen* screen = GuiScreen();
    if (screen == nullptr || !HasSiblings()) {
        return;
    }
    if (Has(sfRounded)) {
        DrawRoundRect(*screen, markLeft - 1, markTop - 1, markRight + 1, markBottom + 1,
                      ScaleLen(10));
    } else {
        DrawRect(*screen, markLeft - 1, markTop - 1, markRight + 1, markBottom + 1);
    }
}

} // namespace pelzo
