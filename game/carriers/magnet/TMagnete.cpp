#include "game/carriers/magnet/TMagnete.h"

#include "base/Shapes.h"
#include "core/TClock.h"
#include "game/carriers/CarrierTable.h"
#include "game/carriers/magnet/TMagneteMover.h"
#include "graphics/Primitives.h"
#include "graphics/TScreen.h"

#include <algorithm>

namespace pelzo {

namespace {

constexpr std::uint32_t kStepMs = 50;
constexpr int kLandSound = 5;
constexpr int kRailRow = 10;
constexpr int kRailSegment = 30;
constexpr int kRollerWidth = 30;
// The magnet is 28 columns wider than the trolley and centred under it.
constexpr int kMagnetOverhang = 14;
constexpr int kPullBelowMagnet = 40;
// The cable: a grey band with a black edge, 10 columns wide.
constexpr std::uint32_t kCableEdge = 0;
constexpr std::uint32_t kCableColour = 1;
// The fall: the magnet tears off 80 rows under the cable's end, shows one
// falling picture per ninth of the drop, and lies on the ground 15 steps.
constexpr int kFallBands = 9;
constexpr int kTearDrop = 80;
constexpr int kRestSteps = 15;

} // namespace

TMagnete::TMagnete(TMagneteMover& mover, TCarrierPictures& pictures)
    : TCarrierActor(CarrierKind::Magnet, pictures, kPictureCount), m_mover(&mover) {
    SetShape(Picture(kTrolley));
}

int TMagnete::TrolleyWidth() const noexcept {
    const SDL_Surface* trolley = Picture(kTrolley);
    return trolley != nullptr ? trolley->w : 0;
}

int TMagnete::TrolleyHeight() const noexcept {
    const SDL_Surface* trolley = Picture(kTrolley);
    return trolley != nullptr ? trolley->h : 0;
}

void TMagnete::TurnRollers(int direction) {
    rollerFrame = (rollerFrame + direction + kRollerFrames) % kRollerFrames;
}

void TMagnete::StartFall() {
    fallPicture = kFallFirst;
    fallSpeed = 0;
    phase = kHanging;
    stepTime = Ticks();
}

bool TMagnete::UpdateFall() {
    if (!Elapsed(stepTime, kStepMs)) {
        return false;
    }
    const TSize screen = m_mover->ScreenSize();
    const int h = TrolleyHeight();
    switch (phase) {
    case kHanging:
        phase = kTearing;
        break;
    case kTearing:
        MoveBy(0, m_mover->reach + kTearDrop);
        phase = kFalling;
        break;
    case kFalling: {
        MoveBy(0, fallSpeed);
        ++fallSpeed;
        const int band = std::max((screen.h - 1 - h / 2 - 46) / kFallBands, 1);
        fallPicture = std::min((Y() - 36) / band + kFallFirst, kFallLast);
        if (Y() > screen.h - 11 - h / 2) {
            MoveTo(X(), screen.h - 3 - h / 2);
            phase = kLanded;
            fallPicture = kLying;
            waitCount = kRestSteps;
            m_mover->PlayCarrierEffect(kLandSound);
        }
        break;
    }
    default:
        // Resting on the ground, a step at a time, so the child sees it land.
        if (waitCount > 0) {
            --waitCount;
            break;
        }
        return true;
    }
    stepTime = Ticks();
    return false;
}

void TMagnete::EndFall() {
    phase = kHanging;
    MoveTo(X(), 0);
}

void TMagnete::Draw() {
    TScreen* screen = ActiveScreen();
    SetShape(Picture(kTrolley));
    const SDL_Surface* trolley = Shape();
    if (screen == nullptr || trolley == nullptr) {
        return;
    }
    const int w = trolley->w;
    const int h = trolley->h;
    const int reach = m_mover->reach;
    screen->PutImage(X(), 0, *Shape());
    if (SDL_Surface* rail = Picture(kRail)) {
        for (int x = 0; x <= m_mover->ScreenSize().w - 1; x += kRailSegment) {
            screen->PutImage(x, kRailRow, *rail);
        }
    }
    if (SDL_Surface* roller =
            Picture(kRollerFirst + std::clamp(rollerFrame, 0, kRollerFrames - 1))) {
        screen->PutImage(X() - kRollerWidth, 0, *roller);
        screen->PutImage(X() + w, 0, *roller);
    }
    const int cx = X() + w / 2;
    FillBox(*screen, cx - 5, h, cx + 4, reach + h, kCableEdge);
    FillBox(*screen, cx - 4, h, cx + 3, reach + h, kCableColour);
    if (phase > kTearing) {
        if (SDL_Surface* falling = Picture(fallPicture)) {
            screen->PutImage(X(), Y(), *falling);
        }
        // It falls behind the pictures standing in the row, not over them.
        m_mover->DrawObjects();
        return;
    }
    if (SDL_Surface* magnet = Picture(kMagnet)) {
        screen->PutImage(X() - kMagnetOverhang, Y() + h + reach, *magnet);
    }
    if (m_mover->state == MoverState::Taken) {
        if (SDL_Surface* pull = Picture(kPull)) {
            screen->PutImage(X(), Y() + h + reach + kPullBelowMagnet, *pull);
        }
    }
}

} // namespace pelzo
