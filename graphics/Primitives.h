#pragma once

// The drawing primitives of the program. Each draws on the given screen in
// logical coordinates, keeps inside the screen's clip and adds what it drew
// to the dirty rectangle. Rectangles are two inclusive corners in any order.
// "Current colour" is the screen's Colour(); a colour c is a colour value
// mapped with MapColour.

#include <cstdint>

namespace pelzo {

class TScreen;

void PutPixel(TScreen& screen, int x, int y, std::uint32_t pixel) noexcept;
// Both end points are drawn.
void DrawLine(TScreen& screen, int x1, int y1, int x2, int y2) noexcept;
void DrawRect(TScreen& screen, int x1, int y1, int x2, int y2) noexcept;
void FillBox(TScreen& screen, int x1, int y1, int x2, int y2, std::uint32_t c) noexcept;
// Shades from pixel value a at the left to b at the right in `steps`
// vertical bands; nothing for steps < 1.
void FillGradient(TScreen& screen, int x1, int y1, int x2, int y2, std::uint32_t a, std::uint32_t b,
                  int steps) noexcept;
// One quarter of an ellipse: sx, sy (+1 or -1) choose the quarter, which runs
// from (cx, cy + sy * ry) to (cx + sx * rx, cy).
void DrawArc(TScreen& screen, int cx, int cy, int rx, int ry, int sx, int sy) noexcept;
void FillArc(TScreen& screen, int cx, int cy, int rx, int ry, int sx, int sy) noexcept;
void DrawRoundRect(TScreen& screen, int x1, int y1, int x2, int y2, int r) noexcept;
void FillRoundRect(TScreen& screen, int x1, int y1, int x2, int y2, int r) noexcept;
void DrawEllipse(TScreen& screen, int cx, int cy, int rx, int ry) noexcept;
void FillEllipse(TScreen& screen, int cx, int cy, int rx, int ry) noexcept;
// Sets every pixel of the area whose x + y is odd to the pixel value: the
// 50 % dither that greys out a picture.
void DitherBox(TScreen& screen, int x1, int y1, int x2, int y2, std::uint32_t pixel) noexcept;

} // namespace pelzo
