/*
 * Draws the helicopter, keeps it steady while it turns and runs its crash, reading the cable
 * length, load and state from its mover. In flight X and Y are the top left corner of the body
 * picture, and the column the mover steers by is derived from them and the frame. StartCrash
 * changes X and Y to the picture's centre, UpdateCrash steps the fall until it returns true, and
 * EndCrash brings back the corner meaning. Draw chooses between the two views, so neither may be
 * mixed with the other's coordinates.
 */
#include "game/carriers/helicopter/THelicopter.h"

#include "base/Shapes.h"
#include "core/TClock.h"
#include "game/carriers/CarrierTable.h"
#include "game/carriers/helicopter/THeliMover.h"
#include "graphics/Primitives.h"
#include "graphics/TScreen.h"

#include <algorithm>

namespace pelzo {

namespace {

constexpr int kPictureCount = 31;
constexpr int kHookLeft = 0;
constexpr int kHookRight = 1;
constexpr int kCrashLeft = 9;
constexpr int kCrashRight = 17;
constexpr int kTailFirst = 27;
constexpr int kCableColour = 11;
constexpr std::uint32_t kCrashStepMs = 100;
// Both rows are for the centre of the crash picture, because X and Y mean the centre during the
// fall.
constexpr int kImpactRow = 400;
constexpr int kWreckRow = 540;
constexpr int kCrashSound = 6;
constexpr int kWreckSound = 7;

// Centre column of the body, from its left edge, for frames 2..8.
constexpr int kCentreOffsets[] = {79, 68, 59, 35, 49, 90, 109};
// Tail rotor offsets for pictures 0..3.
constexpr int kTailRightX[] = {21, 7, 6, 20};
constexpr int kTailRightY[] = {38, 40, 28, 28};
constexpr int kTailLeftX[] = {174, 159, 159, 174};
constexpr int kTailLeftY[] = {38, 40, 27, 27};
// The main rotor's half widths, narrow and wide.
constexpr int kNarrowBlade = 70;
constexpr int kWideBlade = 90;

} // namespace

THelicopter::THelicopter(THeliMover& mover, TCarrierPictures& pictures)
    : TCarrierActor(CarrierKind::Helicopter, pictures, kPictureCount), m_store(&pictures),
      m_mover(&mover) {
    SetShape(Picture(kFacingLeft));
    MoveTo(0, 0);
}

THelicopter::~THelicopter() = default;

// The clamp keeps the index within 0..6 whatever the frame holds; frame 8 gives index 6 and so
// 109.
int THelicopter::Offset() const noexcept {
    return kCentreOffsets[std::clamp(frame, kFacingLeft, kFacingRight) - kFacingLeft];
}

int THelicopter::CentreX() const {
    return X() + Offset();
}
void THelicopter::SetCentreX(int cx) {
    MoveTo(cx - Offset(), Y());
}

// This is the row just under the body, not its middle. The height comes from the left-facing
// picture whatever the frame, so the row does not shift while the helicopter turns.
int THelicopter::CentreY() const {
    const SDL_Surface* body = Picture(kFacingLeft);
    return Y() + (body != nullptr ? body->h : 0);
}

void THelicopter::SetCentreY(int cy) {
    const SDL_Surface* body = Picture(kFacingLeft);
    MoveTo(X(), cy - (body != nullptr ? body->h : 0));
}

// Takes the largest reach over both resting facings, so the result does not depend on the current
// frame. With all pictures present, left ends at 109: facing right the body gives 109, the tail at
// most 109 - 6 = 103 and the wide blade 90.
THelicopter::TOverhang THelicopter::Overhang() const noexcept {
    TOverhang o;
    for (const int facing : {kFacingLeft, kFacingRight}) {
        const SDL_Surface* body = Picture(facing);
        if (body == nullptr) {
            continue;
        }
        const int offset = kCentreOffsets[facing - kFacingLeft];
        o.left = std::max(o.left, offset);
        o.right = std::max(o.right, body->w - offset);
        for (std::size_t t = 0; t < std::size(kTailRightX); ++t) {
            const SDL_Surface* tail = Picture(kTailFirst + static_cast<int>(t));
            const int tx = facing == kFacingRight ? kTailRightX[t] : kTailLeftX[t];
            if (tail != nullptr) {
                o.left = std::max(o.left, offset - tx);
                o.right = std::max(o.right, tx + tail->w - offset);
            }
        }
        o.left = std::max(o.left, kWideBlade);
        o.right = std::max(o.right, kWideBlade);
    }
    return o;
}

void THelicopter::Turn(int direction) {
    // The column must be read before the frame changes, since the offset depends on the frame.
    // Going from frame 2 to 3 the offset falls from 79 to 68, so X moves 11 to the right and the
    // cable stays in place.
    const int cx = CentreX();
    frame = std::clamp(frame + direction, kFacingLeft, kFacingRight);
    SetShape(Picture(frame));
    SetCentreX(cx);
}

void THelicopter::StartCrash() {
    const SDL_Surface* body = Shape();
    const int w = body != nullptr ? body->w : 0;
    const int h = body != nullptr ? body->h : 0;
    // From here on X and Y are the picture's centre; crashStartY and the parachute's starting
    // point below rely on this move having been made.
    MoveTo(X() + w / 2, Y() + h / 2);
    // Frames 2 and 3 fall to the left, every later one to the right.
    const bool left = frame <= 3;
    crashBase = left ? kCrashLeft : kCrashRight;
    crashDx = left ? -7 : 7;
    crashDy = 0;
    crashFrame = 0;
    crashStartY = Y();
    stepTime = Ticks();
    parachute = std::make_unique<TPara>(X(), Y(), *m_store);
    m_mover->PlayCarrierEffect(kCrashSound);
}

bool THelicopter::UpdateCrash() {
    if (crashFrame != kWreckFrame && Elapsed(stepTime, kCrashStepMs)) {
        stepTime = Ticks();
        MoveBy(crashDx, crashDy);
        int y = Y();
        if (y <= 199) {
            // One picture for each 40 rows fallen, up to 4: started at row 80, the helicopter at
            // row 170 shows 90 / 40 = 2. Rows 200 to 399 show picture 5.
            crashFrame = std::clamp((y - crashStartY) / 40, 0, 4);
        } else if (y <= 399) {
            crashFrame = 5;
        }
        if (y > kImpactRow) {
            y = kImpactRow;
            MoveTo(X(), y);
            crashDx = 0;
            crashDy = 0;
        }
        crashDy += 5;
        // The first step at the impact row shows picture 6. The speed has become 5 again by then,
        // so the next step reaches 405, is pulled back to 400 and arrives here once more, now to
        // set the wreck.
        if (y == kImpactRow) {
            if (crashFrame == 5) {
                crashFrame = 6;
            } else {
                MoveTo(X(), kWreckRow);
                m_mover->PlayCarrierEffect(kWreckSound);
                crashFrame = kWreckFrame;
            }
        }
    }
    // The parachute is updated on every call, outside the crash's 100 ms step, because it keeps
    // its own clock. It may still be in the air when the wreck already lies.
    if (parachute) {
        parachute->Update();
    }
    if (crashFrame != kWreckFrame) {
        return false;
    }
    if (parachute && !parachute->Landed()) {
        // Restarting the clock while the pilot is in the air makes the final wait count from the
        // landing, not from the wreck.
        stepTime = Ticks();
        return false;
    }
    return Elapsed(stepTime, kCrashStepMs);
}

// The crash leaves frame alone, so the helicopter returns facing as before. The mover stored
// carrierX and carrierY before StartCrash changed the coordinates; the row is set first, then
// SetCentreX replaces the column left over from the fall.
void THelicopter::EndCrash() {
    parachute.reset();
    SetShape(Picture(frame));
    MoveTo(X(), m_mover->carrierY);
    SetCentreX(m_mover->carrierX);
}

void THelicopter::DrawCrash() {
    TScreen* screen = ActiveScreen();
    if (SDL_Surface* picture = Picture(crashBase + std::clamp(crashFrame, 0, kWreckFrame));
        screen != nullptr && picture != nullptr) {
        screen->PutImageCentred(X(), Y(), *picture);
    }
    m_mover->DrawObjects();
    if (parachute) {
        parachute->Draw();
    }
}

void THelicopter::Draw() {
    if (m_mover->state == MoverState::Wrong && crashBase != 0) {
        DrawCrash();
        return;
    }
    TScreen* screen = ActiveScreen();
    SetShape(Picture(frame));
    const SDL_Surface* body = Shape();
    const int h = body != nullptr ? body->h : 0;
    const int cx = CentreX();
    const int reach = m_mover->reach;
    if (screen != nullptr) {
        // The cable starts 20 rows above the body's lower edge and is drawn first, so that the
        // body covers its upper end.
        FillBox(*screen, cx - 2, Y() + h - 20, cx + 2, Y() + h + 10 + reach, kCableColour);
        if (SDL_Surface* hook = Picture(FacesRight() ? kHookRight : kHookLeft)) {
            const int lift = m_mover->carrying && reach > 9 ? 10 : 0;
            screen->PutImage(cx - 10, Y() + h + 10 + reach - lift, *hook);
        }
    }
    TActor::Draw();
    m_mover->DrawObjects();
    const bool turning =
        m_mover->state == MoverState::TurningLeft || m_mover->state == MoverState::TurningRight;
    // The tail offsets exist only for the two resting facings, so the tail rotor is left out
    // during a turn.
    if (!turning && screen != nullptr) {
        // Stepping before the lookup turns the starting value 4 into 3, the last valid index;
        // after that it runs 3, 2, 1, 0 and round again.
        tailFrame = tailFrame <= 0 ? 3 : tailFrame - 1;
        if (SDL_Surface* tail = Picture(kTailFirst + tailFrame)) {
            const auto t = static_cast<std::size_t>(tailFrame);
            const int tx = FacesRight() ? kTailRightX[t] : kTailLeftX[t];
            const int ty = FacesRight() ? kTailRightY[t] : kTailLeftY[t];
            screen->PutImage(X() + tx, Y() + ty, *tail);
        }
    }
    if (screen != nullptr) {
        const int a = bladeCount <= 3 ? kNarrowBlade : kWideBlade;
        // After the first draw the count runs from 1 to 6, giving three narrow bars and then three
        // wide ones.
        bladeCount = bladeCount >= 6 ? 1 : bladeCount + 1;
        FillBox(*screen, cx - a, Y() + 5, cx + a, Y() + 10, 0);
    }
    stepTime = Ticks();
}

} // namespace pelzo
