#pragma once

// Keys and commands common to game screens: Esc asks whether to leave the
// game, Pause pauses it, command 8 prints the screen. Both questions run
// modally, so the game's own contexts stand still while they are up.

#include "core/TMenuContext.h"
#include "game/movers/TSoundOutput.h"

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <string_view>

namespace pelzo {

class TGameContext : public TMenuContext {
public:
    using Printer = std::function<void(std::string_view title, SDL_Surface* picture)>;

    explicit TGameContext(TSoundOutput& sound = ProgramSound()) : TMenuContext(0), m_sound(sound) {}
    ~TGameContext() override;

    void HandleEvent(TEvent& event) override;

    // The screen printer; the host library's PrintBitmap unless replaced.
    void SetPrinter(Printer printer) { m_printer = std::move(printer); }

    bool escapeEnabled{true};
    bool pauseEnabled{true};
    // Set to 1 by the leave-the-game question when the child confirms.
    std::uint8_t exitConfirmed{0};

protected:
    [[nodiscard]] TSoundOutput& Sound() const noexcept { return m_sound; }

private:
    void PrintScreen();

    TSoundOutput& m_sound;
    Printer m_printer;
};

} // namespace pelzo
