#pragma once

// One line of text, optionally with hot letters, aligned inside its bounds.
// The bounds shrink to the text on the first drawing. It paints no
// background: the face of the dialog behind it shows through.

#include "gui/TView.h"

#include <string>
#include <string_view>

namespace pelzo {

enum StaticTextOptions : std::uint32_t {
    tfCentred = 0x1,
    tfVCentred = 0x2,
    tfRight = 0x4,
    tfBottom = 0x8,
    tfHidden = 0x10,
};

class TStaticText : public TView {
public:
    TStaticText(int x1, int y1, int x2, int y2, std::string_view text, std::uint32_t options);

    void Draw() override;
    // Replaces the text; it shows at the next redraw.
    void SetText(std::string_view text) { m_text = text; }
    [[nodiscard]] const std::string& Text() const noexcept { return m_text; }

    std::uint32_t textColor;
    std::uint32_t inactiveTextColor;

private:
    std::string m_text;
};

} // namespace pelzo
