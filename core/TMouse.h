#pragma once

// The program's own mouse pointer. The system cursor is hidden; once per loop
// turn the pointer is drawn onto the screen surface, the screen is flushed,
// the pointer's own dirty rectangle is shown, and the area under it is put
// back at once. The screen surface thus never holds the pointer between
// turns, and the pointer never enlarges the screen's dirty rectangle.

#include "base/SdlHandles.h"
#include "graphics/Rect.h"

#include <SDL.h>

namespace pelzo {

class TScreen;

class TMouse final {
public:
    // The pointer draws `shape` (borrowed: it belongs to whoever loaded it)
    // with its top-left corner at the pointer position.
    TMouse(TScreen& screen, SDL_Surface* shape);
    TMouse(const TMouse&) = delete;
    TMouse& operator=(const TMouse&) = delete;

    void MoveTo(int x, int y);
    [[nodiscard]] int X() const { return m_x; }
    [[nodiscard]] int Y() const { return m_y; }

    // Saves the screen under the pointer, then draws the pointer.
    void Show();
    void SaveBackground();
    void Draw();
    void RestoreBackground();
    // Shows the pointer's own dirty rectangle on the display and empties it.
    void FlushPointer();

    // Returns the previous shape, which the caller puts back later.
    SDL_Surface* SetShape(SDL_Surface* shape);
    [[nodiscard]] SDL_Surface* Shape() const { return m_shape; }

    // Outside the window (mouse focus lost) the pointer is not drawn.
    void SetInside(bool inside) { m_inside = inside; }
    [[nodiscard]] bool Inside() const { return m_inside; }
    // Hide calls nest: as many Show calls are needed to show it again.
    void Hide();
    void Unhide();
    [[nodiscard]] bool Visible() const { return m_visible; }
    [[nodiscard]] const Rect& OwnDirty() const { return m_ownDirty; }

private:
    [[nodiscard]] bool Drawn() const { return m_inside && m_visible; }
    // Adds a rectangle, cut to the screen, to the pointer's own dirty area.
    void AddOwnDirty(int x1, int y1, int x2, int y2);

    TScreen* m_screen;
    SDL_Surface* m_shape;
    int m_x = 0;
    int m_y = 0;
    int m_savedX = 0;
    int m_savedY = 0;
    SurfacePtr m_background;
    Rect m_ownDirty;
    bool m_inside = true;
    bool m_visible = true;
    int m_hideCount = 0;
};

// The application's pointer (null before start-up and after shutdown), and
// the program-wide operations on it; they do nothing without a pointer.
void SetActiveMouse(TMouse* mouse);
[[nodiscard]] TMouse* ActiveMouse();
void HidePointer();
void ShowPointer();
SDL_Surface* SetPointerShape(SDL_Surface* shape);

} // namespace pelzo
