/*
 * Turns the bytes of a text table into a searchable object and answers look-ups by group and
 * index. Loading checks the count, each offset and the key order before a table is returned, so
 * look-ups can search the keys and index the byte copy without checks of their own. One table at a
 * time serves the whole process, and the free look-up function reads through it.
 */
#include "base/TStringTable.h"

#include "base/ByteReader.h"
#include "base/FileAccess.h"

#include <algorithm>

namespace pelzo {

namespace {

constexpr std::size_t kIndexRecordBytes = 8;

std::unique_ptr<TStringTable> g_table;

} // namespace

std::unique_ptr<TStringTable> TStringTable::FromBytes(std::span<const std::uint8_t> bytes) {
    ByteReader in(bytes);
    const std::uint32_t count = in.U32();
    // Dividing the remaining size avoids an overflowing product and bounds the reserves below:
    // with 20 bytes left, at most 2 records are accepted.
    if (!in.Ok() || count > in.Remaining() / kIndexRecordBytes) {
        return nullptr;
    }
    std::unique_ptr<TStringTable> table(new TStringTable());
    table->m_keys.reserve(count);
    table->m_offsets.reserve(count);
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::uint32_t key = in.U32();
        const std::uint32_t offset = in.U32();
        // An offset must point at a text, never into the count or the index.
        if (offset >= bytes.size() || offset < 4 + std::uint64_t{count} * kIndexRecordBytes) {
            return nullptr;
        }
        // The search needs ascending keys.
        if (!table->m_keys.empty() && key < table->m_keys.back()) {
            return nullptr;
        }
        table->m_keys.push_back(key);
        table->m_offsets.push_back(offset);
    }
    table->m_bytes.assign(bytes.begin(), bytes.end());
    table->m_bytes.push_back('\0');
    return table;
}

std::unique_ptr<TStringTable> TStringTable::FromFile(std::string_view storedPath) {
    const std::optional<std::vector<std::uint8_t>> bytes = ReadWholeFile(storedPath);
    if (!bytes) {
        return nullptr;
    }
    return FromBytes(*bytes);
}

const char* TStringTable::GetText(int group, int index) const noexcept {
    const std::uint32_t key = Key(group, index);
    // Equal keys pass the loading check, and this search then finds the first of them.
    const auto it = std::lower_bound(m_keys.begin(), m_keys.end(), key);
    if (it == m_keys.end() || *it != key) {
        return "";
    }
    return m_bytes.data() + m_offsets[static_cast<std::size_t>(it - m_keys.begin())];
}

void SetStringTable(std::unique_ptr<TStringTable> table) noexcept {
    // The previous table is destroyed here, which ends the life of texts obtained from it.
    g_table = std::move(table);
}

const TStringTable* StringTable() noexcept {
    return g_table.get();
}

const char* GetText(int group, int index) noexcept {
    return g_table != nullptr ? g_table->GetText(group, index) : "";
}

} // namespace pelzo
