#pragma once

// The table of every user-visible text, addressed by (group, index). Stored
// layout, little-endian: a 32-bit count N; N index records of (key, offset),
// both 32-bit unsigned, sorted by ascending key, where key = group * 65536 +
// index and offset counts from the table start to the text; then the texts,
// each zero-terminated (ISO 8859-1).

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace pelzo {

class TStringTable final {
public:
    // Null when the bytes are not a table: too short for its count, an offset
    // outside the table, or keys out of order.
    [[nodiscard]] static std::unique_ptr<TStringTable>
    FromBytes(std::span<const std::uint8_t> bytes);
    // Reads a whole table file at a stored path; null when unreadable or malformed.
    [[nodiscard]] static std::unique_ptr<TStringTable> FromFile(std::string_view storedPath);

    // Text g.i, valid as long as the table; "" when the key is not in the table.
    [[nodiscard]] const char* GetText(int group, int index) const noexcept;
    [[nodiscard]] std::size_t Count() const noexcept { return m_keys.size(); }

    [[nodiscard]] static constexpr std::uint32_t Key(int group, int index) noexcept {
        return (static_cast<std::uint32_t>(group) << 16) |
               (static_cast<std::uint32_t>(index) & 0xFFFFu);
    }

private:
    TStringTable() = default;

    // The table bytes with one extra zero at the end, so every offset inside
    // the table reaches a terminator.
    std::vector<char> m_bytes;
    std::vector<std::uint32_t> m_keys;
    std::vector<std::uint32_t> m_offsets;
};

// The process-wide table, installed by the application object at start-up.
void SetStringTable(std::unique_ptr<TStringTable> table) noexcept;
[[nodiscard]] const TStringTable* StringTable() noexcept;
// Text g.i of the installed table; "" when missing or when no table is installed.
[[nodiscard]] const char* GetText(int group, int index) noexcept;

} // namespace pelzo
