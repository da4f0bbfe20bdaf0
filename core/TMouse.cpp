/*
 * Paints the pointer straight onto the screen surface and later puts the covered pixels back.
 * Drawing and restoring both record the touched area in m_ownDirty, which FlushPointer sends to
 * the display. Saving must come before drawing, and restoring before the next save, because a new
 * save discards the old copy.
 */
#include "core/TMouse.h"

#include "graphics/TScreen.h"

#include <algorithm>

namespace pelzo {

namespace {

TMouse* g_mouse = nullptr;

// Blits without the screen's clip: the pointer may cover any part of it.
void BlitUnclipped(SDL_Surface& source, const SDL_Rect* part, SDL_Surface& target, int x, int y) {
    SDL_Rect oldClip{};
    SDL_GetClipRect(&target, &oldClip);
    SDL_SetClipRect(&target, nullptr);
    SDL_Rect place{x, y, 0, 0};
    SDL_BlitSurface(&source, part, &target, &place);
    SDL_SetClipRect(&target, &oldClip);
}

} // namespace

TMouse::TMouse(TScreen& screen, SDL_Surface* shape) : m_screen(&screen), m_shape(shape) {}

void TMouse::MoveTo(int x, int y) {
    m_x = x;
    m_y = y;
}

void TMouse::Show() {
    SaveBackground();
    Draw();
}

void TMouse::SaveBackground() {
    if (!Drawn() || m_shape == nullptr) {
        return;
    }
    // Corners are inclusive: a shape 16 wide at x 795 on a screen 800 wide spans 795 to 810 and is
    // cut to 795 to 799.
    const Rect area = Rect{m_x, m_y, m_x + m_shape->w - 1, m_y + m_shape->h - 1}.Intersected(
        Rect{0, 0, m_screen->Width() - 1, m_screen->Height() - 1});
    m_background.reset();
    if (area.IsEmpty()) {
        return;
    }
    // The cut corner is kept apart from m_x and m_y, so a MoveTo before the restore cannot shift
    // where the pixels go back.
    m_savedX = area.x1;
    m_savedY = area.y1;
    m_background = m_screen->NewSurface(area.Width(), area.Height());
    if (m_background) {
        m_screen->SaveArea(area.x1, area.y1, *m_background);
    }
}

void TMouse::Draw() {
    if (!Drawn() || m_shape == nullptr) {
        return;
    }
    BlitUnclipped(*m_shape, nullptr, m_screen->Surface(), m_x, m_y);
    AddOwnDirty(m_x, m_y, m_x + m_shape->w - 1, m_y + m_shape->h - 1);
}

void TMouse::RestoreBackground() {
    if (!Drawn() || !m_background) {
        return;
    }
    BlitUnclipped(*m_background, nullptr, m_screen->Surface(), m_savedX, m_savedY);
    // Stays recorded until the next flush, which then also wipes the pointer from its old place on
    // the display.
    AddOwnDirty(m_savedX, m_savedY, m_savedX + m_background->w - 1, m_savedY + m_background->h - 1);
    m_background.reset();
}

void TMouse::FlushPointer() {
    if (m_ownDirty.IsEmpty()) {
        return;
    }
    m_screen->UpdateArea(m_ownDirty.x1, m_ownDirty.y1, m_ownDirty.x2, m_ownDirty.y2);
    m_ownDirty = Rect{};
}

SDL_Surface* TMouse::SetShape(SDL_Surface* shape) {
    SDL_Surface* previous = m_shape;
    m_shape = shape;
    return previous;
}

void TMouse::Hide() {
    m_visible = false;
    ++m_hideCount;
}

void TMouse::Unhide() {
    // The count stops at 0, so a surplus Unhide cannot cancel a later Hide.
    if (m_hideCount > 0) {
        --m_hideCount;
    }
    if (m_hideCount == 0) {
        m_visible = true;
    }
}

void TMouse::AddOwnDirty(int x1, int y1, int x2, int y2) {
    const int right = m_screen->Width() - 1;
    const int bottom = m_screen->Height() - 1;
    // A rectangle wholly off the screen adds nothing, such as x1 at 800 when right is 799.
    if (x2 < 0 || y2 < 0 || x1 > right || y1 > bottom) {
        return;
    }
    m_ownDirty = m_ownDirty.United(Rect{x1, y1, x2, y2}.Intersected(Rect{0, 0, right, bottom}));
}

void SetActiveMouse(TMouse* mouse) {
    g_mouse = mouse;
}

TMouse* ActiveMouse() {
    return g_mouse;
}

void HidePointer() {
    if (g_mouse != nullptr) {
        g_mouse->Hide();
    }
}

void ShowPointer() {
    if (g_mouse != nullptr) {
        g_mouse->Unhide();
    }
}

SDL_Surface* SetPointerShape(SDL_Surface* shape) {
    return g_mouse != nullptr ? g_mouse->SetShape(shape) : nullptr;
}

} // namespace pelzo
