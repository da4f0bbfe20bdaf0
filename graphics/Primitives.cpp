/*
 * Draws the program's figures in one of two ways. Lines and curve outlines are written pixel by
 * pixel through PixelWriter, which holds the screen lock and marks the box of written pixels when
 * it goes out of scope. Solid areas go through TScreen::FillArea, which clips and marks for
 * itself. Curves share WalkQuarter: it hands out distances from a centre, and the caller's lambda
 * mirrors them into one quarter or all four. Curve coordinates are computed in long long and are
 * cut down to int after clipping or clamping.
 */
#include "graphics/Primitives.h"

#include "graphics/Rect.h"
#include "graphics/TScreen.h"

#include <cstdlib>
#include <limits>

namespace pelzo {
namespace {

// Radii beyond this draw nothing: the squared terms of the ellipse walk
// would overflow, and no figure of an 800 x 600 screen comes near it.
constexpr long long kMaxRadius = 32767;

// Collects the bounding box of the pixels that were really written, so a
// figure marks exactly what it changed.
class PixelWriter final {
public:
    // Locks for the whole life of the writer, so a figure pays for one lock instead of one per
    // pixel. The lock count of the screen lets writers nest inside an outer Lock.
    PixelWriter(TScreen& screen, std::uint32_t pixel) noexcept : m_screen(screen), m_pixel(pixel) {
        m_screen.Lock();
    }
    ~PixelWriter() {
        m_screen.Unlock();
        m_screen.MarkDirty(m_written);
    }
    PixelWriter(const PixelWriter&) = delete;
    PixelWriter& operator=(const PixelWriter&) = delete;

