#pragma once

// Little-endian appending into a growing byte buffer, the writing side of
// ByteReader.

#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

namespace pelzo {

// Little-endian appending, the writing side of ByteReader.
class ByteWriter final {
public:
    void U8(std::uint8_t v);
    void U16(std::uint16_t v);
    void U32(std::uint32_t v);
    void Bytes(std::span<const std::uint8_t> bytes);
    // Overwrites 4 bytes at an earlier position (pos + 4 must be <= Size()).
    void PatchU32(std::size_t pos, std::uint32_t v) noexcept;

    [[nodiscard]] std::size_t Size() const noexcept { return m_bytes.size(); }
    [[nodiscard]] const std::vector<std::uint8_t>& Data() const noexcept { return m_bytes; }
    [[nodiscard]] std::vector<std::uint8_t> Take() noexcept { return std::move(m_bytes); }

private:
    std::vector<std::uint8_t> m_bytes;
};

} // namespace pelzo
