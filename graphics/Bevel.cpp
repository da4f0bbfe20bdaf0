/*
 * Draws a box whose edges look raised or sunken. DrawBevelBox sorts the corners, chooses the
 * colours once and passes both to the rounded or the square painter. The painters work in layers,
 * later fills covering parts of earlier ones, so their order matters. They may leave the screen's
 * current colour changed.
 */
#include "graphics/Bevel.h"

#include "graphics/Primitives.h"
#include "graphics/Rect.h"
#include "graphics/TScreen.h"

#include <utility>

namespace pelzo {
namespace {

struct BevelColours {
    std::uint32_t face;
    std::uint32_t light;
    std::uint32_t dark;
    std::uint32_t fill;
    std::uint32_t outline;
};

BevelColours ChooseColours(const TScreen& screen, const BevelStyle& style) noexcept {
    const bool sunken = style.sunken || style.pressed;
    BevelColours c{};
    if (style.activeEnabled) {
        c.face = screen.UiColour(3);
        c.light = screen.UiColour(4);
        c.dark = screen.UiColour(5);
    } else {
        c.face = screen.UiColour(6);
        c.light = screen.UiColour(7);
        c.dark = screen.UiColour(8);
    }
    // Swapping the pair here is enough to turn a raised edge into a sunken one; the painters go on
    // using light for top and left, dark for bottom and right.
    if (sunken) {
        std::swap(c.light, c.dark);
    }
    c.fill = style.darkFill ? screen.UiColour(0) : c.face;
    c.outline = screen.UiColour(2);
    return c;
}

void Fill(TScreen& screen, int x1, int y1, int x2, int y2, std::uint32_t pixel) noexcept {
    // Sorting turns round a span whose ends come out reversed, as can happen in a very small box.
    screen.FillArea(Rect::Sorted(x1, y1, x2, y2), pixel);
}

void DrawRounded(TScreen& screen, const Rect& b, const BevelColours& c,
                 const BevelStyle& style) noexcept {
    const int r = kBevelOuterRadius;
    const int ri = kBevelInnerRadius;
    const int mid = (b.x1 + b.x2) / 2;
    if (!style.transparent) {
        screen.SetColourPixel(c.fill);
        FillRoundRect(screen, b.x1, b.y1, b.x2, b.y2, r);
    }
    const int left = b.x1 + r;
    const int right = b.x2 - r;
    const int top = b.y1 + r;
    const int bottom = b.y2 - r;
    // Outer quarter discs come first and smaller ones in the fill colour go over them, leaving a
    // ring at the corners. With radii 8 and 5 the ring is 3 pixels wide, and the straight left
    // band, x1 to x1 + 2, meets it.
    screen.SetColourPixel(c.light);
    FillArc(screen, left, top, r, r, -1, -1);
    FillArc(screen, left, bottom, r, r, -1, 1);
    screen.SetColourPixel(c.dark);
    FillArc(screen, right, top, r, r, 1, -1);
    FillArc(screen, right, bottom, r, r, 1, 1);
    screen.SetColourPixel(c.fill);
    FillArc(screen, left, top, ri, ri, -1, -1);
    FillArc(screen, left, bottom, ri, ri, -1, 1);
    FillArc(screen, right, top, ri, ri, 1, -1);
    FillArc(screen, right, bottom, ri, ri, 1, 1);

    Fill(screen, b.x1, top, b.x1 + r - ri - 1, bottom, c.light);
    Fill(screen, b.x2 - r + ri + 1, top, b.x2, bottom, c.dark);

    const int topBandEnd = b.y1 + r - ri - 1;
    Fill(screen, left, b.y1, mid, topBandEnd, c.light);
    // The top edge runs from the light left corner to the dark right one, so its right half blends
    // between them. On the bottom edge the blend is in the left half.
    FillGradient(screen, mid, b.y1, right, topBandEnd, c.light, c.dark, 100);

    const int bottomBandStart = b.y2 - r + ri + 1;
    FillGradient(screen, left, bottomBandStart, mid, b.y2, c.light, c.dark, 100);
    Fill(screen, mid, bottomBandStart, right, b.y2, c.dark);

    // Comes last so that the bands and arcs do not cover it.
    if (style.outlined) {
        screen.SetColourPixel(c.outline);
        DrawRoundRect(screen, b.x1, b.y1, b.x2, b.y2, r);
    }
}

void DrawSquare(TScreen& screen, const Rect& b, int d, const BevelColours& c,
                const BevelStyle& style) noexcept {
    const int o = style.outlined ? 1 : 0;
    if (style.pressed) {
        Fill(screen, b.x1 + o, b.y1 + o, b.x2 - o, b.y1 + o, c.dark);
        Fill(screen, b.x1 + o, b.y1 + o + 1, b.x1 + o, b.y2 - o, c.dark);
    }
    // The fill starts d pixels in, whether or not there is an outline. With d = 2 and an outline
    // the rings below lie at 1 and 2, so the inner one covers the rim of the fill and has to be
    // drawn after it.
    if (!style.transparent) {
        Fill(screen, b.x1 + d, b.y1 + d, b.x2 - d, b.y2 - d, c.fill);
    }
    // A pass draws one ring, a pixel further in than the last. In a box from 0,0 to 9,9 without
    // outline, the first ring has light at the top from x 0 to 8 and dark at the bottom from x 1
    // to 9. The corners 9,0 and 0,9, where light meets dark, get the face colour.
    for (int i = o; i < o + d; ++i) {
        Fill(screen, b.x1 + i, b.y1 + i, b.x2 - i - 1, b.y1 + i, c.light);
        Fill(screen, b.x1 + i, b.y1 + i + 1, b.x1 + i, b.y2 - i - 1, c.light);
        Fill(screen, b.x1 + i + 1, b.y2 - i, b.x2 - i, b.y2 - i, c.dark);
        Fill(screen, b.x2 - i, b.y1 + i + 1, b.x2 - i, b.y2 - i - 1, c.dark);
        Fill(screen, b.x2 - i, b.y1 + i, b.x2 - i, b.y1 + i, c.face);
        Fill(screen, b.x1 + i, b.y2 - i, b.x1 + i, b.y2 - i, c.face);
    }
    if (style.outlined) {
        screen.SetColourPixel(c.outline);
        DrawRect(screen, b.x1, b.y1, b.x2, b.y2);
    }
}

} // namespace

void DrawBevelBox(TScreen& screen, int x1, int y1, int x2, int y2, int border,
                  const BevelStyle& style) noexcept {
    const Rect box = Rect::Sorted(x1, y1, x2, y2);
    const BevelColours colours = ChooseColours(screen, style);
    if (style.rounded) {
        // The border width is not passed on: a rounded edge takes its width from the two radii.
        DrawRounded(screen, box, colours, style);
    } else {
        DrawSquare(screen, box, border, colours, style);
    }
}

} // namespace pelzo
