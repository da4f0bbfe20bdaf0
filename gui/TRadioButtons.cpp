/*
 * Makes a selector whose items all share one caller-owned int. The base class handles the moving,
 * and the overrides here activate the item it lands on, which stores that item's number.
 */
#include "gui/TRadioButtons.h"

#include "gui/TRadioButton.h"

namespace pelzo {

TRadioButtons::TRadioButtons(int x1, int y1, int x2, int y2, std::string_view text,
                             std::uint32_t opts, std::int32_t* value,
                             std::unique_ptr<TItemNode> chain)
    : TCustomSelector(x1, y1, x2, y2, text, opts, std::move(chain)), m_value(value) {
    kind = vkRadioButtons;
}

std::unique_ptr<TSelectorItem> TRadioButtons::CreateItem(int x1, int y1, int x2, int y2,
                                                         const TItemNode& node, int number) {
    // node.value is passed as the hot key; number is what gets stored when the item is chosen.
    return std::make_unique<TRadioButton>(x1, y1, x2, y2, node.text, node.value, number, m_value);
}

void TRadioButtons::SelectPrevious() {
    TCustomSelector::SelectPrevious();
    // Without a current item the int keeps its value.
    if (current != nullptr) {
        current->Activate();
    }
}

void TRadioButtons::SelectNext() {
    TCustomSelector::SelectNext();
    if (current != nullptr) {
        current->Activate();
    }
}

} // namespace pelzo
