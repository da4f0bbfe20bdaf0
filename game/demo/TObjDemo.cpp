/*
 * Moves and draws one object of the film. SetPath fixes the start, the end and the size of a step;
 * Step is then called once per tick until it returns true, and Draw reads the shared film state to
 * decide whether a frame belongs around the object. The object keeps only a pointer to that state,
 * so the film must outlive it.
 */
#include "game/demo/TObjDemo.h"

#include "game/demo/TDemoFilm.h"
#include "graphics/Primitives.h"
#include "graphics/TScreen.h"

namespace pelzo {

namespace {

constexpr int kSubPixels = 256;
constexpr std::uint32_t kOutlineColour = 0;
constexpr std::uint32_t kFrameColour = 4;

} // namespace

TObjDemo::TObjDemo(const TDemoFilm& film, int order, SDL_Surface* picture, int width, int height,
                   int colour) noexcept
    : TActor(picture), m_film(&film), m_colour(colour),
      m_width(picture != nullptr ? picture->w : width),
      m_height(picture != nullptr ? picture->h : height), m_order(order) {}

void TObjDemo::SetPath(int startX, int startY, int endX, int endY) noexcept {
    MoveTo(startX, startY);
    m_stepCount = 0;
    m_endX = endX;
    m_endY = endY;
    m_fx = startX * kSubPixels;
    m_fy = startY * kSubPixels;
    // The division drops fractions, so the steps may fall short: 7 pixels give 89 units a step,
    // and 20 steps make 1780 units, which is pixel 6. The landing call in Step makes up the rest.
    m_fdx = (endX - startX) * kSubPixels / kSteps;
    m_fdy = (endY - startY) * kSubPixels / kSteps;
}

bool TObjDemo::Step() noexcept {
    // A path takes 21 calls, twenty moves and one landing. Further calls stay at the end and
    // return true again.
    if (m_stepCount >= kSteps) {
        MoveTo(m_endX, m_endY);
        return true;
    }
    ++m_stepCount;
    m_fx += m_fdx;
    m_fy += m_fdy;
    MoveTo(m_fx / kSubPixels, m_fy / kSubPixels);
    return false;
}

void TObjDemo::Draw() {
    TScreen* screen = ActiveScreen();
    if (screen == nullptr) {
        return;
    }
    const int x = X();
    const int y = Y();
    if (Shape() != nullptr) {
        TActor::Draw();
    } else {
        FillBox(*screen, x, y, x + m_width - 1, y + m_height - 1,
                static_cast<std::uint32_t>(m_colour));
        screen->SetColour(kOutlineColour);
        DrawRect(*screen, x, y, x + m_width - 1, y + m_height - 1);
    }
    // The odd one (rank 0) is never chosen; an object whose two slots stand
    // apart stays out of the choosing as it stays out of the circle.
    if (m_order >= 1 && m_film->Chosen(m_order) && m_film->SameColumn(m_order)) {
        const int w = m_width;
        const int h = m_height;
        const int f = kFrameWidth;
        // The side bars run the full height of the frame and the top and bottom bars its full
        // width, so the corners are closed.
        FillBox(*screen, x - f, y - f, x + w + f, y, kFrameColour);
        FillBox(*screen, x - f, y + h, x + w + f, y + h + f, kFrameColour);
        FillBox(*screen, x - f, y - f, x, y + h + f, kFrameColour);
        FillBox(*screen, x + w, y - f, x + w + f, y + h + f, kFrameColour);
    }
}

} // namespace pelzo
