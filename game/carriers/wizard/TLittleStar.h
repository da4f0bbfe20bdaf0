#pragma once

// One star of the wizard's spell: it flies from the wand to the picture
// under the spell, swerving toward it and rising faster and faster. The
// wizard's mover creates and moves the stars.

#include "game/actors/TActor.h"

#include <cstdint>

namespace pelzo {

class TLittleStar final : public TActor {
public:
    TLittleStar(int x, int y, SDL_Surface* shape) noexcept : TActor(x, y, shape) {}

    // One move, at most every 10 ms: true when the star has risen to the
    // picture's centre row.
    [[nodiscard]] bool Fly();

    std::uint32_t stepTime{0};
    int dx{0};
    int dy{0};
    // The centre of the picture under the spell.
    int targetX{0};
    int targetY{0};
};

} // namespace pelzo
