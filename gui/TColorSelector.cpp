/*
 * Shows a palette as 4 rows of 8 bevelled cells and writes the chosen colour number straight into
 * the caller's int. Draw and HandleEvent share Inner for the grid's area, so a press is resolved
 * against the same rectangle that was painted. The number is always column + 8 * row, which both
 * key movement and pointer picking rebuild.
 */
#include "gui/TColorSelector.h"

#include "core/KeyCodes.h"
#include "core/TEvent.h"
#include "graphics/Primitives.h"
#include "graphics/TScreen.h"

#include <algorithm>

namespace pelzo {

TColorSelector::TColorSelector(int x1, int y1, int x2, int y2, std::uint32_t opts,
                               std::int32_t* value)
    : TView(x1, y1, x2, y2, opts), m_value(value) {
    state |= sfSunken;
    kind = vkColorSelector;
}

Rect TColorSelector::Inner() const noexcept {
    const int inset = borderWidth + 1;
    return Rect{left + inset, top + inset, right - inset, bottom - inset};
}

void TColorSelector::Draw() {
    TView::Draw();
    TScreen* screen = GuiScreen();
    if (screen == nullptr) {
        return;
    }
    const Rect in = Inner();
    const int w = in.Width();
    const int h = in.Height();
    // Without a value, -1 matches no cell, so none is drawn sunken.
    const int chosen = m_value != nullptr ? *m_value : -1;
    const std::uint32_t cellBits =
        state & ~(sfOutlined | sfSunken | sfRounded | sfPressed | sfDarkFill | sfTransparent);
    for (int i = 0; i < 4; ++i) {
        for (int k = 0; k < 8; ++k) {
            // Multiplying before dividing spreads the remainder over the cells without gaps: w =
            // 100 gives offsets 0..11, 12..24 and so on up to 87..99.
            const int x1 = in.x1 + w * k / 8;
            const int x2 = in.x1 + w * (k + 1) / 8 - 1;
            const int y1 = in.y1 + h * i / 4;
            const int y2 = in.y1 + h * (i + 1) / 4 - 1;
            const int colour = 8 * i + k;
            DrawBevel(x1, y1, x2, y2, 2,
                      cellBits | (colour == chosen ? std::uint32_t{sfSunken} : 0U));
            FillBox(*screen, x1 + 2, y1 + 2, x2 - 2, y2 - 2, static_cast<std::uint32_t>(colour));
        }
    }
}

void TColorSelector::HandleEvent(TEvent& event) {
    TView::HandleEvent(event);
    if (!Focused() || m_value == nullptr) {
        return;
    }
    const int before = *m_value;
    if (event.KeyDown() || event.KeyRepeated()) {
        // Clamping lets a number outside the grid serve as a starting point: -1 counts as 0. From
        // 13 (row 1, column 5), Down gives 21.
        int row = std::clamp(*m_value, 0, 31) / 8;
        int column = std::clamp(*m_value, 0, 31) % 8;
        bool moved = true;
        switch (event.key) {
        case key::Up:
            row = std::max(row - 1, 0);
            break;
        case key::Down:
            row = std::min(row + 1, 3);
            break;
        case key::Right:
            column = std::min(column + 1, 7);
            break;
        case key::Left:
            column = std::max(column - 1, 0);
            break;
        default:
            moved = false;
        }
        if (moved) {
            *m_value = column + 8 * row;
            Redraw();
        }
    }
    const Rect in = Inner();
    // The size tests guard the divisions below. Each division truncates to a cell index before the
    // row is multiplied by 8: offset 50 of width 100 is column 4, offset 25 of height 40 is row 2,
    // giving 20.
    if (event.Has(mbLeftPressed) && in.Contains(event.x, event.y) && in.Width() > 0 &&
        in.Height() > 0) {
        *m_value = ((event.x - in.x1) * 8) / in.Width() + ((event.y - in.y1) * 4) / in.Height() * 8;
        if (*m_value != before) {
            Redraw();
        }
    }
}

} // namespace pelzo
