#pragma once

// A mover whose places form a column: the carrier moves up and down and
// extends its arm sideways. The elevator derives from it.

#include "game/movers/TMover.h"

namespace pelzo {

class TVertMover : public TMover {
public:
    explicit TVertMover(TCarrierPictures& pictures) : TMover(MoverLayout::Column, pictures) {}

    void Layout() override;
    void PlaceScanMarker() override;

    // First and last row of the two places taking part in the current swap.
    int spanStart{0};
    int spanEnd{0};

protected:
    void PutCarrierAtStart() override;
    void AimMove() override;
    void StepSideways(int direction) override;
    void StepReach() override;
    void StepWithdraw() override;

private:
    void Arrive();
    void StepUp();
    void StepDown();
};

} // namespace pelzo
