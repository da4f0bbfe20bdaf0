#pragma once

// A scroll bar used as a slider that prints its value to its right.

#include "gui/TScrollBar.h"

namespace pelzo {

class TAnalogSel final : public TScrollBar {
public:
    TAnalogSel(int x1, int y1, int x2, int y2, std::uint32_t options, std::int32_t* value,
               int minimum, int maximum, int step);

    void Draw() override;

    [[nodiscard]] int ShownValue() const noexcept { return shownValue; }

private:
    std::int32_t shownValue = 0;
};

} // namespace pelzo
