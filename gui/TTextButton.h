#pragma once

// A button with a caption that may hold hot-key markers.

#include "gui/TButton.h"

#include <string>
#include <string_view>

namespace pelzo {

class TTextButton final : public TButton {
public:
    // A hot key of -1 takes the caption's marked letter.
    TTextButton(int x1, int y1, int x2, int y2, std::string_view caption, int hotKey, int command,
                std::uint32_t options);

    void Draw() override;
    void DrawFrame() override;

    [[nodiscard]] const std::string& Caption() const noexcept { return m_caption; }

private:
    std::string m_caption;
};

} // namespace pelzo
