/*
 * Fills an element's data block with a text and its closing zero, and reads it back, giving ""
 * when there is no block.
 */
#include "base/dstring.h"

#include <cstring>

namespace pelzo {

dstring::dstring(const char* text) {
    SetText(text);
}

dstring::dstring(std::string_view text) {
    std::uint8_t* block = AllocData(static_cast<std::int32_t>(text.size() + 1));
    std::memcpy(block, text.data(), text.size());
    block[text.size()] = 0;
}

const char* dstring::Text() const noexcept {
    const std::uint8_t* data = Data();
    return data != nullptr ? reinterpret_cast<const char*>(data) : "";
}

} // namespace pelzo
