#pragma once

// A selectable line of a vertical menu: a bar that turns dark when focused,
// moved with the arrow keys (cmLineUp and cmLineDown) and the pointer, that posts
// its command when chosen.

#include "gui/TView.h"

#include <string>
#include <string_view>

namespace pelzo {

enum MenuLineOptions : std::uint32_t {
    mlCentred = 0x1,
};

class TMenuLine final : public TView {
public:
    // A hot key of -1 takes the text's marked letter.
    TMenuLine(int x1, int y1, int x2, int y2, std::string_view text, int hotKey, int command,
              std::uint32_t options);

    void Draw() override;
    void DrawFrame() override {}
    void Activate() override;
    void HandleEvent(TEvent& event) override;

    [[nodiscard]] const std::string& Text() const noexcept { return m_text; }

    std::int32_t hotKey;
    std::int32_t command;

private:
    std::string m_text;
};

// The nearest sibling before (after) the view that can be selected; no wrap.
[[nodiscard]] TView* PreviousSelectable(const TView& view) noexcept;
[[nodiscard]] TView* NextSelectable(const TView& view) noexcept;

} // namespace pelzo
