#include "game/carriers/ufo/TUfo.h"

#include "base/Shapes.h"
#include "core/TClock.h"
#include "game/carriers/CarrierTable.h"
#include "game/carriers/ufo/TUfoMover.h"
#include "game/carriers/ufo/UfoRules.h"
#include "graphics/Primitives.h"
#include "graphics/TScreen.h"

namespace pelzo {

namespace {

constexpr std::uint32_t kStepMs = 50;
constexpr std::uint32_t kLightMs = 25;
constexpr int kLightStep = 3;
constexpr int kLightSpacing = 30;
// The rim's middle line, where the lights run, and the cut of the lower half.
constexpr int kRimRow = 59;
constexpr int kLowerHalfRow = 51;
// Where the dome and the puff fly from, relative to the saucer.
constexpr int kDomeColumn = 28;
constexpr int kPuffColumn = 36;
constexpr int kPuffRow = 90;
// The beam: 75 pixels wide in yellow.
constexpr int kBeamHalfWidth = 37;
constexpr int kBeamColour = 4;
constexpr int kBreakSound = 5;
constexpr int kShakeStep = 3;
constexpr int kShakeEnd = 21;
constexpr int kRiseEnd = 260;
constexpr int kStepsPerPoof = 2;
// The empty sky before the saucer comes back: 50 ms (it was 50 passes of a
// loop that turned every millisecond).
constexpr std::uint32_t kPauseMs = 50;

} // namespace

TUfo::TUfo(TUfoMover& mover, TCarrierPictures& pictures)
    : TCarrierActor(CarrierKind::Ufo, pictures, kPictureCount), lightTime(Ticks()),
      m_mover(&mover) {
    SetShape(Picture(kSaucer));
    MoveTo(0, 0);
}

TUfo::~TUfo() = default;

void TUfo::Reset() {
    MoveTo(X(), 0);
    phase = kShakePhase;
    count = 0;
    rise = 0;
    riseSpeed = 0;
    blastFrame = kFirstPoof;
    stepTime = Ticks();
    m_breaking = false;
}

void TUfo::StartBreakUp() {
    Reset();
    m_breaking = true;
}

bool TUfo::UpdateBreakUp() {
    if (!m_breaking) {
        return false;
    }
    if (phase == kPausePhase) {
        // Timed from the last poof (its step set stepTime); asking the clock
        // also wakes the loop when the pause is over, input or not.
        if (Elapsed(stepTime, kPauseMs)) {
            phase = kRebuiltPhase;
        }
    } else if (Elapsed(stepTime, kStepMs)) {
        switch (phase) {
        case kShakePhase:
            if (count == 0) {
                m_mover->PlayCarrierEffect(kBreakSound);
            }
            count += kShakeStep;
            if (count >= kShakeEnd) {
                phase = kFlyPhase;
                count = 0;
            }
            break;
        case kFlyPhase:
            ++riseSpeed;
            rise += riseSpeed;
            if (rise > kRiseEnd) {
                phase = kPoofPhase;
            }
            break;
        case kPoofPhase:
            // Every poof picture, the last one too, is shown for two steps.
            if (++count >= kStepsPerPoof) {
                count = 0;
                if (blastFrame >= kLastPoof) {
                    phase = kPausePhase;
                } else {
                    ++blastFrame;
                }
            }
            break;
        default:
            break;
        }
        stepTime = Ticks();
    }
    if (phase != kRebuiltPhase) {
        return false;
    }
    Reset();
    return true;
}

void TUfo::PutPicture(int i, int x, int y) {
    TScreen* screen = ActiveScreen();
    if (SDL_Surface* picture = Picture(i); screen != nullptr && picture != nullptr) {
        screen->PutImage(x, y, *picture);
    }
}

void TUfo::DrawRimLights() {
    TScreen* screen = ActiveScreen();
    SDL_Surface* light = Picture(kRimLight);
    if (Elapsed(lightTime, kLightMs)) {
        lightAngle = (lightAngle + kLightStep) % kLightSpacing;
        lightTime = Ticks();
    }
    if (screen == nullptr || light == nullptr || Shape() == nullptr) {
        return;
    }
    const int cx = CentreX();
    for (const int dx : UfoRimLightColumns(lightAngle, Shape()->w)) {
        screen->PutImageCentred(cx + dx, Y() + kRimRow, *light);
    }
}

void TUfo::DrawWhole() {
    SetShape(Picture(kSaucer));
    const SDL_Surface* saucer = Shape();
    TScreen* screen = ActiveScreen();
    if (m_mover->carrying && saucer != nullptr && screen != nullptr) {
        const int cx = CentreX();
        const int top = Y() + saucer->h;
        FillBox(*screen, cx - kBeamHalfWidth, top, cx + kBeamHalfWidth,
                top + m_mover->reach + beamExtra - 1, kBeamColour);
    }
    TActor::Draw();
    DrawRimLights();
}

void TUfo::DrawBreakUp() {
    switch (phase) {
    case kShakePhase:
        PutPicture(kShaking, X(), Y());
        DrawRimLights();
        break;
    case kFlyPhase:
        PutPicture(kLowerHalf, X(), Y() + kLowerHalfRow);
        PutPicture(kDome, X() + kDomeColumn, Y() - rise + count);
        PutPicture(kPuff, X() + kPuffColumn, Y() - rise + count + kPuffRow);
        DrawRimLights();
        break;
    case kPoofPhase:
        if (blastFrame < kLastPoof) {
            PutPicture(kLowerHalf, X(), Y() + kLowerHalfRow);
        }
        if (TScreen* screen = ActiveScreen(); screen != nullptr && Picture(blastFrame) != nullptr) {
            screen->PutImageCentred(CentreX(), CentreY(), *Picture(blastFrame));
        }
        break;
    default:
        // The pause before the saucer comes back: nothing to see.
        break;
    }
}

void TUfo::Draw() {
    if (m_breaking) {
        DrawBreakUp();
    } else {
        DrawWhole();
    }
}

} // namespace pelzo
