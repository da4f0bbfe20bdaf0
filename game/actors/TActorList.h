#pragma once

// A list that owns actors: destroying it destroys every actor it holds.

#include "base/TList.h"
#include "game/actors/TActor.h"

namespace pelzo {

class TActorList final : public TList {
public:
    // Saves every actor's background first and then draws every actor, so
    // no saved copy holds another actor of the list.
    void ShowAll();
    void RestoreAll();
};

} // namespace pelzo
