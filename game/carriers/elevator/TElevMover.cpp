#include "game/carriers/elevator/TElevMover.h"

#include "base/Shapes.h"
#include "core/TClock.h"
#include "game/carriers/CarrierTable.h"
#include "users/CurrentProfile.h"

#include <algorithm>

namespace pelzo {

namespace {

constexpr int kSceneryEntry = 11;
constexpr int kLiftSound = 0;
constexpr int kReleaseSound = 1;
constexpr int kCreakSound = 5;
constexpr int kLiftRows = 5;
constexpr int kWidestBox = 400;
// The glove stops this far before the object; in automatic play 5 more.
constexpr int kReachGap = 20;
constexpr int kAutoReachGap = 25;
constexpr int kReleaseShift = 5;

// The parade: each object slides off to the right, faster and faster.
void StartSliding(TObjToMove& object) {
    object.animA = object.X();
    object.animC = 1;
    object.animD = 0;
}

} // namespace

TElevMover::TElevMover(TCarrierPictures& pictures) : TVertMover(pictures) {
    SetUpCarrier(CarrierKind::Elevator, kSceneryEntry);
}

TElevMover::~TElevMover() = default;

int TElevMover::FloorRow() const noexcept {
    return SurfaceSize().h - 1;
}

void TElevMover::NewArrangement() {
    Shuffle(currentProfile.keepEnds != 0);
    BuildObjects(0, 0, kKeyTopLeft);
    const int count = std::clamp(objectCount, 0, kMaxObjects);
    if (count == 0) {
        return;
    }
    // One height for all: the widest picture fills its share of the column
    // (at most 400 wide), every other one is fitted to the widest one's old
    // width and new height.
    const int maxH = (SurfaceSize().h - 10 * count - 20) / count;
    TObjToMove* widest = LargestObject(&TObjToMove::Width);
    if (widest == nullptr) {
        return;
    }
    const int oldWidth = widest->Width();
    widest->Rescale(kWidestBox, maxH);
    for (int i = 0; i < count; ++i) {
        if (TObjToMove* o = Object(i); o != nullptr && o != widest) {
            o->Rescale(oldWidth, widest->Height());
        }
    }
}

void TElevMover::CreateCarrier() {
    auto elevator = std::make_unique<TElevator>(*this, Pictures());
    m_elevator = elevator.get();
    SetCarrier(std::move(elevator));
    if (objectCount > 0) {
        m_elevator->Reset();
    }
}

void TElevMover::DeleteCarrier() {
    m_elevator = nullptr;
    TVertMover::DeleteCarrier();
}

void TElevMover::StartAttempt() {
    TVertMover::StartAttempt();
    if (m_elevator != nullptr && state == MoverState::Waiting) {
        m_elevator->Reset();
    }
    PlaceScanMarker();
}

void TElevMover::FollowGlove(int extra) {
    TObjToMove* c = Object(place);
    if (carrying && c != nullptr && m_elevator != nullptr) {
        c->MoveTo(reach + m_elevator->X() + CarrierWidth() + extra, c->Y());
    }
}

void TElevMover::SetState(MoverState s) {
    const unsigned before = StateChanges();
    TVertMover::SetState(s);
    if (StateChanges() != before && m_elevator != nullptr) {
        EnterState();
    }
}

void TElevMover::EnterState() {
    switch (state) {
    case MoverState::Reaching:
        if (const TObjToMove* o = Object(place)) {
            targetX = o->homeX - CarrierWidth() - (autoPlay ? kAutoReachGap : kReachGap);
        }
        break;
    case MoverState::Right:
        StartParade(StartSliding);
        break;
    case MoverState::Wrong:
        if (errors == 2) {
            autoPlay = true;
            // Declared with the arm out, the vehicle drives back first, or it
            // would ride the column with its glove in the objects.
            SetState(reach > 0 ? MoverState::Withdrawing : MoverState::Waiting);
        } else {
            PlayCarrierEffect(kCreakSound);
            m_elevator->stepTime = Ticks();
        }
        break;
    default:
        break;
    }
}

void TElevMover::SuccessStep() {
    TObjToMove* o = ParadeObject();
    if (o == nullptr) {
        return;
    }
    o->MoveBy(o->animC, 0);
    o->animC += 2;
    if (o->X() >= SurfaceSize().w - 1) {
        NextInParade(StartSliding);
    }
}

void TElevMover::StepTakeOrPutDown() {
    if (m_elevator == nullptr) {
        TVertMover::StepTakeOrPutDown();
        return;
    }
    TElevator& vehicle = *m_elevator;
    if (state == MoverState::Taken) {
        if (++vehicle.armRise >= kLiftRows) {
            PlaceScanMarker();
            PlayCarrierEffect(kLiftSound);
            SetState(MoverState::AtObject);
        }
        return;
    }
    vehicle.armRise = std::max(vehicle.armRise - 1, 0);
    FollowGlove(kReleaseShift);
    if (vehicle.armRise == 0) {
        PlaceScanMarker();
        PlayCarrierEffect(kReleaseSound);
        SetState(MoverState::AtObject);
    }
}

bool TElevMover::AdvanceMishap() {
    // The next attempt puts the vehicle back on its platform; after the
    // third error it stays out of sight until the exercise ends.
    return m_elevator->UpdateCollapse();
}

void TElevMover::Step() {
    if (!StepCarrier(m_elevator)) {
        return;
    }
    TElevator& vehicle = *m_elevator;
    switch (state) {
    case MoverState::Reaching:
        vehicle.wheelFrame =
            vehicle.wheelFrame == 0 ? TElevator::kWheelFrames - 1 : vehicle.wheelFrame - 1;
        FollowGlove(0);
        break;
    case MoverState::Withdrawing:
        vehicle.wheelFrame = (vehicle.wheelFrame + 1) % TElevator::kWheelFrames;
        FollowGlove(0);
        break;
    case MoverState::Right:
        SuccessStep();
        break;
    default:
        break;
    }
    vehicle.platformY = vehicle.Y();
}

} // namespace pelzo
