#pragma once

// A mover whose places form a column: the carrier moves up and down and
// extends its arm sideways. The elevator derives from it.

#include "game/TMover.h"

namespace pelzo {

class TVertMover : public TMover {
public:
    TVertMover() : TMover(MoverLayout::Column) {}

    void Layout() override;
    void StartAttempt() override;
    void SetState(MoverState s) override;
    void PlaceScanMarker() override;
    void Step() override;

    // First and last row of the two places taking part in the current swap.
    int spanStart{0};
    int spanEnd{0};
    int frameCounter{0};

protected:
    void StepSideways(int direction) override;
    void StepReach() override;
    void StepWithdraw() override;

private:
    void Arrive();
    void StepUp();
    void StepDown();
};

} // namespace pelzo
