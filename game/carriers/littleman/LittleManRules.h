#pragma once

// The little man's numbers, free of drawing: the two shuffled rows of his
// matching game, how far each of his walk, arm and dance pictures moves him,
// and the order of his dance. His pictures (archive type 12) are drawn for
// these moves, so they are fixed.

#include "game/movers/MoverRules.h"

#include <array>
#include <span>

namespace pelzo {

// He stands, and every picture he puts down lands, on this row.
inline constexpr int kLittleManFloorRow = 390;
// Pictures hang from the hooks with their top on this row.
inline constexpr int kLittleManHookRow = 4;

// The first pictures of the four walk cycles, eight pictures each.
inline constexpr int kWalkRightCarrying = 7;
inline constexpr int kWalkRightEmpty = 15;
inline constexpr int kWalkLeftCarrying = 23;
inline constexpr int kWalkLeftEmpty = 31;
inline constexpr int kWalkPictures = 8;

// The start places of the hanging pictures (top) and of the place pictures
// (bottom): entry i of each is where the picture of object i starts. Both
// are orders of 0..count-1 (count clamped to 1..kMaxObjects; unused entries
// -1) and no object's hanging picture starts above its own place picture.
// A single object cannot be kept from its place: it starts above it.
struct TLittleManRows {
    std::array<int, kMaxObjects> top{-1, -1, -1, -1, -1, -1};
    std::array<int, kMaxObjects> bottom{-1, -1, -1, -1, -1, -1};
};
// Random numbers come from RandomInRange.
[[nodiscard]] TLittleManRows ShuffleLittleManRows(int count);

// Width of the box every picture of an exercise of `count` objects is
// fitted to: (width - 1) / N - ScaleLen(10) x N, so that the pictures of a
// row stand apart with room between them.
[[nodiscard]] int LittleManBoxWidth(int screenWidth, int count) noexcept;

// The move into walk picture walkBase + k (k = 0..7) of the cycle that
// starts at walkBase; none for any other picture.
[[nodiscard]] TPoint WalkMove(int walkBase, int k) noexcept;
// The move into picture 1, 2 or 3 while he raises his arms; none otherwise.
[[nodiscard]] TPoint ArmMove(int picture) noexcept;

// The dance: the picture of each of its picture steps.
[[nodiscard]] std::span<const int> DanceSequence() noexcept;
// The move when the dance changes from one picture to the next.
[[nodiscard]] TPoint DanceMove(int from, int to) noexcept;

} // namespace pelzo
