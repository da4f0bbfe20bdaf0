#pragma once

// The one bounds-checked little-endian reader for every binary format of the
// program. A read past the end returns zero and marks the reader failed;
// callers check Ok() once after a group of reads.

#include <cstddef>
#include <cstdint>
#include <span>

namespace pelzo {

class ByteReader final {
public:
    explicit ByteReader(std::span<const std::uint8_t> bytes) noexcept : m_bytes(bytes) {}

    [[nodiscard]] std::uint8_t U8() noexcept;
    [[nodiscard]] std::uint16_t U16() noexcept;
    [[nodiscard]] std::uint32_t U32() noexcept;
    // Big-endian forms, for the picture headers that are stored that way.
    [[nodiscard]] std::uint16_t U16BE() noexcept;
    [[nodiscard]] std::uint32_t U32BE() noexcept;
    [[nodiscard]] std::int16_t I16() noexcept { return static_cast<std::int16_t>(U16()); }
    [[nodiscard]] std::int32_t I32() noexcept { return static_cast<std::int32_t>(U32()); }
    // The next n bytes (empty span and failed when fewer remain).
    [[nodiscard]] std::span<const std::uint8_t> Bytes(std::size_t n) noexcept;
    // Copies n bytes into out (zero-filled and failed when fewer remain).
    void Read(std::span<std::uint8_t> out) noexcept;
    void Skip(std::size_t n) noexcept;
    // Moves to an absolute position; failed when it lies past the end.
    void Seek(std::size_t pos) noexcept;

    [[nodiscard]] bool Ok() const noexcept { return m_ok; }
    [[nodiscard]] std::size_t Pos() const noexcept { return m_pos; }
    [[nodiscard]] std::size_t Size() const noexcept { return m_bytes.size(); }
    [[nodiscard]] std::size_t Remaining() const noexcept { return m_bytes.size() - m_pos; }

private:
    bool Has(std::size_t n) noexcept;

    std::span<const std::uint8_t> m_bytes;
    std::size_t m_pos{0};
    bool m_ok{true};
};

} // namespace pelzo
