#pragma once

// A selector of radio buttons over one int of the caller holding the number
// (from 1) of the chosen item. Moving with the arrow keys also chooses.

#include "gui/TCustomSelector.h"

namespace pelzo {

class TRadioButtons final : public TCustomSelector {
public:
    // `value` is borrowed.
    TRadioButtons(int x1, int y1, int x2, int y2, std::string_view title, std::uint32_t options,
                  std::int32_t* value, std::unique_ptr<TItemNode> items);

    [[nodiscard]] std::unique_ptr<TSelectorItem>
    CreateItem(int x1, int y1, int x2, int y2, const TItemNode& node, int number) override;
    void SelectPrevious() override;
    void SelectNext() override;

protected:
    [[nodiscard]] int InitialItem() const override { return m_value != nullptr ? *m_value : 0; }

private:
    std::int32_t* m_value;
};

} // namespace pelzo
