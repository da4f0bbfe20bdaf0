#pragma once

// The stored layout of resource archives (resource.bin, wave.bin), shared by
// the reader TJoinFile and the writer TArchiveWriter. All integers are
// little-endian; the records below mirror the bytes on disk.

#include <array>
#include <cstddef>
#include <cstdint>

namespace pelzo {

// "Morvelian data." followed by one zero byte.
inline constexpr std::array<char, 16> kArchiveMagic{'M', 'o', 'r', 'v', 'e', 'l', 'i', 'a',
                                                    'n', ' ', 'd', 'a', 't', 'a', '.', '\0'};

struct ArchiveHeader {
    std::array<char, 16> magic{};
    std::uint32_t count{0};
    std::uint32_t format{1};        // written as 1, not checked
    std::uint32_t entrySize{32};    // written as 32, not checked
    std::uint32_t directorySize{0}; // written as count * 32, not checked
};
inline constexpr std::size_t kArchiveHeaderBytes = 32;
static_assert(sizeof(ArchiveHeader) == kArchiveHeaderBytes);

struct ArchiveRecord {
    std::uint16_t type{0};
    std::uint16_t id{0}; // stored, never used for lookup
    std::uint32_t offset{0};
    std::uint32_t size{0};       // contents once unpacked
    std::uint32_t packedSize{0}; // 0: stored as it is
    std::uint8_t nameLength{0};  // 0 to 14
    std::array<char, 15> name{}; // informational, zero-filled
};
inline constexpr std::size_t kArchiveRecordBytes = 32;
static_assert(sizeof(ArchiveRecord) == kArchiveRecordBytes);

inline constexpr std::size_t kArchiveMaxNameLength = 14;

} // namespace pelzo
