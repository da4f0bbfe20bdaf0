#pragma once

// The UFO's arithmetic, free of drawing: how wide its objects may be, how
// tall two of them may be together so that one carried under the saucer
// clears one standing in the row, and where the rim lights stand.

#include <span>
#include <vector>

namespace pelzo {

// Width of the box the tallest object is fitted to: N objects with their
// gaps fill the screen's width.
[[nodiscard]] int UfoMaxWidth(int count, int screenWidth) noexcept;

// How tall a carried object and a standing one may be together: the carried
// object hangs from the saucer's bottom row (the saucer flies at the top),
// the standing one rests 10 rows above the screen's bottom, and `gap` rows
// stay free between them.
[[nodiscard]] int UfoCarryRoom(int screenHeight, int saucerHeight, int gap) noexcept;

// Column offsets from the saucer's centre of the rim lights drawn for the
// first light's angle (degrees): one light every 30 degrees up to 180, at
// cos(angle) x half the saucer's width, rounded half away from zero.
[[nodiscard]] std::vector<int> UfoRimLightColumns(int lightAngle, int saucerWidth);

} // namespace pelzo
