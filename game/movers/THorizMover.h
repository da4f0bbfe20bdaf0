#pragma once

// A mover whose places form a row along the bottom of the screen: the
// carrier moves left and right and reaches down. Helicopter, UFO, magnet,
// little man and wizard derive from it.

#include "game/movers/TMover.h"

namespace pelzo {

class THorizMover : public TMover {
public:
    explicit THorizMover(TCarrierPictures& pictures) : TMover(MoverLayout::Row, pictures) {}

    void Layout() override;
    void PlaceScanMarker() override;

    // First and last column of the two places taking part in the current swap.
    int spanStart{0};
    int spanEnd{0};

    // The parade of the helicopter and the magnet: each object hops off to
    // the left, bouncing on its row (animA), 10 pixels a step sideways.
    static void StartHop(TObjToMove& object);
    // One step of the hop; true when the object bounced on its row.
    static bool Hop(TObjToMove& object);

protected:
    void PutCarrierAtStart() override;
    void AimMove() override;
    void StepSideways(int direction) override;
    void StepReach() override;
    void StepWithdraw() override;
};

} // namespace pelzo
