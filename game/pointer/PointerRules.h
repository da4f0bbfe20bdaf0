#pragma once

// What a child's pointing asks of the carrier, apart from events and
// drawing. A pointed spot becomes a goal: a place to go to and the one
// command to give there. The carrier is brought there by the very commands
// the arrow keys post (next and previous place), one at a time while it
// stands still, as automatic play walks; so every rule, sound, error and
// result stays the carrier's own.

#include "game/movers/MoverRules.h"
#include "game/movers/MoverState.h"
#include "game/pointer/PointerStyle.h"

#include <span>

namespace pelzo {

struct TPointerGoal {
    // The place to go to; kNoWalk for the done button, which is given where
    // the carrier stands.
    static constexpr int kNoWalk = -1;
    int place{kNoWalk};
    // cmReach (take or put down), cmWithdraw (the wizard's spell, the
    // little man's taking from a hook) or cmArrangementDone (the Enter key).
    int command{0};
    friend bool operator==(const TPointerGoal&, const TPointerGoal&) = default;
};

// The next command on the way to a goal for a carrier standing at `place`;
// `last` when it is the goal's own command.
struct TPointerMove {
    int command{0};
    bool last{false};
    friend bool operator==(const TPointerMove&, const TPointerMove&) = default;
};
[[nodiscard]] TPointerMove NextPointerMove(const TPointerGoal& goal, int place) noexcept;

// The carrier stands still and takes its next command: a row or column
// carrier waiting or at an object with its hook down; the wizard and the
// little man only standing (while the wizard's stars fly he is "at the
// object" too, but takes no walk).
[[nodiscard]] bool TakesPointerMove(PointerStyle style, MoverState state) noexcept;

// The exercise is in the child's hands: not yet over, neither declared nor
// shown by automatic play. Pointing outside it is not kept.
[[nodiscard]] bool PointerPlays(MoverState state, bool autoPlay) noexcept;

// Among places whose centres lie at `centres` along the row (or column),
// the one nearest to `at`, so every spot of the scene belongs to a place
// and a small hand need not hit a picture exactly; kNoCentre marks a place
// without an object. -1 when there is none.
inline constexpr int kNoCentre = -1000000;
[[nodiscard]] int NearestPlace(std::span<const int> centres, int at) noexcept;

// An area of the scene, corners included.
struct TArea {
    int x1{0};
    int y1{0};
    int x2{-1};
    int y2{-1};
    [[nodiscard]] bool Contains(TPoint p) const noexcept {
        return p.x >= x1 && p.x <= x2 && p.y >= y1 && p.y <= y2;
    }
};
// The done button's square at the bottom-right corner of a scene, where
// it is drawn.
inline constexpr int kDoneButtonSquare = 100;
[[nodiscard]] TArea DoneButtonArea(TSize scene) noexcept;
// A click on the button: within its round face (and its white ring) around
// the square's centre. The corners of the square are not the button's: the
// last picture of a row may stand there, and a click on what shows of it
// takes that picture instead of declaring the arrangement finished.
inline constexpr int kDoneButtonRadius = 45;
[[nodiscard]] bool OnDoneButton(TPoint at, TSize scene) noexcept;

// A press and a release this far apart (or farther) are a drag and drop:
// the release is a second click. Nearer, the hand only shook.
inline constexpr int kDragDistance = 24;
[[nodiscard]] bool IsDrag(TPoint from, TPoint to) noexcept;

} // namespace pelzo
