#pragma once

// The elevator exercise (kind 2), the one carrier with a column: the objects
// stand one above the other on the right, the vehicle rides a lifting
// platform on the left, drives over to an object, lifts it with its glove
// and carries it up or down. A right arrangement makes the objects slide off
// to the right one by one; the first and third errors drop the platform and
// the vehicle with it; the second error makes the elevator play the solution.

#include "game/carriers/elevator/TElevator.h"
#include "game/movers/TVertMover.h"

namespace pelzo {

class TElevMover : public TVertMover {
public:
    explicit TElevMover(TCarrierPictures& pictures);
    ~TElevMover() override;

    void NewArrangement() override;
    void CreateCarrier() override;
    void DeleteCarrier() override;
    void StartAttempt() override;
    void SetState(MoverState s) override;
    void Step() override;

    [[nodiscard]] TElevator* Elevator() const noexcept { return m_elevator; }
    // The bottom row of the screen: the floor the platform and the vehicle
    // fall to.
    [[nodiscard]] int FloorRow() const noexcept;

protected:
    // The glove lifts the object, or lowers it, one row a step.
    void StepTakeOrPutDown() override;
    // One step of the collapse; true once the vehicle has fallen and lain
    // out of sight long enough.
    [[nodiscard]] bool AdvanceMishap() override;

private:
    void EnterState();
    // The carried object at the glove (plus a few columns while it is let go).
    void FollowGlove(int extra);
    void SuccessStep();

    TElevator* m_elevator{nullptr};
};

} // namespace pelzo
