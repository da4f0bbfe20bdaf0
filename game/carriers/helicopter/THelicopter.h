#pragma once

// The helicopter: a body that turns in five steps between facing left
// (frame 2) and right (frame 8), a cable and hook lowered by the mover's
// reach, a tail rotor and a main rotor drawn as a bar; after a wrong
// declaration it falls and its pilot floats down on a parachute.

#include "game/carriers/TCarrierActor.h"
#include "game/carriers/helicopter/TPara.h"
#include "game/movers/TCarrierPictures.h"

#include <cstdint>
#include <memory>
#include <span>

namespace pelzo {

class THeliMover;

class THelicopter final : public TCarrierActor {
public:
    static constexpr int kFacingLeft = 2;
    static constexpr int kFacingRight = 8;
    static constexpr int kWreckFrame = 7;

    // The pictures come from the game's store and outlive the helicopter.
    THelicopter(THeliMover& mover, TCarrierPictures& pictures);
    ~THelicopter() override;

    void Draw() override;
    [[nodiscard]] int CentreX() const override;
    [[nodiscard]] int CentreY() const override;
    void SetCentreX(int cx) override;
    void SetCentreY(int cy) override;

    // One turning step keeping the centre column (-1 left, +1 right).
    void Turn(int direction);
    [[nodiscard]] bool FacesRight() const noexcept { return frame > 5; }
    // How far the helicopter at rest (facing left or right: body, tail
    // rotor and main rotor) reaches left and right of its centre column.
    struct TOverhang {
        int left{0};
        int right{0};
    };
    [[nodiscard]] TOverhang Overhang() const noexcept;
    // Starts the fall and the parachute (first and third error).
    void StartCrash();
    // One crash step; true once the wreck lies and the parachute has landed
    // more than 100 ms ago.
    [[nodiscard]] bool UpdateCrash();
    // Puts the helicopter back at the mover's carrier position, without
    // its parachute.
    void EndCrash();
    [[nodiscard]] TPara* Parachute() const noexcept { return parachute.get(); }

    int frame{kFacingRight};
    int tailFrame{4};
    int bladeCount{0};
    int crashDx{0};
    int crashDy{0};
    int crashBase{0};
    int crashFrame{0};
    int crashStartY{0};
    std::unique_ptr<TPara> parachute;

private:
    [[nodiscard]] int Offset() const noexcept;
    void DrawCrash();

    TCarrierPictures* m_store;
    THeliMover* m_mover;
};

} // namespace pelzo
