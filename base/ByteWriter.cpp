/*
 * Appends values low byte first to one growing vector; its size before an append is the position
 * PatchU32 later takes to overwrite that value.
 */
#include "base/ByteWriter.h"

namespace pelzo {

void ByteWriter::U8(std::uint8_t v) {
    m_bytes.push_back(v);
}

void ByteWriter::U16(std::uint16_t v) {
    m_bytes.push_back(static_cast<std::uint8_t>(v & 0xFF));
    m_bytes.push_back(static_cast<std::uint8_t>(v >> 8));
}

void ByteWriter::U32(std::uint32_t v) {
    for (int i = 0; i < 4; ++i) {
        m_bytes.push_back(static_cast<std::uint8_t>((v >> (8 * i)) & 0xFF));
    }
}

void ByteWriter::Bytes(std::span<const std::uint8_t> bytes) {
    m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end());
}

void ByteWriter::PatchU32(std::size_t pos, std::uint32_t v) noexcept {
    // Testing pos first keeps the subtraction from wrapping. With 10 bytes written, 6 is the last
    // position accepted; a later one changes nothing.
    if (pos > m_bytes.size() || m_bytes.size() - pos < 4) {
        return;
    }
    for (std::size_t i = 0; i < 4; ++i) {
        m_bytes[pos + i] = static_cast<std::uint8_t>((v >> (8 * i)) & 0xFF);
    }
}

} // namespace pelzo
