#include "game/carriers/helicopter/TPara.h"

#include "base/Shapes.h"
#include "core/TClock.h"
#include "graphics/TScreen.h"

#include <algorithm>

namespace pelzo {

namespace {

// The pilot's parachute follows the helicopter's pictures in the archive.
constexpr int kParachuteType = 11;
constexpr std::uint32_t kStepMs = 150;
constexpr int kOpenFrame = 5;

} // namespace

TPara::TPara(int x, int y, TCarrierPictures& pictures)
    : TActor(x, y), stepTime(Ticks()),
      m_pictures(pictures.Shapes(kParachuteType, 0, kOpenFrame + 1, kKeyTopLeft)) {
    SetShape(m_pictures[0]);
}

SDL_Surface* TPara::Picture() const noexcept {
    return m_pictures[static_cast<std::size_t>(std::clamp(frame, 0, kOpenFrame))];
}

void TPara::Draw() {
    SetShape(Picture());
    TActor::Draw();
}

void TPara::Update() {
    if (!Elapsed(stepTime, kStepMs)) {
        return;
    }
    stepTime = Ticks();
    MoveBy(dx, dy);
    const SDL_Surface* picture = Picture();
    const int w = picture != nullptr ? picture->w : 0;
    const int h = picture != nullptr ? picture->h : 0;
    const TScreen* screen = ActiveScreen();
    if (screen != nullptr && X() + w > screen->Width()) {
        // At the edge the drift stops with the pilot whole in view (a crash
        // near the edge would otherwise leave the pilot half outside).
        dx = 0;
        MoveTo(std::max(0, screen->Width() - w), Y());
    }
    dy += 3;
    if (swing > 0) {
        --swing;
        --frame;
    } else {
        ++frame;
    }
    if (frame >= kOpenFrame) {
        frame = kOpenFrame;
        swing = 2;
    }
    if (Y() > kLandingRow - h / 2) {
        MoveTo(X(), kLandingRow);
        dx = 0;
        frame = kLandedFrame;
    }
}

} // namespace pelzo
