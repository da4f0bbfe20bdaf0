#pragma once

// One choice of a radio group: chosen when the group's int equals its
// number; choosing it stores the number.

#include "gui/TSelectorItem.h"

namespace pelzo {

class TRadioButton final : public TSelectorItem {
public:
    // `value` is borrowed and must outlive the button.
    TRadioButton(int x1, int y1, int x2, int y2, std::string_view text, int hotKey, int choice,
                 std::int32_t* value);

    void DrawFrame() override;
    void Activate() override;
    void DrawMark(int x1, int y1, int x2, int y2, int thickness) override;
    [[nodiscard]] bool IsChecked() const override;

    std::int32_t choice;

private:
    std::int32_t* m_value;
};

} // namespace pelzo
