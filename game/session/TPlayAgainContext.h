#pragma once

// The screen a finished game returns to while the program has no main menu:
// Enter (or the keypad's Enter) plays again with the current profile, Esc
// quits the program.

#include "core/TContext.h"

#include <memory>

namespace pelzo {

class TPlayAgainContext final : public TContext {
public:
    void Enter() override;
    void HandleEvent(TEvent& event) override;
};

// A game with the current profile that returns to a TPlayAgainContext.
[[nodiscard]] std::unique_ptr<TContext> MakeStandInGame();

} // namespace pelzo
