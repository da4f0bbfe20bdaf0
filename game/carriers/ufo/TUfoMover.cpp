#include "game/carriers/ufo/TUfoMover.h"

#include "base/Shapes.h"
#include "game/carriers/CarrierTable.h"
#include "game/carriers/ufo/UfoRules.h"
#include "users/CurrentProfile.h"

#include <algorithm>

namespace pelzo {

namespace {

constexpr int kSceneryEntry = 11;
constexpr int kTallestBoxHeight = 300;
// Rows kept free between a carried object and the tops of the standing ones.
constexpr int kCarryGap = 6;
constexpr int kGroundMargin = 10;
constexpr int kBeamSound = 0;
constexpr int kBeamOffSound = 1;
constexpr int kWhooshSound = 4;

// The parade: each object rises, faster and faster.
void StartRising(TObjToMove& object) {
    object.animA = object.Y();
    object.animC = 0;
    object.animD = -1;
}

} // namespace

TUfoMover::TUfoMover(TCarrierPictures& pictures) : THorizMover(pictures) {
    SetUpCarrier(CarrierKind::Ufo, kSceneryEntry);
}

TUfoMover::~TUfoMover() = default;

void TUfoMover::CreateCarrier() {
    auto ufo = std::make_unique<TUfo>(*this, Pictures());
    m_ufo = ufo.get();
    SetCarrier(std::move(ufo));
}

void TUfoMover::DeleteCarrier() {
    m_ufo = nullptr;
    THorizMover::DeleteCarrier();
}

int TUfoMover::SaucerHeight() const noexcept {
    return CarrierHeight();
}

void TUfoMover::NewArrangement() {
    Shuffle(currentProfile.keepEnds != 0);
    // Every picture at its own size first.
    BuildObjects(0, 0, kKeyTopLeft);
    FitObjects();
}

void TUfoMover::FitObjects() {
    const TSize screen = SurfaceSize();
    TObjToMove* tallest = LargestObject(&TObjToMove::Height);
    if (tallest == nullptr) {
        return;
    }
    const int tallestHeight = tallest->Height();
    tallest->Rescale(UfoMaxWidth(objectCount, screen.w), kTallestBoxHeight);
    const int width = tallest->Width();
    for (int p = 0; p < objectCount; ++p) {
        if (TObjToMove* o = Object(p); o != nullptr && o != tallest) {
            o->Rescale(width, tallestHeight);
        }
    }
    ShrinkObjectsToClear(UfoCarryRoom(screen.h, SaucerHeight(), kCarryGap));
}

void TUfoMover::StartAttempt() {
    THorizMover::StartAttempt();
    if (m_ufo != nullptr) {
        m_ufo->Reset();
    }
    PlaceScanMarker();
}

void TUfoMover::HangCarried() {
    TObjToMove* c = Object(place);
    if (carrying && c != nullptr && m_ufo != nullptr) {
        c->MoveTo(c->X(), reach + m_ufo->Y() + SaucerHeight());
    }
}

void TUfoMover::SetState(MoverState s) {
    const unsigned before = StateChanges();
    THorizMover::SetState(s);
    if (m_ufo != nullptr && StateChanges() != before) {
        EnterState();
    }
}

void TUfoMover::EnterState() {
    const TSize screen = SurfaceSize();
    switch (state) {
    case MoverState::Reaching:
    case MoverState::Withdrawing:
        // The beam reaches down to the top of the object standing here (or
        // lowers the carried one onto its row).
        if (const TObjToMove* o = Object(place)) {
            targetY = screen.h - 1 - o->Height() - SaucerHeight() - kGroundMargin;
        }
        break;
    case MoverState::Taken:
        if (const TObjToMove* o = Object(place)) {
            m_ufo->beamExtra = o->Height();
        }
        PlayCarrierEffect(kBeamSound);
        SetState(MoverState::AtObject);
        break;
    case MoverState::PutDown:
        targetY = 0;
        PlayCarrierEffect(kBeamOffSound);
        SetState(MoverState::AtObject);
        break;
    case MoverState::AtObject:
        if (!carrying) {
            // Just put down: the beam goes out at once, no withdrawing.
            reach = 0;
            if (TObjToMove* o = Object(place)) {
                o->Show();
            }
            SetState(MoverState::Waiting);
        }
        break;
    case MoverState::Right:
        StartParade(StartRising);
        PlayCarrierEffect(kWhooshSound);
        break;
    case MoverState::Wrong:
        if (errors == 2) {
            autoPlay = true;
            m_ufo->Reset();
            SetState(MoverState::Waiting);
        } else {
            m_ufo->StartBreakUp();
        }
        break;
    default:
        break;
    }
}

void TUfoMover::SuccessStep() {
    TObjToMove* o = ParadeObject();
    if (o == nullptr) {
        return;
    }
    o->MoveBy(0, o->animD);
    --o->animD;
    if (o->Y() < -10 - o->homeY && NextInParade(StartRising)) {
        PlayCarrierEffect(kWhooshSound);
    }
}

bool TUfoMover::AdvanceMishap() {
    // The break-up is asked on every call and keeps its own time; after the
    // first error a new attempt follows it, after the third the exercise
    // ends once the sounds are quiet.
    return m_ufo->UpdateBreakUp();
}

void TUfoMover::Step() {
    if (!StepCarrier(m_ufo)) {
        return;
    }
    switch (state) {
    case MoverState::Reaching:
        if (carrying) {
            HangCarried();
        } else {
            // The empty beam needs no travel.
            reach = targetY;
        }
        break;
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
