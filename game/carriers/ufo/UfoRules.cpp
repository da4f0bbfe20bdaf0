/*
 * Integer geometry for the saucer scene, worked out from the arguments alone.
 */
#include "game/carriers/ufo/UfoRules.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace pelzo {

namespace {

constexpr int kObjectGap = 10;
constexpr int kRowMargin = 20;
constexpr int kGroundMargin = 10;
constexpr int kLightSpacing = 30;
constexpr int kLastLightAngle = 180;

} // namespace

int UfoMaxWidth(int count, int screenWidth) noexcept {
    if (count <= 0) {
        return 0;
    }
    // Five objects on a 640-pixel screen: (640 - 1 - 50 - 20) / 5 = 113.
    return (screenWidth - 1 - kObjectGap * count - kRowMargin) / count;
}

int UfoCarryRoom(int screenHeight, int saucerHeight, int gap) noexcept {
    return screenHeight - 1 - kGroundMargin - saucerHeight - gap;
}

std::vector<int> UfoRimLightColumns(int lightAngle, int saucerWidth) {
    std::vector<int> columns;
    // A first angle of 10 gives six lights, the last at 160; one above 180 gives none.
    for (int a = lightAngle; a <= kLastLightAngle; a += kLightSpacing) {
        const double radians = a * std::numbers::pi / 180.0;
        columns.push_back(static_cast<int>(std::lround(std::cos(radians) * (saucerWidth / 2))));
    }
    return columns;
}

} // namespace pelzo
