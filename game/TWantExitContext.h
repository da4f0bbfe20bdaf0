#pragma once

// The question whether to leave the game. Yes stores 1 in the game
// context's flag, No stores 0; closing it otherwise leaves the flag alone.

#include "core/TMenuContext.h"
#include "game/TInterruption.h"

#include <cstdint>

namespace pelzo {

class TWantExitContext final : public TMenuContext {
public:
    // answer is borrowed from the game context, which outlives the question.
    explicit TWantExitContext(std::uint8_t* answer) : TMenuContext(6), m_answer(answer) {}

    void Enter() override;
    void Leave() override;

private:
    std::uint8_t* m_answer;
    TInterruption m_interruption;
};

} // namespace pelzo
