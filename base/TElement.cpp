/*
 * Manages the one block of bytes an element owns, keeping pointer and length in step by clearing
 * the old block before a new one is set.
 */
#include "base/TElement.h"

#include <cstring>

namespace pelzo {

TElement::~TElement() = default;

void TElement::ClearData() noexcept {
    m_data.reset();
    m_len = 0;
}

std::uint8_t* TElement::AllocData(std::int32_t n) {
    ClearData();
    if (n < 0) {
        return nullptr;
    }
    // The array form of make_unique zeroes the bytes. With n of 0 the pointer is still non-null,
    // which lets TJoinFile::LoadAt tell an empty entry from a failed load.
    m_data = std::make_unique<std::uint8_t[]>(static_cast<std::size_t>(n));
    m_len = n;
    return m_data.get();
}

void TElement::AdoptData(std::unique_ptr<std::uint8_t[]> block, std::int32_t len) noexcept {
    ClearData();
    if (block == nullptr || len < 0) {
        return;
    }
    m_data = std::move(block);
    m_len = len;
}

void TElement::SetText(const char* text) {
    ClearData();
    if (text == nullptr) {
        return;
    }
    const std::size_t n = std::strlen(text) + 1;
    std::memcpy(AllocData(static_cast<std::int32_t>(n)), text, n);
}

std::span<const std::uint8_t> TElement::Bytes() const noexcept {
    if (m_data == nullptr) {
        return {};
    }
    return {m_data.get(), static_cast<std::size_t>(m_len)};
}

} // namespace pelzo
