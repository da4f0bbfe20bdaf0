/*
 * Holds the pure decisions behind pointing: the next command towards a goal, when it may be given,
 * which place a spot belongs to, and what counts as the done button or a drag. The functions keep
 * no state, so the result depends on the arguments alone.
 */
#include "game/pointer/PointerRules.h"

#include "core/Commands.h"

#include <cstdlib>

namespace pelzo {

TPointerMove NextPointerMove(const TPointerGoal& goal, int place) noexcept {
    // For goal place 3, a carrier at 1 gets cmNext twice, then the goal's own command with last
    // set.
    if (goal.place == TPointerGoal::kNoWalk || goal.place == place) {
        return {goal.command, true};
    }
    return {goal.place > place ? cmNext : cmPrevious, false};
}

bool TakesPointerMove(PointerStyle style, MoverState state) noexcept {
    if (state == MoverState::Waiting) {
        return true;
    }
    return style == PointerStyle::Places && state == MoverState::AtObject;
}

bool PointerPlays(MoverState state, bool autoPlay) noexcept {
    switch (state) {
    case MoverState::Built:
    case MoverState::Right:
    case MoverState::Wrong:
    case MoverState::Pausing:
        return false;
    default:
        return !autoPlay;
    }
}

int NearestPlace(std::span<const int> centres, int at) noexcept {
    int nearest = -1;
    long long best = 0;
    for (std::size_t p = 0; p < centres.size(); ++p) {
        if (centres[p] == kNoCentre) {
            continue;
        }
        const long long distance = std::llabs(static_cast<long long>(centres[p]) - at);
        // The strict comparison gives a tie to the lower place: with centres 50 and 250, a click
        // at 150 picks the first.
        if (nearest < 0 || distance < best) {
            nearest = static_cast<int>(p);
            best = distance;
        }
    }
    return nearest;
}

TArea DoneButtonArea(TSize scene) noexcept {
    return {scene.w - kDoneButtonSquare, scene.h - kDoneButtonSquare, scene.w - 1, scene.h - 1};
}

bool OnDoneButton(TPoint at, TSize scene) noexcept {
    const TArea area = DoneButtonArea(scene);
    const long long dx = at.x - (area.x1 + area.x2 + 1) / 2;
    const long long dy = at.y - (area.y1 + area.y2 + 1) / 2;
    // Squares are compared, so no root is needed, and the rim counts. In an 800 x 600 scene the
    // centre is (750, 550); (795, 550) is a hit.
    return dx * dx + dy * dy <= static_cast<long long>(kDoneButtonRadius) * kDoneButtonRadius;
}

bool IsDrag(TPoint from, TPoint to) noexcept {
    // Each axis is tested alone: 20 pixels across and 20 down is no drag.
    return std::abs(to.x - from.x) >= kDragDistance || std::abs(to.y - from.y) >= kDragDistance;
}

} // namespace pelzo
