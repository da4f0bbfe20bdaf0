#pragma once

// The main menu: the main dialog on the current profile. A start that the
// dialog lets through (command 14 still set) replaces the menu by a game,
// which comes back to a new main menu when it ends. Leaving the menu writes
// the last-profile file, so the next run opens on the same child; a write
// that fails is told on standard error and by the next menu.

#include "menus/TKestMenuContext.h"
#include "menus/TMenuServices.h"

namespace pelzo {

enum class LastProfile {
    // Coming from the title screen: the last run's child and settings.
    Read,
    // Coming back from a game: the profile in memory is the newest one.
    Keep,
};

class TMainMenuContext final : public TKestMenuContext {
public:
    explicit TMainMenuContext(TMenuServices services = {}, LastProfile last = LastProfile::Read);

    void Enter() override;
    void HandleEvent(TEvent& event) override;
    void Leave() override;

private:
    TMenuServices m_services;
    LastProfile m_last;
};

// A game for the current profile that returns to a new main menu (which
// keeps the profile in memory) when it ends.
[[nodiscard]] std::unique_ptr<TContext> MakeGameReturningToMenu(const TMenuServices& services);

} // namespace pelzo