    void Plot(long long x, long long y) noexcept {
        const Rect& clip = m_screen.Clip();
        // The comparison is made in long long, so a far coordinate is rejected before the casts
        // below could wrap it back onto the screen. An empty clip rejects every pixel.
        if (x < clip.x1 || x > clip.x2 || y < clip.y1 || y > clip.y2) {
            return;
        }
        const int px = static_cast<int>(x);
        const int py = static_cast<int>(y);
        m_screen.WritePixel(px, py, m_pixel);
        m_written = m_written.United(Rect{px, py, px, py});
    }

private:
    TScreen& m_screen;
    std::uint32_t m_pixel;
    Rect m_written;
};

// Saturates instead of wrapping: an edge just past the largest int stays at the far right, where a
// plain cast would turn it into a negative coordinate and stretch the span across the screen.
int ClampToInt(long long v) noexcept {
    if (v < std::numeric_limits<int>::min()) {
        return std::numeric_limits<int>::min();
    }
    if (v > std::numeric_limits<int>::max()) {
        return std::numeric_limits<int>::max();
    }
    return static_cast<int>(v);
}

// Sorting matters because mirrored quarters deliver their ends in either order: with sx = 1 the
// outline point lies right of the centre, with sx = -1 left of it.
void FillSpan(TScreen& screen, long long x1, long long y1, long long x2, long long y2,
              std::uint32_t pixel) noexcept {
    screen.FillArea(Rect::Sorted(ClampToInt(x1), ClampToInt(y1), ClampToInt(x2), ClampToInt(y2)),
                    pixel);
}

// The midpoint walk over one quarter of an ellipse with integer arithmetic,
// giving the distances (dx, dy) from the centre: it starts at (0, ry) and ends
// at (rx, 0). Region 1 steps along x while the slope is gentle, region 2
// steps along y.
template <typename Visit> void WalkQuarter(long long rx, long long ry, Visit&& visit) {
    if (rx > kMaxRadius || ry > kMaxRadius) {
        return;
    }
    const long long a = rx * rx;
    const long long b = ry * ry;
    const long long f = 2 * a;
    long long dx = 0;
    long long k = ry;
    long long l = f * ry;
    long long s = 0;
    long long d = b + a / 4 - a * ry;
    long long r = 0;

    while (s < l) {
        visit(dx, k);
        const bool down = d > 0;
        ++dx;
        d = (down ? d + f - l : d) + 3 * b + s;
        if (down) {
            l -= f;
            --k;
        }
        s += 2 * b;
        ++r;
    }

    // Moves the decision value from the region 1 midpoint to the one region 2 tests. For rx = ry =
    // 2 it goes from 21 to 9.
    d += ((a - b) * 3 / 2 - l - s) / 2;
    dx = r;
    while (k >= 0) {
        visit(dx, k);
        const bool side = d < 0;
        d += 3 * a - l + (side ? s + 2 * b : 0);
        l -= f;
        if (side) {
            ++dx;
            s += 2 * b;
        }
        --k;
    }
}

} // namespace

void PutPixel(TScreen& screen, int x, int y, std::uint32_t pixel) noexcept {
    PixelWriter writer(screen, pixel);
    writer.Plot(x, y);
}

// Steps along the longer side and adds the shorter pixel count to sum; each time sum reaches the
// longer count, the other coordinate moves by one. From (0,0) to (5,2) the counts are 6 and 3,
// giving (0,0), (1,0), (2,1), (3,1), (4,2), (5,2).
void DrawLine(TScreen& screen, int x1, int y1, int x2, int y2) noexcept {
    const std::uint32_t pixel = screen.Colour();
    if (x1 == x2 || y1 == y2) {
        screen.FillArea(Rect::Sorted(x1, y1, x2, y2), pixel);
        return;
    }
    // Widened before subtracting, since the distance between two ints may not fit in an int. The +
    // 1 makes these pixel counts, which is what brings the last plot exactly onto the end point.
    const long long n = std::llabs(static_cast<long long>(x2) - x1) + 1;
    const long long m = std::llabs(static_cast<long long>(y2) - y1) + 1;
    const int sx = x2 > x1 ? 1 : -1;
    const int sy = y2 > y1 ? 1 : -1;
    long long x = x1;
    long long y = y1;
    long long sum = 0;
    {
        PixelWriter writer(screen, pixel);
        if (n < m) {
            for (long long i = 0; i < m; ++i) {
                writer.Plot(x, y);
                sum += n;
                if (sum >= m) {
                    sum -= m;
                    x += sx;
                }
                y += sy;
            }
        } else {
            for (long long i = 0; i < n; ++i) {
                writer.Plot(x, y);
                sum += m;
                if (sum >= n) {
                    y += sy;
                    sum -= n;
                }
                x += sx;
            }
        }
    }
    // The inner scope has already released the lock. This marks the clipped box between the end
    // points, which can be larger than the pixels written when the line is partly clipped.
    screen.MarkDirty(x1, y1, x2, y2);
}

// The edges are passed on unclipped, so an edge outside the clip vanishes instead of being drawn
// along the clip's border.
void DrawRect(TScreen& screen, int x1, int y1, int x2, int y2) noexcept {
    const Rect r = Rect::Sorted(x1, y1, x2, y2);
    const std::uint32_t pixel = screen.Colour();
    screen.FillArea(Rect{r.x1, r.y1, r.x2, r.y1}, pixel);
    screen.FillArea(Rect{r.x1, r.y2, r.x2, r.y2}, pixel);
    screen.FillArea(Rect{r.x1, r.y1, r.x1, r.y2}, pixel);
    screen.FillArea(Rect{r.x2, r.y1, r.x2, r.y2}, pixel);
}

void FillBox(TScreen& screen, int x1, int y1, int x2, int y2, std::uint32_t c) noexcept {
    screen.FillArea(Rect::Sorted(x1, y1, x2, y2), screen.MapColour(c));
}

// Colour and position are both interpolated from the band number. With 5 steps a channel going
// from 0 to 200 takes 0, 50, 100, 150, 200. Swapped corners still put a at the left.
void FillGradient(TScreen& screen, int x1, int y1, int x2, int y2, std::uint32_t a, std::uint32_t b,
                  int steps) noexcept {
    if (steps < 1) {
        return;
    }
    const SDL_Color from = screen.PixelToRgb(a);
    const SDL_Color to = screen.PixelToRgb(b);
    const long long left = std::min(x1, x2);
    const long long w = std::llabs(static_cast<long long>(x2) - x1);
    const auto channel = [steps](int ca, int cb, int i) {
        // A single band has no second end to reach; the general formula would divide by zero.
        if (steps == 1) {
            return static_cast<std::uint8_t>(ca);
        }
        return static_cast<std::uint8_t>(ca + (cb - ca) * i / (steps - 1));
    };
    for (int i = 0; i < steps; ++i) {
        const std::uint32_t pixel = screen.RgbToPixel(
            channel(from.r, to.r, i), channel(from.g, to.g, i), channel(from.b, to.b, i));
        // Neighbouring bands share a column, and the later one overwrites it. For x from 0 to 100
        // in 4 steps they are 0-25, 25-50, 50-75 and 75-100, so rounding leaves no gap.
        FillSpan(screen, left + w * i / steps, y1, left + w * (i + 1) / steps, y2, pixel);
    }
}

void DrawArc(TScreen& screen, int cx, int cy, int rx, int ry, int sx, int sy) noexcept {
    PixelWriter writer(screen, screen.Colour());
    WalkQuarter(rx, ry,
                [&](long long dx, long long dy) { writer.Plot(cx + sx * dx, cy + sy * dy); });
}

// Fills each row from the outline to the vertical line through cx. On the flat part of the curve
// several visits fall on the same row, and the widest span covers the earlier ones.
void FillArc(TScreen& screen, int cx, int cy, int rx, int ry, int sx, int sy) noexcept {
    const std::uint32_t pixel = screen.Colour();
    WalkQuarter(rx, ry, [&](long long dx, long long dy) {
        const long long y = cy + sy * dy;
        FillSpan(screen, cx + sx * dx, y, cx, y, pixel);
    });
}

// Each arc is centred r inside its corner and ends where the straight edges begin. For a box from
// 0 to 9 with r = 2 the top edge runs from 2 to 7. With r = 0 each arc is the corner pixel alone.
void DrawRoundRect(TScreen& screen, int x1, int y1, int x2, int y2, int r) noexcept {
    const Rect b = Rect::Sorted(x1, y1, x2, y2);
    DrawArc(screen, b.x1 + r, b.y1 + r, r, r, -1, -1);
    DrawArc(screen, b.x2 - r, b.y1 + r, r, r, 1, -1);
    DrawArc(screen, b.x1 + r, b.y2 - r, r, r, -1, 1);
    DrawArc(screen, b.x2 - r, b.y2 - r, r, r, 1, 1);
    DrawLine(screen, b.x1 + r, b.y1, b.x2 - r, b.y1);
    DrawLine(screen, b.x1 + r, b.y2, b.x2 - r, b.y2);
    DrawLine(screen, b.x1, b.y1 + r, b.x1, b.y2 - r);
    DrawLine(screen, b.x2, b.y1 + r, b.x2, b.y2 - r);
}

void FillRoundRect(TScreen& screen, int x1, int y1, int x2, int y2, int r) noexcept {
    const Rect b = Rect::Sorted(x1, y1, x2, y2);
    FillArc(screen, b.x1 + r, b.y1 + r, r, r, -1, -1);
    FillArc(screen, b.x2 - r, b.y1 + r, r, r, 1, -1);
    FillArc(screen, b.x1 + r, b.y2 - r, r, r, -1, 1);
    FillArc(screen, b.x2 - r, b.y2 - r, r, r, 1, 1);
    const std::uint32_t pixel = screen.Colour();
    // The middle block takes the full height between the arc centres; the two strips below fill
    // the sides between the upper and lower arcs.
    FillSpan(screen, b.x1 + r, b.y1, b.x2 - r, b.y2, pixel);
    FillSpan(screen, b.x1, b.y1 + r, b.x1 + r, b.y2 - r, pixel);
    FillSpan(screen, b.x2 - r, b.y1 + r, b.x2, b.y2 - r, pixel);
}

void DrawEllipse(TScreen& screen, int cx, int cy, int rx, int ry) noexcept {
    PixelWriter writer(screen, screen.Colour());
    WalkQuarter(rx, ry, [&](long long dx, long long dy) {
        writer.Plot(cx + dx, cy + dy);
        // On an axis the mirrored point is the same pixel, so these tests avoid writing it twice.
        if (dx != 0) {
            writer.Plot(cx - dx, cy + dy);
        }
        if (dy != 0) {
            writer.Plot(cx + dx, cy - dy);
            if (dx != 0) {
                writer.Plot(cx - dx, cy - dy);
            }
        }
    });
}

void FillEllipse(TScreen& screen, int cx, int cy, int rx, int ry) noexcept {
    const std::uint32_t pixel = screen.Colour();
    WalkQuarter(rx, ry, [&](long long dx, long long dy) {
        FillSpan(screen, cx - dx, cy + dy, cx + dx, cy + dy, pixel);
        FillSpan(screen, cx - dx, cy - dy, cx + dx, cy - dy, pixel);
        if (dx == 0) {
            FillSpan(screen, cx, cy - dy, cx, cy + dy, pixel);
        }
    });
}

// Parity is taken from screen coordinates, not from the box, so clipping does not shift the
// pattern and adjoining boxes continue it. With area.x1 = 4 and y = 2 the row starts at x = 5,
// since 5 + 2 is odd.
void DitherBox(TScreen& screen, int x1, int y1, int x2, int y2, std::uint32_t pixel) noexcept {
    const Rect area = Rect::Sorted(x1, y1, x2, y2).Intersected(screen.Clip());
    if (area.IsEmpty()) {
        return;
    }
    screen.Lock();
    for (int y = area.y1; y <= area.y2; ++y) {
        // The first column of this row whose x + y is odd.
        for (int x = area.x1 + ((area.x1 + y + 1) & 1); x <= area.x2; x += 2) {
            screen.WritePixel(x, y, pixel);
        }
    }
    screen.Unlock();
    screen.MarkDirty(area);
}

} // namespace pelzo
