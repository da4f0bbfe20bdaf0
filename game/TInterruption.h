#pragma once

// What the pause and the leave-the-game question do on entering and undo on
// leaving: the pointer is shown with the default pointer picture, the
// program clock and the effect channel stop, and the screen's font and
// alignment are kept for the game. Only one interruption can be up at a
// time (they run modally), but each keeps its own saved state.

#include "graphics/TScreen.h"

#include <SDL.h>

namespace pelzo {

class TFont;

class TInterruption final {
public:
    void Begin();
    void End();

private:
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
