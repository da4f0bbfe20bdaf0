#pragma once

// One entry of a resource archive. Its directory fields are public because
// they mirror the stored record; its data block holds the entry's contents
// while they are loaded.

#include "base/ArchiveFormat.h"
#include "base/TElement.h"

#include <array>
#include <cstdint>
#include <string>

namespace pelzo {

class TJoinElement final : public TElement {
public:
    TJoinElement() = default;
    explicit TJoinElement(const ArchiveRecord& record) noexcept;

    // The name as a text (informational only).
    [[nodiscard]] std::string Name() const;

    std::uint16_t type{0};
    std::uint16_t id{0};
    std::uint32_t offset{0};
    std::uint32_t size{0};
    std::uint32_t packedSize{0};
    std::uint8_t nameLength{0};
    std::array<char, 15> name{};
};

} // namespace pelzo
