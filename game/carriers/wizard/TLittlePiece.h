#pragma once

// One piece of a burst picture: it flies off and falls. The wizard's mover
// creates and moves the pieces.

#include "game/actors/TActor.h"

#include <cstdint>

namespace pelzo {

class TLittlePiece final : public TActor {
public:
    TLittlePiece(int x, int y, SDL_Surface* shape) noexcept : TActor(x, y, shape) {}

    // One move, at most every 50 ms; each move falls a little faster.
    void Fly();

    std::uint32_t stepTime{0};
    int dx{0};
    int dy{0};
};

} // namespace pelzo
