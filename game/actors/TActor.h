#pragma once

// A sprite: one picture drawn at an integer position on the active screen.
// Every moving thing of the game is an actor, and so is the mouse pointer.
// The picture is borrowed (it belongs to whoever loaded it); the saved copy
// of the screen under the actor is the actor's own.
//
// The game redraws its whole scene each step and only calls Draw(). The
// SaveBackground/RestoreBackground pair serves sprites that move over a
// picture that is not redrawn.

#include "base/SdlHandles.h"
#include "base/TElement.h"

#include <SDL.h>

namespace pelzo {

class TActor : public TElement {
public:
    TActor() = default;
    TActor(int x, int y) noexcept : m_x(x), m_y(y) {}
    explicit TActor(SDL_Surface* shape) noexcept : m_shape(shape) {}
    TActor(int x, int y, SDL_Surface* shape) noexcept : m_x(x), m_y(y), m_shape(shape) {}
    ~TActor() override;

    // Changing the picture never frees the old one; nothing is drawn.
    virtual void SetShape(SDL_Surface* shape);
    virtual void MoveTo(int x, int y);
    virtual void MoveBy(int dx, int dy);
    // Copies the screen under the picture, cut to the clip, for a later
    // RestoreBackground. Without a picture nothing changes.
    virtual void SaveBackground();
    // SaveBackground() then Draw().
    virtual void Show();
    // Copies the picture to the screen at the position and marks it dirty.
    virtual void Draw();
    // Puts the saved copy back; the copy stays for further restores.
    virtual void RestoreBackground();
    // An animation step; actors have none.
    virtual void Animate();

    [[nodiscard]] int X() const noexcept { return m_x; }
    [[nodiscard]] int Y() const noexcept { return m_y; }
    [[nodiscard]] int SavedX() const noexcept { return m_savedX; }
    [[nodiscard]] int SavedY() const noexcept { return m_savedY; }
    [[nodiscard]] SDL_Surface* Shape() const noexcept { return m_shape; }
    [[nodiscard]] const SDL_Surface* Background() const noexcept { return m_background.get(); }

private:
    // Positions are signed: an actor may stand partly or wholly off screen.
    int m_x = 0;
    int m_y = 0;
    int m_savedX = 0;
    int m_savedY = 0;
    SDL_Surface* m_shape = nullptr;
    SurfacePtr m_background;
};

} // namespace pelzo
