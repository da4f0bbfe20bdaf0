#pragma once

// A chain of texts handed to the constructors that take a list of items
// (selectors): each node owns its text and the rest of the chain. Callers
// build the chain back to front with NewItem.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace pelzo {

struct TItemNode {
    std::string text;
    std::int32_t value = 0;
    std::unique_ptr<TItemNode> next;
};

[[nodiscard]] std::unique_ptr<TItemNode> NewItem(std::string_view text, std::int32_t value,
                                                 std::unique_ptr<TItemNode> next = nullptr);

} // namespace pelzo
