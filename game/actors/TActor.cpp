/*
 * Draws a borrowed picture on the active screen and can keep a copy of what lay beneath it.
 * SaveBackground must run before Draw, as Show does, or the copy would contain the sprite itself.
 */
#include "game/actors/TActor.h"

#include "graphics/Rect.h"
#include "graphics/TScreen.h"

namespace pelzo {

TActor::~TActor() = default;

void TActor::SetShape(SDL_Surface* shape) {
    m_shape = shape;
}

void TActor::MoveTo(int x, int y) {
    m_x = x;
    m_y = y;
}

void TActor::MoveBy(int dx, int dy) {
    m_x += dx;
    m_y += dy;
}

void TActor::SaveBackground() {
    TScreen* screen = ActiveScreen();
    if (m_shape == nullptr || screen == nullptr) {
        return;
    }
    // Corners are inclusive: a picture 10 wide at column 5 covers columns 5 to 14.
    const Rect picture{m_x, m_y, m_x + m_shape->w - 1, m_y + m_shape->h - 1};
    const Rect& clip = screen->Clip();
    // Raising the left and top edges to the clip gives the saved position
    // even when nothing remains to save.
    const Rect visible = picture.Intersected(clip);
    m_savedX = visible.x1;
    m_savedY = visible.y1;
    // Dropped before the visibility test, so an actor wholly outside the clip has no stale copy to
    // restore.
    m_background.reset();
    if (visible.IsEmpty()) {
        return;
    }
    m_background = screen->NewSurface(visible.Width(), visible.Height());
    if (m_background) {
        screen->SaveArea(m_savedX, m_savedY, *m_background);
    }
}

void TActor::Show() {
    SaveBackground();
    Draw();
}

void TActor::Draw() {
    TScreen* screen = ActiveScreen();
    if (m_shape != nullptr && screen != nullptr) {
        screen->PutImage(m_x, m_y, *m_shape);
    }
}

void TActor::RestoreBackground() {
    TScreen* screen = ActiveScreen();
    if (m_background && screen != nullptr) {
        // Uses the saved position, so the actor may have moved since.
        screen->PutImage(m_savedX, m_savedY, *m_background);
    }
}

void TActor::Animate() {}

} // namespace pelzo
