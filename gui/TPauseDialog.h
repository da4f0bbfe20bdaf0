#pragma once

// A single large button shown while the game is paused; it paints nothing
// around its button. Pressing it, Enter, a click or the Pause key close it.

#include "gui/TDialog.h"

namespace pelzo {

class TPauseDialog final : public TDialog {
public:
    // Opens itself, so that with option 0x20 the screen under it is saved
    // at construction.
    TPauseDialog(int x1, int y1, int x2, int y2, std::uint32_t options);

    void Draw() override {}
};

} // namespace pelzo
