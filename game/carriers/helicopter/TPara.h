#pragma once

// The helicopter pilot's parachute: it opens while it drifts right, swings
// and lands with its top at row 400.

#include "game/actors/TActor.h"
#include "game/movers/TCarrierPictures.h"

#include <cstdint>
#include <span>

namespace pelzo {

class TPara final : public TActor {
public:
    static constexpr int kLandingRow = 400;
    static constexpr int kLandedFrame = 3;

    // The pictures come from the game's store and outlive the parachute.
    TPara(int x, int y, TCarrierPictures& pictures);

    void Draw() override;
    // One drift step when more than 150 ms passed since the last one.
    void Update();
    [[nodiscard]] bool Landed() const noexcept { return Y() >= kLandingRow; }

    std::uint32_t stepTime{0};
    int frame{0};
    int swing{0};
    int dx{5};
    int dy{-5};

private:
    [[nodiscard]] SDL_Surface* Picture() const noexcept;

    std::span<SDL_Surface* const> m_pictures;
};

} // namespace pelzo
