/*
 * Collects entries in memory and turns them into one archive image: a header, a directory of
 * fixed-size records, then the contents in directory order. Build works in passes because the
 * directory comes before the contents it points to: it fixes the order, chooses the stored form of
 * each entry, checks the limits, and writes last. It leaves the collected entries unchanged, so
 * more can be added and Build called again. WriteFile replaces the target file when Build has
 * produced a complete image.
 */
#include "base/TArchiveWriter.h"

#include "base/ArchiveFormat.h"
#include "base/AtomicWrite.h"
#include "base/ByteWriter.h"
#include "base/RunLength.h"

#include <algorithm>
#include <limits>

namespace pelzo {

void TArchiveWriter::Add(ArchiveEntry entry) {
    m_entries.push_back(std::move(entry));
}

void TArchiveWriter::Add(std::uint16_t type, std::uint16_t id, std::string name,
                         std::vector<std::uint8_t> bytes) {
    Add(ArchiveEntry{type, id, std::move(name), std::move(bytes)});
}

std::optional<std::vector<std::uint8_t>> TArchiveWriter::Build() const {
    // Bookmarks count from the first entry of a type, so a type's entries
    // must stand together: group them, types in order of first appearance.
    std::vector<const ArchiveEntry*> order;
    order.reserve(m_entries.size());
    std::vector<std::uint16_t> types;
    for (const ArchiveEntry& e : m_entries) {
        if (std::find(types.begin(), types.end(), e.type) == types.end()) {
            types.push_back(e.type);
        }
    }
    for (const std::uint16_t type : types) {
        for (const ArchiveEntry& e : m_entries) {
            if (e.type == type) {
                order.push_back(&e);
            }
        }
    }

    struct Stored {
        std::vector<std::uint8_t> packed; // empty when stored as it is
    };
    std::vector<Stored> stored(order.size());
    std::uint64_t dataBytes = 0;
    for (std::size_t i = 0; i < order.size(); ++i) {
        const ArchiveEntry& e = *order[i];
        if (e.name.size() > kArchiveMaxNameLength) {
            return std::nullopt;
        }
        // An empty entry stays unpacked even under Always, since an empty packed buffer is the
        // mark for contents stored as they are.
        if (m_packing != Packing::Never && !e.bytes.empty()) {
            std::vector<std::uint8_t> packed = PackRunLength(e.bytes);
            // Under Auto a tie is stored plain: 10 bytes that pack to 10 gain nothing.
            if (m_packing == Packing::Always || packed.size() < e.bytes.size()) {
                stored[i].packed = std::move(packed);
            }
        }
        dataBytes += stored[i].packed.empty() ? e.bytes.size() : stored[i].packed.size();
    }
    // The total is summed in 64 bits and checked before writing, so the narrowing casts of offsets
    // and sizes below cannot lose bits.
    const std::uint64_t directoryBytes = std::uint64_t{order.size()} * kArchiveRecordBytes;
    if (kArchiveHeaderBytes + directoryBytes + dataBytes >
        std::numeric_limits<std::uint32_t>::max()) {
        return std::nullopt;
    }

    ByteWriter out;
    for (const char c : kArchiveMagic) {
        out.U8(static_cast<std::uint8_t>(c));
    }
    const auto count = static_cast<std::uint32_t>(order.size());
    out.U32(count);
    out.U32(1);
    out.U32(kArchiveRecordBytes);
    out.U32(static_cast<std::uint32_t>(directoryBytes));
    // Offsets count from the start of the file, so the first contents begin right after the
    // directory. If that is position P and the first entry stores 5 bytes, the second gets P + 5.
    auto offset = static_cast<std::uint32_t>(kArchiveHeaderBytes + directoryBytes);
    for (std::size_t i = 0; i < order.size(); ++i) {
        const ArchiveEntry& e = *order[i];
        const std::size_t storedSize =
            stored[i].packed.empty() ? e.bytes.size() : stored[i].packed.size();
        out.U16(e.type);
        out.U16(e.id);
        out.U32(offset);
        out.U32(static_cast<std::uint32_t>(e.bytes.size()));
        // Zero here tells TJoinFile::LoadAt to read the plain size and skip unpacking.
        out.U32(static_cast<std::uint32_t>(stored[i].packed.size()));
        out.U8(static_cast<std::uint8_t>(e.name.size()));
        std::array<std::uint8_t, 15> name{};
        std::copy(e.name.begin(), e.name.end(), name.begin());
        out.Bytes(name);
        offset += static_cast<std::uint32_t>(storedSize);
    }
    for (std::size_t i = 0; i < order.size(); ++i) {
        out.Bytes(stored[i].packed.empty() ? std::span<const std::uint8_t>(order[i]->bytes)
                                           : std::span<const std::uint8_t>(stored[i].packed));
    }
    return out.Take();
}

bool TArchiveWriter::WriteFile(const std::filesystem::path& path) const {
    const std::optional<std::vector<std::uint8_t>> bytes = Build();
    return bytes.has_value() && ReplaceFileAtomically(path, *bytes);
}

} // namespace pelzo
