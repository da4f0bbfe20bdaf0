#pragma once

// A selector of check boxes over consecutive bytes of the caller, one per
// item in order.

#include "gui/TCustomSelector.h"

namespace pelzo {

class TCheckBoxes final : public TCustomSelector {
public:
    // `value` is borrowed: an array of one byte per item.
    TCheckBoxes(int x1, int y1, int x2, int y2, std::string_view title, std::uint32_t options,
                std::uint8_t* value, std::unique_ptr<TItemNode> items);

    [[nodiscard]] std::unique_ptr<TSelectorItem>
    CreateItem(int x1, int y1, int x2, int y2, const TItemNode& node, int number) override;

private:
    std::uint8_t* m_value;
};

} // namespace pelzo
