/*
 * Draws a small diagram of boxes for a type and a count that are read through borrowed pointers.
 * Layout() does only geometry, from the view's bounds to a list of boxes, and Draw() stores the
 * current pair and paints what Layout() gives for it. Idle() compares the stored pair with the
 * current values and asks for a redraw when they differ, so whoever changes the values need not
 * tell this view. A null pointer reads as 0, which yields no boxes.
 */
#include "menus/TTypePreviewBox.h"

#include "core/Scale.h"
#include "graphics/Primitives.h"
#include "graphics/TScreen.h"
#include "graphics/TScreenStateSaver.h"
#include "graphics/Text.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace pelzo {

namespace {

constexpr int kBoxColour = 28;
constexpr int kOddColour = 8;
constexpr int kOutlineColour = 0;
constexpr double kStep = 1.5;

// Halves away from zero.
int Round(double v) {
    return static_cast<int>(std::lround(v));
}

} // namespace

TTypePreviewBox::TTypePreviewBox(int x1, int y1, int x2, int y2, const std::uint32_t* type,
                                 const int* count)
    : TView(x1, y1, x2, y2, 0), m_type(type), m_count(count) {
    state |= sfSunken;
    state &= ~sfFramed;
}

std::vector<TTypePreviewBox::Box> TTypePreviewBox::Layout(std::uint32_t type, int n) const {
    const int inset = ScaleLen(20);
    const int g = ScaleLen(10);
    const int x0 = left + inset;
    const int x9 = right - inset;
    const int y0 = top + inset;
    const int yb = bottom - inset;
    // Both edges belong to the area, hence the + 1 here and the matching - 1 wherever a far edge
    // is worked out below.
    const int W = x9 - x0 + 1;
    const int H = yb - y0 + 1;
    std::vector<Box> boxes;
    if (n < 1) {
        return boxes;
    }
    // n columns share what n - 1 gaps leave over. With W = 100, g = 10 and n = 4 that is 70 / 4 =
    // 17, and the 2 pixels left by the division stay unused.
    const int equalW = (W - g * (n - 1)) / n;
    // Squares no higher than the frame (few objects in a wide box).
    const int side = std::min(equalW, H);
    switch (type) {
    case 1: {
        double sum = 0;
        for (int i = 0; i < n; ++i) {
            sum += std::pow(kStep, i);
        }
        // The largest square must also fit the height of the frame.
        const double first = std::min((W - g * (n - 1)) / sum, H / std::pow(kStep, n - 1));
        int x = x0;
        for (int i = 0; i < n; ++i) {
            const int w = Round(first * std::pow(kStep, i));
            boxes.push_back({Rect{x, yb - w + 1, x + w - 1, yb}, kBoxColour, 0});
            x += w + g;
        }
        break;
    }
    case 2:
        for (int i = 0; i < n; ++i) {
            const int h = Round(H / std::pow(kStep, i));
            // Columns are counted from the right edge, so the full-height bar stands rightmost; H
            // = 90 gives 90, 60, 40 going left.
            const int xr = x9 - i * (equalW + g);
            boxes.push_back({Rect{xr - equalW + 1, yb - h + 1, xr, yb}, kBoxColour, 0});
        }
        break;
    case 3: {
        const int h = (H - g * (n - 1)) / n;
        for (int i = 0; i < n; ++i) {
            const int w = Round(W / std::pow(kStep, i));
            // Rows are counted from the bottom up, which puts the full-width bar lowest.
            const int yBottom = yb - i * (h + g);
            boxes.push_back({Rect{x0, yBottom - h + 1, x0 + w - 1, yBottom}, kBoxColour, 0});
        }
        break;
    }
    case 4:
    case 6:
        for (int i = 0; i < n; ++i) {
            // The step is equalW even where H has made side smaller, so the squares keep their
            // columns and only the gaps widen.
            const int x = x0 + i * (equalW + g);
            const int colour = (type == 6 && i == 0) ? kOddColour : kBoxColour;
            boxes.push_back(
                {Rect{x, yb - side + 1, x + side - 1, yb}, colour, type == 4 ? i + 1 : 0});
        }
        break;
    case 5: {
        // Two rows and one gap must fit the height: H = 90 and g = 10 allow at most 40 each.
        const int h = std::min(equalW, (H - g) / 2);
        for (int l = 0; l < n; ++l) {
            const int x = x0 + l * (equalW + g);
            // Both boxes of a pair share a colour. Three pairs get 28, 24 and 20, numbered 1, 2, 3
            // above 4, 5, 6.
            const int colour = kBoxColour - 4 * l;
            boxes.push_back({Rect{x, y0, x + equalW - 1, y0 + h - 1}, colour, 1 + l});
            boxes.push_back({Rect{x, yb - h + 1, x + equalW - 1, yb}, colour, 4 + l});
        }
        break;
    }
    default:
        break;
    }
    return boxes;
}

void TTypePreviewBox::Draw() {
    TView::Draw();
    // Layout() below is given these stored values, not the pointers again, so Idle() compares
    // against the same pair the drawing used.
    m_shownType = m_type != nullptr ? *m_type : 0;
    m_shownCount = m_count != nullptr ? *m_count : 0;
    TScreen* screen = GuiScreen();
    if (screen == nullptr) {
        return;
    }
    const TScreenStateSaver saved(*screen);
    screen->SetAlignment(HAlign::Centre, VAlign::Centre);
    for (const Box& box : Layout(m_shownType, m_shownCount)) {
        const Rect& r = box.rect;
        FillBox(*screen, r.x1, r.y1, r.x2, r.y2,
                screen->MapColour(static_cast<std::uint32_t>(box.colour)));
        screen->SetColour(kOutlineColour);
        DrawRect(*screen, r.x1, r.y1, r.x2, r.y2);
        // Without a font the box is still drawn, just without its number.
        if (box.number != 0 && screen->Font() != nullptr) {
            DrawText(*screen, (r.x1 + r.x2) / 2, (r.y1 + r.y2) / 2, std::to_string(box.number));
        }
    }
    screen->MarkDirty(left, top, right, bottom);
}

void TTypePreviewBox::Idle() {
    const std::uint32_t type = m_type != nullptr ? *m_type : 0;
    const int count = m_count != nullptr ? *m_count : 0;
    if (type != m_shownType || count != m_shownCount) {
        Redraw();
    }
}

} // namespace pelzo
