#pragma once

// The mover of each carrier kind 0..5 (helicopter, UFO, elevator, magnet,
// little man, wizard), from one table filled in MakeMover.

#include "game/TMover.h"

#include <memory>

namespace pelzo {

inline constexpr int kCarrierKinds = 6;

// A new mover of the kind with its `kind` set; null for a kind outside 0..5
// and for a carrier whose mover is not part of the program yet (the game
// then skips its exercises like unreadable ones).
[[nodiscard]] std::unique_ptr<TMover> MakeMover(int kind);

} // namespace pelzo
