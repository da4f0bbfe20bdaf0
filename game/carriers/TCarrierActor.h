#pragma once

// The main actor of a carrier together with its pictures: the first entries
// of the carrier's picture type, borrowed from the game's store, and the
// clock of its animation steps.

#include "game/actors/TMainActor.h"
#include "game/carriers/CarrierKind.h"

#include <SDL.h>

#include <cstdint>
#include <span>

namespace pelzo {

class TCarrierPictures;

class TCarrierActor : public TMainActor {
public:
    // Picture i of the carrier's entries; null past them or when the
    // archive lacks it.
    [[nodiscard]] SDL_Surface* Picture(int i) const noexcept;

    // When the last animation step was taken (program clock).
    std::uint32_t stepTime{0};

protected:
    // The first `count` pictures of `kind`, keyed by their top-left pixel.
    TCarrierActor(CarrierKind kind, TCarrierPictures& pictures, int count);

private:
    std::span<SDL_Surface* const> m_pictures;
};

} // namespace pelzo
