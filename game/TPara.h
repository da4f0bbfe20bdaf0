#pragma once

// The helicopter pilot's parachute: it opens while it drifts right, swings
// and lands with its top at row 400.

#include "base/SdlHandles.h"
#include "game/TActor.h"

#include <array>
#include <cstdint>

namespace pelzo {

class TPara final : public TActor {
public:
    static constexpr int kLandingRow = 400;
    static constexpr int kLandedFrame = 3;

    TPara(int x, int y);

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

    std::array<SurfacePtr, 6> m_pictures;
};

} // namespace pelzo
