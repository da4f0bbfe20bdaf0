#pragma once

// The helicopter exercise (kind 0): one picture at growing sizes to be put
// in order from the smallest to the largest. The helicopter turns before it
// moves the other way, lifts objects on its hook, makes the objects jump
// off the screen after a right arrangement, plays the solution itself after
// the second error and crashes (with its pilot on a parachute) after the
// first and the third.

#include "game/carriers/helicopter/THelicopter.h"
#include "game/movers/THorizMover.h"

namespace pelzo {

class THeliMover final : public THorizMover {
public:
    explicit THeliMover(TCarrierPictures& pictures);
    ~THeliMover() override;

    void NewArrangement() override;
    // The row layout, drawn in from the screen's edges as far as the
    // helicopter reaches beyond its hook, so that at the first and the last
    // place its body, tail and rotor stay on the screen.
    void Layout() override;
    void CreateCarrier() override;
    void DeleteCarrier() override;
    void SetState(MoverState s) override;
    void Step() override;

    [[nodiscard]] THelicopter* Helicopter() const noexcept { return m_helicopter; }

protected:
    // One step of the crash; true once the wreck lies and the pilot has
    // landed.
    [[nodiscard]] bool AdvanceMishap() override;
    void EndMishap() override;

private:
    [[nodiscard]] int HelicopterHeight() const noexcept;
    void LiftCarried(int extra);
    void SuccessStep();
    void EnterState();

    THelicopter* m_helicopter{nullptr};
};

} // namespace pelzo
