#pragma once

// A mover whose places form a row along the bottom of the screen: the
// carrier moves left and right and reaches down. Helicopter, UFO, magnet,
// little man and wizard derive from it.

#include "game/TMover.h"

namespace pelzo {

class THorizMover : public TMover {
public:
    THorizMover() : TMover(MoverLayout::Row) {}

    void Layout() override;
    void StartAttempt() override;
    void SetState(MoverState s) override;
    void PlaceScanMarker() override;
    void Step() override;

    // First and last column of the two places taking part in the current swap.
    int spanStart{0};
    int spanEnd{0};
    // Frame counter of the carriers' animations.
    int frameCounter{0};

protected:
    void StepSideways(int direction) override;
    void StepReach() override;
    void StepWithdraw() override;
};

} // namespace pelzo
