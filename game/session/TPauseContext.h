#pragma once

// The pause: everything stands still (clock, effect channel, music) under a
// single button in the bottom right corner until the child presses it or
// the Pause key again.

#include "game/session/TInterruptionContext.h"

namespace pelzo {

class TPauseContext final : public TInterruptionContext {
public:
    explicit TPauseContext(TSoundOutput& sound = ProgramSound()) : TInterruptionContext(sound) {}

protected:
    void Open() override;
    void Close() override;
};

} // namespace pelzo
