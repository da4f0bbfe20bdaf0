#pragma once

// Which goal a spot of the scene stands for, read from the mover's own
// layout at the moment of the click: the places lie where the mover's
// objects stand now (a row, a column, the wizard's pictures, the little
// man's hooks and places), and the done button in the scene's corner,
// which lies over them.

#include "game/movers/MoverRules.h"
#include "game/pointer/PointerRules.h"

#include <optional>

namespace pelzo {

class TMover;

// Rows of the scene below the wizard's pictures that still point at them.
inline constexpr int kSpellReach = 60;

// The goal of a click at `at` in a scene of size `scene`; none where a
// click means nothing (off the scene, below the wizard's reach, a scene
// without objects).
[[nodiscard]] std::optional<TPointerGoal> PointerGoalAt(const TMover& mover, PointerStyle style,
                                                        TPoint at, TSize scene);

} // namespace pelzo
