#pragma once

// A grid of the 32 colours, 4 rows of 8, from which the user picks one into
// the caller's int (colour number 0..31).

#include "graphics/Rect.h"
#include "gui/TView.h"

namespace pelzo {

class TColorSelector final : public TView {
public:
    // `value` is borrowed and must outlive the selector.
    TColorSelector(int x1, int y1, int x2, int y2, std::uint32_t options, std::int32_t* value);

    void Draw() override;
    // Cursor keys move within the grid (stopping at its edges); a left press
    // picks the cell under the pointer.
    void HandleEvent(TEvent& event) override;

    [[nodiscard]] Rect Inner() const noexcept;

private:
    std::int32_t* m_value;
};

} // namespace pelzo
