#pragma once

// Builds resource archives in the format TJoinFile reads: used by the data
// packer tool and by tests for fixture archives. Entries of one type are
// written consecutively (types in the order of their first entry, entries of
// a type in the order they were added), so bookmarks work.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace pelzo {

struct ArchiveEntry {
    std::uint16_t type{0};
    std::uint16_t id{0};
    std::string name; // at most 14 characters
    std::vector<std::uint8_t> bytes;
};

class TArchiveWriter final {
public:
    enum class Packing : std::uint8_t {
        Auto = 0,   // pack an entry when that makes it smaller
        Never = 1,  // store every entry as it is
        Always = 2, // pack every entry
    };

    explicit TArchiveWriter(Packing packing = Packing::Auto) noexcept : m_packing(packing) {}

    void Add(ArchiveEntry entry);
    void Add(std::uint16_t type, std::uint16_t id, std::string name,
             std::vector<std::uint8_t> bytes);

    // The whole archive file; nullopt when a name is longer than 14
    // characters or the archive would not fit the 32-bit offsets.
    [[nodiscard]] std::optional<std::vector<std::uint8_t>> Build() const;
    // Builds and writes the archive to a native path (atomic replace).
    [[nodiscard]] bool WriteFile(const std::filesystem::path& path) const;

    [[nodiscard]] std::size_t Count() const noexcept { return m_entries.size(); }

private:
    Packing m_packing;
    std::vector<ArchiveEntry> m_entries;
};

} // namespace pelzo
