#pragma once

// A screen rectangle given by two inclusive corners, the way every drawing
// call of the program names an area. An empty rectangle has x1 > x2 or
// y1 > y2; intersections produce such rectangles instead of failing.

#include <algorithm>

namespace pelzo {

struct Rect {
    int x1 = 0;
    int y1 = 0;
    int x2 = -1;
    int y2 = -1;

    // Callers may give the corners in either order; drawing sorts them first.
    [[nodiscard]] static constexpr Rect Sorted(int ax, int ay, int bx, int by) noexcept {
        return Rect{std::min(ax, bx), std::min(ay, by), std::max(ax, bx), std::max(ay, by)};
    }

    [[nodiscard]] constexpr bool IsEmpty() const noexcept { return x1 > x2 || y1 > y2; }
    [[nodiscard]] constexpr int Width() const noexcept { return IsEmpty() ? 0 : x2 - x1 + 1; }
    [[nodiscard]] constexpr int Height() const noexcept { return IsEmpty() ? 0 : y2 - y1 + 1; }
    [[nodiscard]] constexpr bool Contains(int x, int y) const noexcept {
        return x >= x1 && x <= x2 && y >= y1 && y <= y2;
    }

    [[nodiscard]] constexpr Rect Intersected(const Rect& other) const noexcept {
        return Rect{std::max(x1, other.x1), std::max(y1, other.y1), std::min(x2, other.x2),
                    std::min(y2, other.y2)};
    }

    // The smallest rectangle holding both; an empty side contributes nothing.
    [[nodiscard]] constexpr Rect United(const Rect& other) const noexcept {
        if (IsEmpty()) {
            return other;
        }
        if (other.IsEmpty()) {
            return *this;
        }
        return Rect{std::min(x1, other.x1), std::min(y1, other.y1), std::max(x2, other.x2),
                    std::max(y2, other.y2)};
    }

    constexpr bool operator==(const Rect&) const noexcept = default;
};

} // namespace pelzo
