/*
 * Draws the elevator's vehicle with its wheels, glove and platform, and runs its collapse. The
 * exercise state, reach and carrying flag live in the mover and are read afresh on each Draw.
 * Reset puts vehicle and platform together again; after an error TElevMover::AdvanceMishap calls
 * UpdateCollapse until it returns true. In normal play the mover's Step keeps platformY equal to
 * Y(), and only the collapse lets the two drift apart.
 */
#include "game/carriers/elevator/TElevator.h"

#include "base/Shapes.h"
#include "core/TClock.h"
#include "game/carriers/CarrierTable.h"
#include "game/carriers/elevator/TElevMover.h"
#include "graphics/Primitives.h"
#include "graphics/TScreen.h"

#include <algorithm>

namespace pelzo {

namespace {

constexpr std::uint32_t kStepMs = 50;
constexpr int kLandSound = 3;
constexpr int kClatterSound = 6;
constexpr int kPlatformDrop = 50;
constexpr int kFallAcceleration = 2;
constexpr int kLyingSteps = 30;
constexpr int kHangingSteps = 10;
// The platform: a bar from column 10 to 296, 12 rows high, on a column of
// six segments that widen toward the floor around columns 151 and 152.
constexpr int kPlatformLeft = 10;
constexpr int kPlatformRight = 296;
constexpr int kPlatformHeight = 11;
constexpr int kColumnSegments = 6;
constexpr int kColumnLeft = 151;
constexpr int kColumnRight = 152;
constexpr std::uint32_t kPlatformColour = 8;
constexpr std::uint32_t kOutlineColour = 0;
// Where the glove, the wheels and the sparkles sit on the vehicle.
constexpr int kHandAboveBottom = 32;
constexpr int kWheelAboveBottom = 20;
constexpr int kFrontWheel = 52;
constexpr int kBackWheel = 15;
constexpr int kSparkleColumn = 80;
constexpr int kSparkleTop = 5;
constexpr int kSparkleAboveBottom = 43;

} // namespace

TElevator::TElevator(TElevMover& mover, TCarrierPictures& pictures)
    : TCarrierActor(CarrierKind::Elevator, pictures, kPictureCount), m_mover(&mover) {
    SetShape(Picture(kVehicle));
}

// For this carrier the centre column is simply the left edge, and SetCentreX matches it.
int TElevator::CentreX() const {
    return X();
}

void TElevator::SetCentreX(int cx) {
    MoveTo(cx, Y());
}

// The centre row lies one glove height below the top. SetCentreY subtracts the same amount, so the
// two must change together.
int TElevator::CentreY() const {
    const SDL_Surface* hand = Picture(kHand);
    return Y() + (hand != nullptr ? hand->h : 0);
}

void TElevator::SetCentreY(int cy) {
    const SDL_Surface* hand = Picture(kHand);
    MoveTo(X(), cy - (hand != nullptr ? hand->h : 0));
}

// Clears everything a collapse or an interrupted lift leaves behind; a leftover fallSpeed, for
// instance, would start the next fall at full speed. The row comes from the mover's carrierY, so
// that must be set beforehand.
void TElevator::Reset() {
    m_mover->carrierX = kHomeColumn;
    MoveTo(kHomeColumn, m_mover->carrierY);
    SetShape(Picture(kVehicle));
    platformY = Y();
    platformShown = true;
    fallSpeed = 0;
    wheelFrame = 0;
    armRise = 0;
    sparkCount = 0;
    stepTime = Ticks();
}

bool TElevator::UpdateCollapse() {
    if (!Elapsed(stepTime, kStepMs)) {
        return false;
    }
    stepTime = Ticks();
    const int floor = m_mover->FloorRow();
    // The platform drops first, 50 rows a step, while the vehicle hangs in the air. The vehicle
    // starts to fall only on the step after platformY has reached the floor.
    if (Y() < floor) {
        if (platformY < floor) {
            platformY += kPlatformDrop;
            if (platformY >= floor) {
                m_mover->PlayCarrierEffect(kClatterSound);
            }
        } else {
            // Moves before accelerating, so from rest the steps are 0, 2, 4 and so on. A fall of
            // 100 rows ends on the eleventh step, after 110 rows.
            MoveBy(0, fallSpeed);
            if (Y() >= floor) {
                m_mover->PlayCarrierEffect(kLandSound);
                waitCount = kLyingSteps;
            } else {
                fallSpeed += kFallAcceleration;
                waitCount = kHangingSteps;
            }
        }
        return false;
    }
    // After landing, 30 steps count down and the next one returns true.
    if (waitCount > 0) {
        --waitCount;
        return false;
    }
    return true;
}

void TElevator::DrawHand(TScreen& screen, int left, int w, int h) {
    if (SDL_Surface* hand = Picture(kHand)) {
        screen.PutImage(left + w, Y() + h - armRise - kHandAboveBottom, *hand);
    }
}

void TElevator::DrawWheels(TScreen& screen, int left, int h) {
    // The clamp keeps the index inside the wheel pictures whatever wheelFrame holds.
    if (SDL_Surface* wheel = Picture(kWheelFirst + std::clamp(wheelFrame, 0, kWheelFrames - 1))) {
        screen.PutImage(left + kBackWheel, Y() + h - kWheelAboveBottom, *wheel);
        screen.PutImage(left + kFrontWheel, Y() + h - kWheelAboveBottom, *wheel);
    }
}

void TElevator::DrawPlatform(TScreen& screen, int h) {
    // The bar hangs directly under the vehicle's picture, so its row depends on the height of the
    // picture Draw has chosen.
    const int p = platformY + h;
    screen.SetColour(kOutlineColour);
    DrawRect(screen, kPlatformLeft, p, kPlatformRight, p + kPlatformHeight);
    // Filled up to the outline on every side (a column left unfilled would
    // show the scenery through the bar).
    FillBox(screen, kPlatformLeft + 1, p + 1, kPlatformRight - 1, p + kPlatformHeight - 1,
            kPlatformColour);
    // With the 10 added below, the last segment always ends two rows below FloorRow. For p = 200
    // and floor 479, drop is 271: the first segment ends at 255, the last at 481.
    const int drop = m_mover->FloorRow() - p - 8;
    int top = p + kPlatformHeight;
    for (int k = 1; k <= kColumnSegments; ++k) {
        const int bottom = p + k * drop / kColumnSegments + 10;
        screen.SetColour(kOutlineColour);
        DrawRect(screen, kColumnLeft - (k + 1), top, kColumnRight + (k + 1), bottom);
        // Left and right constants are swapped against the outline, which puts the fill one column
        // inside it: for k = 1 the outline spans 149 to 154 and the fill 150 to 153.
        FillBox(screen, kColumnRight - (k + 1), top + 1, kColumnLeft + (k + 1), bottom - 1,
                kPlatformColour);
        top = bottom;
    }
}

void TElevator::Draw() {
    const MoverState state = m_mover->state;
    const bool falling = state == MoverState::Wrong;
    // Falling is tested first, so a vehicle that still carries an object shows the falling
    // picture. The choice must precede reading w and h, which place all the parts.
    if (falling) {
        SetShape(Picture(kFalling));
    } else if (m_mover->carrying || state == MoverState::Taken) {
        SetShape(Picture(kHolding));
    } else {
        SetShape(Picture(kVehicle));
    }
    TScreen* screen = ActiveScreen();
    const SDL_Surface* body = Shape();
    if (screen == nullptr || body == nullptr) {
        return;
    }
    const int w = body->w;
    const int h = body->h;
    // Reach shifts only the drawing; X() stays at the column. FollowGlove adds the same reach,
    // which keeps a carried object at the glove.
    const int left = X() + m_mover->reach;
    screen->PutImage(left, Y(), *Shape());
    if (!falling && (state == MoverState::Taken || state == MoverState::PutDown)) {
        // The count goes 5, then 10, which resets it and draws the sparkles: every second Draw in
        // these states, however much time passes between them.
        sparkCount += 5;
        if (sparkCount > 9) {
            sparkCount = 0;
            if (SDL_Surface* sparkle = Picture(kSparkle)) {
                screen->PutImage(left + kSparkleColumn, Y() + kSparkleTop, *sparkle);
                screen->PutImage(left + kSparkleColumn, Y() + h - kSparkleAboveBottom, *sparkle);
            }
        }
    }
    // The order decides what overlaps: the glove covers the wheels in a fall, and the wheels cover
    // the glove otherwise.
    if (falling) {
        DrawWheels(*screen, left, h);
        DrawHand(*screen, left, w, h);
    } else {
        DrawHand(*screen, left, w, h);
        DrawWheels(*screen, left, h);
    }
    if (platformShown) {
        DrawPlatform(*screen, h);
    }
}

} // namespace pelzo
