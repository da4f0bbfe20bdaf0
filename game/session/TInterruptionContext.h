#pragma once

// A question that interrupts a game (the pause, the leave-the-game
// question), run modally by the game context. Entering it the pointer is
// shown with the default pointer picture, the program clock and the effect
// channel stop, and the screen's font and alignment are kept for the game;
// leaving it puts all of that back. Each interruption only opens its dialog
// and adds its own steps. Only one can be up at a time, but each keeps its
// own saved state.

#include "core/TMenuContext.h"
#include "game/movers/TSoundOutput.h"
#include "graphics/TScreen.h"

#include <SDL.h>

namespace pelzo {

class TFont;

class TInterruptionContext : public TMenuContext {
public:
    // Its dialog's close ends the modal loop.
    static constexpr int kCloseCode = 6;

    void Enter() final;
    void Leave() final;

protected:
    explicit TInterruptionContext(TSoundOutput& sound) : TMenuContext(kCloseCode), m_sound(sound) {}
    [[nodiscard]] TSoundOutput& Sound() const noexcept { return m_sound; }
    // After the game has been interrupted: pushes the dialog.
    virtual void Open() = 0;
    // Before the game is resumed.
    virtual void Close() {}

private:
    void Begin();
    void End();

    TSoundOutput& m_sound;
    bool m_active{false};
    // Hide calls undone to show the pointer; redone on End.
    int m_unhidden{0};
    SDL_Surface* m_pointerShape{nullptr};
    bool m_pointerShapeSaved{false};
    TFont* m_font{nullptr};
    HAlign m_hAlign{};
    VAlign m_vAlign{};
};

} // namespace pelzo
