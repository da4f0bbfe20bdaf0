#pragma once

// A list element holding one zero-terminated 8-bit text in its data block.

#include "base/TElement.h"

#include <string_view>

namespace pelzo {

class dstring : public TElement {
public:
    // Copies text; null leaves the element without text.
    explicit dstring(const char* text = nullptr);
    explicit dstring(std::string_view text);

    [[nodiscard]] bool HasText() const noexcept { return Data() != nullptr; }
    // The text, or "" when the element has none.
    [[nodiscard]] const char* Text() const noexcept;
};

} // namespace pelzo
