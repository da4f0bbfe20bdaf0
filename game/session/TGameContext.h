#pragma once

// Keys and commands common to game screens: Esc asks whether to leave the
// game, Pause pauses it, command 8 prints the screen. Both questions run
// modally, so the game's own contexts stand still while they are up.

#include "core/TMenuContext.h"

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <string_view>

namespace pelzo {

class TGameContext : public TMenuContext {
public:
    using Printer = std::function<void(std::string_view title, SDL_Surface* picture)>;

    TGameContext() : TMenuContext(0) {}
    ~TGameContext() override;

    void HandleEvent(TEvent& event) override;

    // The screen printer; the host library's PrintBitmap unless replaced.
    void SetPrinter(Printer printer) { m_printer = std::move(printer); }

    bool escapeEnabled{true};
    bool pauseEnabled{true};
    // Set to 1 by the leave-the-game question when the child confirms.
    std::uint8_t exitConfirmed{0};

private:
    void PrintScreen();

    Printer m_printer;
};

} // namespace pelzo
