#pragma once

// The first screen until the title screen exists: a framed page with the
// program's name and a few lines of the title texts, so a newcomer sees the
// program start, draw its pointer and quit (Alt+F4, Ctrl+Q, closing the
// window).

#include "core/TContext.h"

namespace pelzo {

class TScreen;

class TStandInContext final : public TContext {
public:
    explicit TStandInContext(TScreen& screen) : m_screen(&screen) {}

    void Enter() override;

private:
    void Draw();

    TScreen* m_screen;
};

} // namespace pelzo
