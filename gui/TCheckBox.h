#pragma once

// A check box on one byte of the caller: checked when the byte is not 0;
// choosing it stores 1 or 0.

#include "gui/TSelectorItem.h"

namespace pelzo {

class TCheckBox final : public TSelectorItem {
public:
    // `value` is borrowed and must outlive the check box.
    TCheckBox(int x1, int y1, int x2, int y2, std::string_view text, int hotKey,
              std::uint8_t* value);

    void DrawFrame() override;
    void Activate() override;
    void DrawMark(int x1, int y1, int x2, int y2, int thickness) override;
    [[nodiscard]] bool IsChecked() const override;

private:
    std::uint8_t* m_value;
};

} // namespace pelzo
