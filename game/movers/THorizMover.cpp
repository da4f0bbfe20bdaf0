/*
 * Moves a carrier, and the object it holds, along a row in fixed pixel steps that
 * TMover::StepMotion drives. TMover updates place and previousPlace first; AimMove then turns them
 * into targetX and the span of the swap, and StepSideways works towards that target until it can
 * report Waiting. StepReach and StepWithdraw run reach out to targetY and back to 0.
 */
#include "game/movers/THorizMover.h"

namespace pelzo {

namespace {

constexpr int kStepPixels = 10;
constexpr int kHopSpeed = -10;

} // namespace

void THorizMover::StartHop(TObjToMove& object) {
    object.animA = object.Y();
    object.animC = kHopSpeed;
    object.animD = kHopSpeed;
}

// After StartHop the vertical speed runs from -10 up to 10, so the object rises 55 pixels and is
// back on animA after 21 steps. The speed then stands at 11 and is turned to -11, so the next hop
// goes slightly higher.
bool THorizMover::Hop(TObjToMove& object) {
    object.MoveBy(object.animC, object.animD);
    ++object.animD;
    if (object.Y() < object.animA) {
        return false;
    }
    object.MoveTo(object.X(), object.animA);
    object.animD = -object.animD;
    return true;
}

void THorizMover::Layout() {
    const TSize screen = SurfaceSize();
    SetHomes(RowLayout(ObjectSizes(), screen.w, screen.h));
}

void THorizMover::PutCarrierAtStart() {
    // Needs a carrier and a fresh carrierX; TMover::StartAttempt sees to both before calling.
    Carrier()->SetCentreX(carrierX);
}

void THorizMover::AimMove() {
    TObjToMove* c = Object(place);
    const TObjToMove* d = Object(previousPlace);
    if (c == nullptr || d == nullptr) {
        return;
    }
    if (!carrying) {
        targetX = c->X() + c->Width() / 2;
        return;
    }
    if (state == MoverState::MovingPrevious) {
        // The span is measured only when the move starts from rest; between places the current X
        // values would give false ends, so the old span is kept. With d at 100 and c at 200, 60
        // wide, it is 100 to 259 and targetX is 130.
        if (previousState == MoverState::Waiting) {
            spanStart = d->X();
            spanEnd = c->X() + c->Width() - 1;
        }
        targetX = spanStart + c->Width() / 2;
    } else {
        if (previousState == MoverState::Waiting) {
            spanStart = c->X();
            spanEnd = d->X() + d->Width() - 1;
        }
        // The last column of c ends on spanEnd: for spanEnd 279 and width 60, c lands at 220 and
        // targetX is 250.
        targetX = spanEnd - c->Width() + 1 + c->Width() / 2;
    }
}

void THorizMover::PlaceScanMarker() {
    scanPosition = AdjustScanPosition(MoverLayout::Row, scanPosition, place, objectCount);
    TActor* marker = ScanMarker();
    TMainActor* carrier = Carrier();
    if (marker == nullptr || carrier == nullptr) {
        return;
    }
    marker->SetShape(ScanShape(ScanMarkerPicture(scanPosition)));
    const int markerWidth = marker->Shape() != nullptr ? marker->Shape()->w : 0;
    int x = 0;
    int y = 0;
    if (scanPosition == 0) {
        x = carrier->X() + CarrierWidth() + 20;
        y = carrier->CentreY();
    } else if (scanPosition == 3) {
        x = carrier->X() - markerWidth - 20;
        y = carrier->CentreY();
    } else {
        x = carrier->CentreX();
        y = carrier->Y() + CarrierHeight() + 25;
        const TObjToMove* carried = Object(place);
        if (carrying && reach == 0 && carried != nullptr) {
            y += carried->Height();
        }
    }
    x -= 10;
    y += 20;
    marker->MoveTo(x < 0 ? 0 : x, y);
}

void THorizMover::StepSideways(int direction) {
    TMainActor* carrier = Carrier();
    if (carrier == nullptr) {
        return;
    }
    if (carrier->CentreX() == targetX) {
        // The marker comes first because SetState may start a pending move, which changes place.
        PlaceScanMarker();
        SetState(MoverState::Waiting);
        return;
    }
    carrier->MoveBy(direction * kStepPixels, 0);
    const bool beyond =
        direction < 0 ? carrier->CentreX() <= targetX : carrier->CentreX() >= targetX;
    TObjToMove* c = Object(place);
    if (!carrying || c == nullptr) {
        if (beyond) {
            // Steps of 10 can jump past the target; the snap lets the equality test above end the
            // move on the next call.
            carrier->SetCentreX(targetX);
        }
        return;
    }
    if (!beyond) {
        c->MoveBy(direction * kStepPixels, 0);
    } else {
        carrier->SetCentreX(targetX);
        c->MoveTo(direction < 0 ? spanStart : spanEnd - c->Width() + 1, c->Y());
    }
    if (TObjToMove* d = Object(previousPlace)) {
        d->MoveTo(DisplacedPosition(spanStart, spanEnd, c->X(), c->Width(), d->Width()), d->Y());
    }
}

void THorizMover::StepReach() {
    if (reach == targetY) {
        SetState(carrying ? MoverState::PutDown : MoverState::Taken);
        return;
    }
    if (reach >= targetY - kStepPixels) {
        reach = targetY;
        return;
    }
    reach += kStepPixels;
    TObjToMove* c = Object(place);
    if (carrying && c != nullptr) {
        c->MoveTo(c->X(), reach + CarrierHeight());
    }
}

void THorizMover::StepWithdraw() {
    if (reach == 0) {
        SetState(MoverState::Waiting);
        return;
    }
    // Stops at 0 exactly, as the test above needs: 15 goes to 5, then to 0.
    reach = reach > kStepPixels ? reach - kStepPixels : 0;
    TObjToMove* c = Object(place);
    if (carrying && c != nullptr) {
        c->MoveTo(c->X(), reach + CarrierHeight());
    }
}

} // namespace pelzo
