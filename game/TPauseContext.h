#pragma once

// The pause: everything stands still (clock, effect channel, music) under a
// single button in the bottom right corner until the child presses it or
// the Pause key again.

#include "core/TMenuContext.h"
#include "game/TInterruption.h"

namespace pelzo {

class TPauseContext final : public TMenuContext {
public:
    TPauseContext() : TMenuContext(6) {}

    void Enter() override;
    void Leave() override;

private:
    TInterruption m_interruption;
};

} // namespace pelzo
