#pragma once

// Dialog layouts are designed for 640 x 480 and shown on the 800 x 600
// screen: every designed length goes through ScaleLen (5/4, truncating toward
// zero like the integer division it is).

#include "graphics/Rect.h"

namespace pelzo {

inline constexpr int kScaleNumerator = 5;
inline constexpr int kScaleDenominator = 4;

[[nodiscard]] constexpr int ScaleLen(int n) {
    return n * kScaleNumerator / kScaleDenominator;
}

[[nodiscard]] constexpr int UnscaleLen(int n) {
    return n * kScaleDenominator / kScaleNumerator;
}

[[nodiscard]] constexpr Rect ScaleRect(int x1, int y1, int x2, int y2) {
    return Rect{ScaleLen(x1), ScaleLen(y1), ScaleLen(x2), ScaleLen(y2)};
}

} // namespace pelzo
