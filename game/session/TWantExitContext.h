#pragma once

// The question whether to leave the game. Yes stores 1 in the game
// context's flag, No stores 0; closing it otherwise leaves the flag alone.

#include "game/session/TInterruptionContext.h"

#include <cstdint>

namespace pelzo {

class TWantExitContext final : public TInterruptionContext {
public:
    // answer is borrowed from the game context, which outlives the question.
    explicit TWantExitContext(std::uint8_t* answer, TSoundOutput& sound = ProgramSound())
        : TInterruptionContext(sound), m_answer(answer) {}

protected:
    void Open() override;

private:
    std::uint8_t* m_answer;
};

} // namespace pelzo
