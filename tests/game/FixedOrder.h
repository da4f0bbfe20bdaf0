#pragma once

// A carrier's mover whose arrangements start in an order the test chooses
// instead of a random one.

#include "game/movers/MoverRules.h"

#include <array>

namespace pelzo::test {

template <typename Mover> class TFixedOrder final : public Mover {
public:
    using Mover::Mover;

    void Shuffle(bool /*keepEnds*/) override { this->startOrder = order; }

    std::array<int, kMaxObjects> order{1, 2, 0, -1, -1, -1};
};

} // namespace pelzo::test
