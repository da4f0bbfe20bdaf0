/*
 * Makes one node with its own copy of the text and moves the given rest of the chain behind it.
 */
#include "gui/TItemNode.h"

namespace pelzo {

std::unique_ptr<TItemNode> NewItem(std::string_view text, std::int32_t value,
                                   std::unique_ptr<TItemNode> next) {
    auto node = std::make_unique<TItemNode>();
    node->text = text;
    node->value = value;
    node->next = std::move(next);
    return node;
}

} // namespace pelzo
