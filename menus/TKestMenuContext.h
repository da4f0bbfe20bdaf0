#pragma once

// The common base of the two full-screen menu screens (the title screen and
// the main menu): a menu context whose empty dialog stack quits the program,
// and whose full-screen dialogs leave a margin of screen width / 64 around
// them on a dark backdrop.

#include "core/TMenuContext.h"

namespace pelzo {

class TKestMenuContext : public TMenuContext {
public:
    TKestMenuContext();

    // Fills the whole screen with the backdrop colour.
    void Enter() override;
};

} // namespace pelzo
