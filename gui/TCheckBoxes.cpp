/*
 * Makes the check boxes of a group, each tied to its own byte in an array of the caller.
 */
#include "gui/TCheckBoxes.h"

#include "gui/TCheckBox.h"

namespace pelzo {

TCheckBoxes::TCheckBoxes(int x1, int y1, int x2, int y2, std::string_view text, std::uint32_t opts,
                         std::uint8_t* value, std::unique_ptr<TItemNode> chain)
    : TCustomSelector(x1, y1, x2, y2, text, opts, std::move(chain)), m_value(value) {}

std::unique_ptr<TSelectorItem> TCheckBoxes::CreateItem(int x1, int y1, int x2, int y2,
                                                       const TItemNode& node, int number) {
    // Numbers count from 1, so item 3 uses m_value[2], and the array needs a byte for each item.
    // Null is passed on as null, never offset.
    std::uint8_t* byte = m_value != nullptr ? m_value + (number - 1) : nullptr;
    // The node's value serves as the hot key of the check box.
    return std::make_unique<TCheckBox>(x1, y1, x2, y2, node.text, node.value, byte);
}

} // namespace pelzo
