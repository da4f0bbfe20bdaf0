#pragma once

// The magnet exercise (kind 3): framed pictures in a row at the bottom to be
// put in order with an electromagnet that hangs from a trolley on a rail.
// The magnet is let down over an object, pulls it up, carries it along the
// row and lets it drop into its new place. A right arrangement makes the
// objects bounce away to the left; the first and third errors tear the
// magnet off its cable; the second error makes it play the solution.

#include "game/carriers/magnet/TMagnete.h"
#include "game/movers/THorizMover.h"

namespace pelzo {

class TMagneteMover : public THorizMover {
public:
    explicit TMagneteMover(TCarrierPictures& pictures);
    ~TMagneteMover() override;

    void NewArrangement() override;
    void CreateCarrier() override;
    void DeleteCarrier() override;
    void SetState(MoverState s) override;
    void Step() override;

    [[nodiscard]] TMagnete* Magnet() const noexcept { return m_magnet; }
    // The size of the screen the trolley runs across and the magnet falls in.
    [[nodiscard]] TSize ScreenSize() const noexcept { return SurfaceSize(); }

protected:
    // The magnet holds still for a few steps while it takes or lets go.
    void StepTakeOrPutDown() override;
    // One step of the fall; true once the magnet has landed and rested on
    // the ground long enough.
    [[nodiscard]] bool AdvanceMishap() override;
    // The magnet hangs from its cable again.
    void EndMishap() override;

private:
    void EnterState();
    // The carried object hangs under the magnet.
    void HangCarried();
    void SuccessStep();

    TMagnete* m_magnet{nullptr};
};

} // namespace pelzo
