#include "game/carriers/helicopter/THeliMover.h"

#include "base/Shapes.h"
#include "game/carriers/CarrierTable.h"
#include "users/CurrentProfile.h"

namespace pelzo {

namespace {

// Columns kept between two objects when the row is drawn in; the row
// starts this far in from either edge.
constexpr int kLeastGap = 6;
constexpr int kRowStart = 30;

constexpr int kSceneryEntry = 31;
// Objects rest this far above the bottom; a carried one hangs this far under
// the body with the hook up, and this many rows stay free under it.
constexpr int kGroundMargin = 10;
constexpr int kRestHang = 20;
constexpr int kCarryGap = 6;
constexpr int kGrabSound = 0;
constexpr int kReleaseSound = 1;
constexpr int kJumpSound = 4;

} // namespace

THeliMover::THeliMover(TCarrierPictures& pictures) : THorizMover(pictures) {
    SetUpCarrier(CarrierKind::Helicopter, kSceneryEntry);
}

THeliMover::~THeliMover() = default;

void THeliMover::NewArrangement() {
    Shuffle(currentProfile.keepEnds != 0);
    const TSize screen = SurfaceSize();
    // The boxes leave room at the ends for the helicopter's reach beyond its
    // hook, should the smallest object stand first or last (Layout then
    // draws the row in).
    int width = screen.w;
    if (m_helicopter != nullptr) {
        const std::vector<TSize> boxes = HelicopterBoxes(objectCount, screen.w, screen.h);
        const THelicopter::TOverhang overhang = m_helicopter->Overhang();
        const int smallest = boxes.empty() ? 0 : boxes.front().w;
        width -= std::max(overhang.left + overhang.right - 2 * kRowStart - smallest, 0);
    }
    BuildObjects(HelicopterBoxes(objectCount, width, screen.h), kKeyTopLeft);
    // A carried object hangs kRestHang rows under the body with the hook up;
    // the objects shrink together (keeping their order of size) when one
    // carried there would not clear every one standing in the row.
    ShrinkObjectsToClear(screen.h - 1 - kGroundMargin - HelicopterHeight() - kRestHang - kCarryGap);
}

void THeliMover::Layout() {
    THorizMover::Layout();
    const TObjToMove* first = Object(0);
    const TObjToMove* second = Object(1);
    const TObjToMove* last = Object(objectCount - 1);
    if (m_helicopter == nullptr || objectCount < 2 || first == nullptr || second == nullptr ||
        last == nullptr) {
        return;
    }
    const THelicopter::TOverhang overhang = m_helicopter->Overhang();
    const int firstCentre = first->homeX + first->Width() / 2;
    const int lastCentre = last->homeX + last->Width() / 2;
    int inLeft = std::max(overhang.left - firstCentre, 0);
    int inRight = std::max(lastCentre + overhang.right - (SurfaceSize().w - 1), 0);
    // The gaps between the objects give the room; each keeps a few columns.
    const int gap = second->homeX - (first->homeX + first->Width());
    const int room = std::max((gap - kLeastGap) * (objectCount - 1), 0);
    if (inLeft + inRight > room) {
        inLeft = inLeft * room / (inLeft + inRight);
        inRight = room - inLeft;
    }
    for (int p = 0; p < objectCount; ++p) {
        if (TObjToMove* o = Object(p)) {
            o->homeX += inLeft - (inLeft + inRight) * p / (objectCount - 1);
        }
    }
}

void THeliMover::CreateCarrier() {
    auto helicopter = std::make_unique<THelicopter>(*this, Pictures());
    m_helicopter = helicopter.get();
    SetCarrier(std::move(helicopter));
}

void THeliMover::DeleteCarrier() {
    m_helicopter = nullptr;
    THorizMover::DeleteCarrier();
}

int THeliMover::HelicopterHeight() const noexcept {
    return CarrierHeight();
}

void THeliMover::LiftCarried(int extra) {
    TObjToMove* c = Object(place);
    if (carrying && c != nullptr && m_helicopter != nullptr) {
        c->MoveTo(c->X(), m_helicopter->Y() + HelicopterHeight() + reach + extra);
    }
}

void THeliMover::SetState(MoverState s) {
    if (m_helicopter == nullptr) {
        THorizMover::SetState(s);
        return;
    }
    if (s == MoverState::Waiting && pendingState != MoverState::Built) {
        // The pending move starts as if from waiting, so turns and swaps
        // see the helicopter at its place.
        s = pendingState;
        pendingState = MoverState::Built;
        state = MoverState::Waiting;
    }
    if (state == MoverState::AtObject && s == MoverState::Right) {
        THorizMover::SetState(MoverState::Withdrawing);
        pendingState = MoverState::Right;
        return;
    }
    if (state == MoverState::Withdrawing && pendingState == MoverState::Right &&
        s != MoverState::Waiting) {
        // The hook rises to celebrate a right arrangement already declared;
        // another reach would drop the success, and with the declaration
        // used up the exercise could never end.
        return;
    }
    // Facing the wrong way, the helicopter turns before it moves.
    if (s == MoverState::MovingPrevious && m_helicopter->frame > 5 &&
        (state == MoverState::Waiting || state == MoverState::MovingNext)) {
        s = MoverState::TurningLeft;
    } else if (s == MoverState::MovingNext && m_helicopter->frame <= 4 &&
               (state == MoverState::Waiting || state == MoverState::MovingPrevious)) {
        s = MoverState::TurningRight;
    }
    const unsigned before = StateChanges();
    THorizMover::SetState(s);
    if (StateChanges() != before) {
        EnterState();
    }
}

void THeliMover::EnterState() {
    const TSize screen = SurfaceSize();
    switch (state) {
    case MoverState::Reaching:
        if (const TObjToMove* o = Object(place)) {
            targetY = screen.h - 1 - o->Height() - HelicopterHeight() - 20;
        }
        break;
    case MoverState::Withdrawing:
        LiftCarried(reach > 10 ? 10 : 20);
        break;
    case MoverState::Taken:
        PlayCarrierEffect(kGrabSound);
        SetState(MoverState::AtObject);
        break;
    case MoverState::PutDown:
        PlayCarrierEffect(kReleaseSound);
        SetState(MoverState::AtObject);
        break;
    case MoverState::AtObject:
        if (TObjToMove* c = Object(place); carrying && c != nullptr) {
            c->MoveTo(c->X(), targetY + HelicopterHeight() + 10);
        }
        break;
    case MoverState::TurningLeft:
        m_helicopter->Turn(-1);
        break;
    case MoverState::TurningRight:
        m_helicopter->Turn(1);
        break;
    case MoverState::Right:
        StartParade(StartHop);
        PlayCarrierEffect(kJumpSound);
        break;
    case MoverState::Wrong:
        carrierX = m_helicopter->CentreX();
        carrierY = m_helicopter->Y();
        if (errors == 2) {
            autoPlay = true;
            // Declared with the hook down, the hook comes up before the
            // helicopter flies the solution, or it would sweep through the
            // pictures beside it.
            SetState(reach > 0 ? MoverState::Withdrawing : MoverState::Waiting);
        } else {
            m_helicopter->StartCrash();
        }
        break;
    default:
        break;
    }
}

void THeliMover::EndMishap() {
    m_helicopter->EndCrash();
}

void THeliMover::SuccessStep() {
    TObjToMove* o = ParadeObject();
    if (o == nullptr) {
        return;
    }
    if (Hop(*o)) {
        PlayCarrierEffect(kJumpSound);
    }
    if (o->X() < -o->Width()) {
        NextInParade(StartHop);
        PlayCarrierEffect(kJumpSound);
    }
}

bool THeliMover::AdvanceMishap() {
    // After the third error the wreck and the landed pilot stay in view
    // until the exercise ends.
    return m_helicopter->UpdateCrash();
}

void THeliMover::Step() {
    if (!StepCarrier(m_helicopter)) {
        return;
    }
    switch (state) {
    case MoverState::Reaching:
        LiftCarried(10);
        break;
    case MoverState::Withdrawing:
        LiftCarried(reach > 10 ? 10 : 20);
        break;
    case MoverState::TurningLeft:
        m_helicopter->Turn(-1);
        if (m_helicopter->frame == THelicopter::kFacingLeft) {
            state = previousState;
            SetState(MoverState::MovingPrevious);
        }
        break;
    case MoverState::TurningRight:
        m_helicopter->Turn(1);
        if (m_helicopter->frame == THelicopter::kFacingRight) {
            state = previousState;
            SetState(MoverState::MovingNext);
        }
        break;
    case MoverState::Right:
        SuccessStep();
        break;
    default:
        break;
    }
}

} // namespace pelzo
