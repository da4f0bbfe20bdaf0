#pragma once

// The circular knob with a cross in every dialog's top right corner.

#include "gui/TButton.h"

namespace pelzo {

class TCloseButton final : public TButton {
public:
    // Not outlined; dialogs make theirs with hot key 27 (Esc) and command 4.
    TCloseButton(int x1, int y1, int x2, int y2, int hotKey, int command, std::uint32_t options);

    // Non-square bounds become square on drawing, the height taken from the width.
    void Draw() override;
    // A circle inside the knob.
    void DrawFrame() override;
};

} // namespace pelzo
