#pragma once

// A framed group with an optional title that lays out one item per text of
// its item chain when it is opened (once). Cursor up and down move among the
// items (commands 20 and 21) without wrapping.

#include "gui/TGroup.h"
#include "gui/TItemNode.h"
#include "gui/TSelectorItem.h"

#include <memory>
#include <string>
#include <string_view>

namespace pelzo {

class TCustomSelector : public TGroup {
public:
    // Each node's value is the item's hot key (-1: the marked letter).
    TCustomSelector(int x1, int y1, int x2, int y2, std::string_view title, std::uint32_t options,
                    std::unique_ptr<TItemNode> items);

    void Draw() override;
    void DrawFrame() override;
    // Taking the focus focuses the current item only; everything else goes
    // to every item.
    void SetState(std::uint32_t bits, bool on) override;
    void HandleEvent(TEvent& event) override;
    // Opens the children, then lays out the items (the chain is consumed).
    void Open() override;
    // Makes item `number` (from 1) for a node; null makes nothing.
    [[nodiscard]] virtual std::unique_ptr<TSelectorItem>
    CreateItem(int x1, int y1, int x2, int y2, const TItemNode& node, int number);

    // Enables or disables item n (from 1). A disabled current item hands
    // the current place to the first item.
    void EnableItem(int n, bool on);

    [[nodiscard]] const std::string& Title() const noexcept { return title; }

protected:
    // Which item the layout makes current (0: the first).
    [[nodiscard]] virtual int InitialItem() const { return 0; }

    std::string title;
    std::int32_t titleSlot = 0;
    std::unique_ptr<TItemNode> items;

private:
    bool m_laidOut = false;
};

} // namespace pelzo
