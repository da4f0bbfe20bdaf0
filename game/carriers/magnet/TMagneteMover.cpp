#include "game/carriers/magnet/TMagneteMover.h"

#include "base/Shapes.h"
#include "game/carriers/CarrierTable.h"
#include "users/CurrentProfile.h"

#include <algorithm>

namespace pelzo {

namespace {

constexpr int kSceneryEntry = 17;
constexpr int kDropSound = 0;
constexpr int kTakeSound = 1;
constexpr int kBounceSound = 3;
constexpr int kSnapSound = 4;
// The success jingle is kept with the elevator's sounds.
constexpr int kJingleSound = 4;
constexpr int kObjectBoxHeight = 150;
constexpr int kHoldSteps = 5;
// The magnet stops this far above an object (90 plus the trolley's height
// under the object's top); it pulls the object up 4 rows more, and in
// automatic play stops 10 rows higher.
constexpr int kLowerGap = 90;
constexpr int kTakeGap = 94;
constexpr int kCarryDeeper = 4;
constexpr int kAutoHigher = 10;
// A carried object hangs this far under the top of the magnet, a little
// deeper once it clings at the bottom.
constexpr int kHangBelowMagnet = 44;
constexpr int kClingBelowMagnet = 48;
// A carried object is never let down below its place in the row.
constexpr int kRowGap = 10;

} // namespace

TMagneteMover::TMagneteMover(TCarrierPictures& pictures) : THorizMover(pictures) {
    SetUpCarrier(CarrierKind::Magnet, kSceneryEntry);
}

TMagneteMover::~TMagneteMover() = default;

void TMagneteMover::NewArrangement() {
    Shuffle(currentProfile.keepEnds != 0);
    const int count = std::max(objectCount, 1);
    const int width = (SurfaceSize().w - 21 - 20 * count) / count;
    BuildObjects(width, kObjectBoxHeight, kKeyOpaque);
}

void TMagneteMover::CreateCarrier() {
    auto magnet = std::make_unique<TMagnete>(*this, Pictures());
    magnet->MoveTo(carrierX, carrierY);
    m_magnet = magnet.get();
    SetCarrier(std::move(magnet));
}

void TMagneteMover::DeleteCarrier() {
    m_magnet = nullptr;
    THorizMover::DeleteCarrier();
}

void TMagneteMover::HangCarried() {
    TObjToMove* c = Object(place);
    if (carrying && c != nullptr && m_magnet != nullptr) {
        c->MoveTo(c->X(), reach + m_magnet->Y() + m_magnet->TrolleyHeight() + kHangBelowMagnet);
    }
}

void TMagneteMover::SetState(MoverState s) {
    if (m_magnet == nullptr) {
        THorizMover::SetState(s);
        return;
    }
    if (s == MoverState::Right && state == MoverState::AtObject) {
        // Declared with the magnet down: it rises first, and the right
        // arrangement is taken up once it is back at the top.
        previousState = state;
        state = MoverState::Withdrawing;
        pendingState = MoverState::Right;
        return;
    }
    if (state == MoverState::Withdrawing && pendingState == MoverState::Right &&
        s != MoverState::Waiting) {
        // Rising to celebrate an arrangement already declared right: another
        // reach would drop the success, and with the declaration used up the
        // exercise could never end.
        return;
    }
    const unsigned before = StateChanges();
    THorizMover::SetState(s);
    if (StateChanges() != before) {
        EnterState();
    }
}

void TMagneteMover::EnterState() {
    const TSize screen = SurfaceSize();
    const int h = m_magnet->TrolleyHeight();
    TObjToMove* o = Object(place);
    switch (state) {
    case MoverState::Reaching:
        if (o != nullptr) {
            if (carrying) {
                // Each new descent with the object stops 4 rows deeper, but
                // never lets the object sink below its row.
                targetY = std::min(targetY + kCarryDeeper,
                                   screen.h - 1 - o->Height() - h - kRowGap - kHangBelowMagnet);
            } else {
                targetY = screen.h - 1 - o->Height() - h - kLowerGap;
            }
            if (autoPlay) {
                targetY -= kAutoHigher;
            }
        }
        break;
    case MoverState::Taken:
        if (o != nullptr) {
            targetY = screen.h - 1 - o->Height() - h - kTakeGap;
        }
        m_magnet->waitCount = kHoldSteps;
        PlayCarrierEffect(kTakeSound);
        break;
    case MoverState::PutDown:
        m_magnet->waitCount = kHoldSteps;
        if (o != nullptr) {
            o->MoveTo(o->X(), o->homeY);
        }
        PlayCarrierEffect(kDropSound);
        break;
    case MoverState::AtObject:
        if (carrying && o != nullptr) {
            o->MoveTo(o->X(), h + targetY + kClingBelowMagnet);
        }
        break;
    case MoverState::Right:
        StartParade(StartHop);
        SoundOutput().PlayEffect(CarrierEntry(CarrierKind::Elevator).soundGroup, kJingleSound);
        break;
    case MoverState::Wrong:
        m_magnet->StartFall();
        if (errors == 2) {
            autoPlay = true;
            // Declared with the magnet down, it rises before it plays the
            // solution, or it would sweep through the pictures beside it.
            SetState(reach > 0 ? MoverState::Withdrawing : MoverState::Waiting);
        } else {
            PlayCarrierEffect(kSnapSound);
        }
        break;
    default:
        break;
    }
}

void TMagneteMover::StepTakeOrPutDown() {
    if (m_magnet == nullptr) {
        THorizMover::StepTakeOrPutDown();
        return;
    }
    if (state == MoverState::PutDown) {
        carrying = false;
    }
    if (m_magnet->waitCount > 0) {
        --m_magnet->waitCount;
    } else {
        SetState(MoverState::AtObject);
    }
}

void TMagneteMover::SuccessStep() {
    TObjToMove* o = ParadeObject();
    if (o == nullptr) {
        return;
    }
    if (Hop(*o)) {
        PlayCarrierEffect(kBounceSound);
    }
    if (o->X() < -o->Width()) {
        NextInParade(StartHop);
    }
}

void TMagneteMover::EndMishap() {
    m_magnet->EndFall();
}

bool TMagneteMover::AdvanceMishap() {
    // After the third error the magnet stays on the ground until the
    // exercise ends.
    return m_magnet->UpdateFall();
}

void TMagneteMover::Step() {
    if (!StepCarrier(m_magnet)) {
        return;
    }
    switch (state) {
    case MoverState::MovingPrevious:
        m_magnet->TurnRollers(1);
        break;
    case MoverState::MovingNext:
        m_magnet->TurnRollers(-1);
        break;
    case MoverState::Reaching:
    case MoverState::Withdrawing:
        HangCarried();
        break;
    case MoverState::Right:
        SuccessStep();
        break;
    default:
        break;
    }
}

} // namespace pelzo
