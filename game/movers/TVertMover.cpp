/*
 * Moves a carrier along a column of places, with or without an object, and extends its arm.
 * AimMove sets the goal of a move, the step methods then advance it by at most kStepPixels a call,
 * and Arrive ends it by placing the scan marker and returning to Waiting. An empty carrier is
 * steered by targetY; a loaded one by spanStart and spanEnd, the rows shared by the two objects
 * that change places.
 */
#include "game/movers/TVertMover.h"

#include <algorithm>

namespace pelzo {

namespace {

// Also part of the stopping point in StepDown, so a new value changes where an empty carrier rests
// as well as its speed.
constexpr int kStepPixels = 10;

} // namespace

void TVertMover::Layout() {
    SetHomes(ColumnLayout(ObjectSizes(), CarrierWidth(), SurfaceSize().h));
}

void TVertMover::PutCarrierAtStart() {
    Carrier()->SetCentreY(carrierY);
}

void TVertMover::AimMove() {
    const TObjToMove* c = Object(place);
    const TObjToMove* d = Object(previousPlace);
    if (c == nullptr || d == nullptr) {
        return;
    }
    const bool up = state == MoverState::MovingPrevious;
    if (carrying) {
        // The span is taken only when the move starts from rest, while both objects still stand in
        // their places. Moving up with d on rows 100 to 179 and c on rows 200 to 259 gives a span
        // of 100 to 259.
        if (previousState == MoverState::Waiting) {
            spanStart = up ? d->Y() : c->Y();
            spanEnd = up ? c->Y() + c->Height() - 1 : d->Y() + d->Height() - 1;
        }
        targetY = up ? spanStart + c->Height() - 1 : spanEnd;
    } else if (up) {
        targetY = c->Y() + d->Height() - CarrierHeight() + 39;
    } else {
        targetY = c->Y() + c->Height() - CarrierHeight() / 2 - 1;
    }
}

void TVertMover::PlaceScanMarker() {
    scanPosition = AdjustScanPosition(MoverLayout::Column, scanPosition, place, objectCount);
    TActor* marker = ScanMarker();
    TMainActor* carrier = Carrier();
    if (marker == nullptr || carrier == nullptr) {
        return;
    }
    marker->SetShape(ScanShape(ScanMarkerPicture(scanPosition)));
    int x = carrier->CentreX();
    int y = 0;
    switch (scanPosition) {
    case 1:
        y = carrier->Y() - 50;
        break;
    case 2:
        y = carrier->Y() + CarrierHeight() + 20;
        break;
    default: {
        // Reach, withdraw and check share the spot right of the carrier.
        x = carrier->X() + CarrierWidth() + 20;
        y = carrier->CentreY();
        const TObjToMove* carried = Object(place);
        // With the arm drawn in, the carried object is taken to stand beside the carrier, so the
        // marker moves right by its width.
        if (carrying && reach == 0 && carried != nullptr) {
            x += carried->Width();
        }
        break;
    }
    }
    // This shift applies to all positions: the marker above ends 30 pixels over the carrier's top,
    // the one below 40 under its bottom edge.
    marker->MoveTo(x - 10, y + 20);
}

void TVertMover::Arrive() {
    PlaceScanMarker();
    SetState(MoverState::Waiting);
}

void TVertMover::StepUp() {
    TMainActor* carrier = Carrier();
    TObjToMove* c = Object(place);
    if (carrier == nullptr || c == nullptr) {
        return;
    }
    if (!carrying) {
        if (carrier->Y() == targetY) {
            Arrive();
        } else {
            // The clamp lands exactly on targetY, which the equality test above relies on; the
            // arrival itself comes one call later.
            carrier->MoveTo(carrier->X(), std::max(carrier->Y() - kStepPixels, targetY));
        }
        return;
    }
    if (c->Y() == spanStart) {
        Arrive();
        return;
    }
    const int from = c->Y();
    c->MoveTo(c->X(), std::max(from - kStepPixels, spanStart));
    // The carrier moves exactly as far as its object, the last short step of
    // a swap included; a full step there would shift it against the object
    // with every swap, until it hung off the screen.
    carrier->MoveBy(0, c->Y() - from);
    if (TObjToMove* d = Object(previousPlace)) {
        d->MoveTo(d->X(), DisplacedPosition(spanStart, spanEnd, c->Y(), c->Height(), d->Height()));
    }
}

void TVertMover::StepDown() {
    TMainActor* carrier = Carrier();
    TObjToMove* c = Object(place);
    if (carrier == nullptr || c == nullptr) {
        return;
    }
    if (!carrying) {
        // The walk down ends one step short of targetY, and the test and the clamp must agree on
        // that. With targetY 200, a carrier at 185 goes to 190 and arrives on the next call.
        if (carrier->Y() == targetY - kStepPixels) {
            Arrive();
        } else {
            carrier->MoveTo(carrier->X(),
                            std::min(carrier->Y() + kStepPixels, targetY - kStepPixels));
        }
        return;
    }
    const int bottom = spanEnd - c->Height() + 1;
    if (c->Y() == bottom) {
        Arrive();
        return;
    }
    const int from = c->Y();
    c->MoveTo(c->X(), std::min(from + kStepPixels, bottom));
    carrier->MoveBy(0, c->Y() - from);
    if (TObjToMove* d = Object(previousPlace)) {
        d->MoveTo(d->X(), DisplacedPosition(spanStart, spanEnd, c->Y(), c->Height(), d->Height()));
    }
}

void TVertMover::StepSideways(int direction) {
    if (direction < 0) {
        StepUp();
    } else {
        StepDown();
    }
}

void TVertMover::StepReach() {
    // With targetX 25 the reach goes 10, 20, 25, and the state changes on the call after that.
    if (reach == targetX) {
        SetState(carrying ? MoverState::PutDown : MoverState::Taken);
    } else if (reach < targetX - kStepPixels) {
        reach += kStepPixels;
    } else {
        reach = targetX;
    }
}

void TVertMover::StepWithdraw() {
    if (reach == 0) {
        Arrive();
    } else {
        reach = reach <= kStepPixels ? 0 : reach - kStepPixels;
    }
}

} // namespace pelzo
