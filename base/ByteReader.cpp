/*
 * Decodes integers from a borrowed span by moving one cursor, with Has as the gate before each
 * read. Once a read or seek fails, the failure sticks: later reads give zero and leave the cursor
 * where it was, even after a valid Seek.
 */
#include "base/ByteReader.h"

#include <algorithm>
#include <cstring>

namespace pelzo {

bool ByteReader::Has(std::size_t n) noexcept {
    // m_pos never exceeds the size, so this subtraction cannot wrap, whereas m_pos + n could
    // overflow for a huge n.
    if (!m_ok || n > m_bytes.size() - m_pos) {
        m_ok = false;
        return false;
    }
    return true;
}

std::uint8_t ByteReader::U8() noexcept {
    if (!Has(1)) {
        return 0;
    }
    return m_bytes[m_pos++];
}

std::uint16_t ByteReader::U16() noexcept {
    if (!Has(2)) {
        return 0;
    }
    const auto v = static_cast<std::uint16_t>(m_bytes[m_pos] | (m_bytes[m_pos + 1] << 8));
    m_pos += 2;
    return v;
}

std::uint32_t ByteReader::U32() noexcept {
    if (!Has(4)) {
        return 0;
    }
    std::uint32_t v = 0;
    // Starts at the highest byte, so the bytes 78 56 34 12 become 0x12345678.
    for (int i = 3; i >= 0; --i) {
        v = (v << 8) | m_bytes[m_pos + static_cast<std::size_t>(i)];
    }
    m_pos += 4;
    return v;
}

std::uint16_t ByteReader::U16BE() noexcept {
    const std::uint16_t v = U16();
    return static_cast<std::uint16_t>((v >> 8) | (v << 8));
}

std::uint32_t ByteReader::U32BE() noexcept {
    // The high half needs its own statement: the operands of | have no fixed order, and each U16BE
    // moves the cursor.
    const std::uint32_t hi = U16BE();
    return (hi << 16) | U16BE();
}

std::span<const std::uint8_t> ByteReader::Bytes(std::size_t n) noexcept {
    if (!Has(n)) {
        return {};
    }
    const std::span<const std::uint8_t> out = m_bytes.subspan(m_pos, n);
    m_pos += n;
    return out;
}

void ByteReader::Read(std::span<std::uint8_t> out) noexcept {
    const std::span<const std::uint8_t> in = Bytes(out.size());
    if (in.size() != out.size()) {
        std::fill(out.begin(), out.end(), std::uint8_t{0});
        return;
    }
    std::copy(in.begin(), in.end(), out.begin());
}

void ByteReader::Skip(std::size_t n) noexcept {
    if (Has(n)) {
        m_pos += n;
    }
}

void ByteReader::Seek(std::size_t pos) noexcept {
    if (pos > m_bytes.size()) {
        m_ok = false;
        return;
    }
    m_pos = pos;
}

} // namespace pelzo
