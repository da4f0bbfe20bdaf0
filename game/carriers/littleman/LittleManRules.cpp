/*
 * Supplies the rules for the little man's exercise: two shuffled rows, the box width and the
 * displacements that go with his pictures. The functions keep no state between calls. The move
 * lookups answer an unknown picture or step with a default TPoint, so callers need not check the
 * range first.
 */
#include "game/carriers/littleman/LittleManRules.h"

#include "base/Random.h"
#include "core/Scale.h"

#include <algorithm>

namespace pelzo {

namespace {

using TWalkCycle = std::array<TPoint, kWalkPictures>;

// Right carrying, right empty-handed, left carrying, left empty-handed.
constexpr std::array<TWalkCycle, 4> kWalkMoves{{
    {{{24, -6}, {12, -3}, {8, 3}, {20, -1}, {28, -2}, {7, 3}, {8, 5}, {23, 1}}},
    {{{29, -4}, {6, 0}, {5, 7}, {21, 0}, {28, -5}, {9, 5}, {5, 1}, {20, -4}}},
    {{{-6, -6}, {-18, -3}, {-35, 3}, {-4, -1}, {-10, -2}, {-13, 3}, {-37, 5}, {-5, 1}}},
    {{{-15, -4}, {-11, -1}, {-35, 8}, {-5, 0}, {-5, -5}, {-17, 5}, {-40, 1}, {-5, -4}}},
}};
// Entry i names the walk whose moves are row i of kWalkMoves, so both tables must keep the same
// order.
constexpr std::array<int, 4> kWalkBases{kWalkRightCarrying, kWalkRightEmpty, kWalkLeftCarrying,
                                        kWalkLeftEmpty};

// ArmMove reads entries 1 to 3 only; entry 0 keeps the index equal to the picture number.
constexpr std::array<TPoint, 4> kArmMoves{{{0, 0}, {-5, 0}, {-8, 0}, {1, -7}}};

constexpr std::array<int, 17> kDance{4, 5, 5, 6, 6, 5, 5, 6, 6, 5, 5, 6, 6, 5, 5, 6, 6};
constexpr int kCheer = 4;
constexpr int kHop = 5;
constexpr int kStretch = 6;

// A random order of 0..count-1, drawn place by place.
std::array<int, kMaxObjects> RandomOrder(int count) {
    std::array<int, kMaxObjects> order{-1, -1, -1, -1, -1, -1};
    for (int i = 0; i < count; ++i) {
        const auto taken = order.begin() + i;
        int next = 0;
        // Draws again until the number is not among the i places already filled.
        do {
            next = RandomInRange(0, count - 1);
        } while (std::find(order.begin(), taken, next) != taken);
        order[static_cast<std::size_t>(i)] = next;
    }
    return order;
}

} // namespace

TLittleManRows ShuffleLittleManRows(int count) {
    count = std::clamp(count, 1, kMaxObjects);
    TLittleManRows rows;
    // A single object is bound to match itself, so without this case the loop below would never
    // end.
    if (count == 1) {
        rows.top[0] = 0;
        rows.bottom[0] = 0;
        return rows;
    }
    // Both rows are drawn anew until no column holds the same number twice: 0 1 2 over 1 2 0
    // passes, 0 1 2 over 0 2 1 does not.
    for (;;) {
        rows.top = RandomOrder(count);
        rows.bottom = RandomOrder(count);
        bool apart = true;
        for (std::size_t i = 0; i < static_cast<std::size_t>(count); ++i) {
            apart = apart && rows.top[i] != rows.bottom[i];
        }
        if (apart) {
            return rows;
        }
    }
}

int LittleManBoxWidth(int screenWidth, int count) noexcept {
    // Keeps the division below from meeting a zero count.
    count = std::max(count, 1);
    return (screenWidth - 1) / count - ScaleLen(10) * count;
}

TPoint WalkMove(int walkBase, int k) noexcept {
    if (k < 0 || k >= kWalkPictures) {
        return {};
    }
    for (std::size_t i = 0; i < kWalkBases.size(); ++i) {
        if (kWalkBases[i] == walkBase) {
            return kWalkMoves[i][static_cast<std::size_t>(k)];
        }
    }
    return {};
}

TPoint ArmMove(int picture) noexcept {
    return picture >= 1 && picture <= 3 ? kArmMoves[static_cast<std::size_t>(picture)] : TPoint{};
}

std::span<const int> DanceSequence() noexcept {
    return kDance;
}

// Going from 5 to 6 moves by (-1, -5) and 6 to 5 gives it back with (1, 5), so repeated swings do
// not drift.
TPoint DanceMove(int from, int to) noexcept {
    if (to == kHop && from == kCheer) {
        return {0, -8};
    }
    if (to == kStretch) {
        return {-1, -5};
    }
    if (to == kHop && from == kStretch) {
        return {1, 5};
    }
    return {};
}

} // namespace pelzo
