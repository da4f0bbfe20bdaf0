#pragma once

// The options of the current profile, edited in place so that every change
// is live: saving results, the demonstration, keeping the ends in place,
// picture or plain background (and its colour, offered only for a plain
// one), spoken feedback, effect sounds and music.

#include "gui/TDialog.h"

#include <cstdint>

namespace pelzo {

class TColorSelector;
class TLabel;

class TOptionsDialog final : public TDialog {
public:
    TOptionsDialog(int x1, int y1, int x2, int y2);

    // Shows the colour controls while the background is plain.
    void Idle() override;

    [[nodiscard]] TLabel* ColourLabel() const noexcept { return m_colourLabel; }
    [[nodiscard]] TColorSelector* ColourSelector() const noexcept { return m_colourSelector; }

private:
    void ShowColourControls();

    std::uint8_t m_shownBackground;
    TLabel* m_colourLabel = nullptr;
    TColorSelector* m_colourSelector = nullptr;
};

} // namespace pelzo
