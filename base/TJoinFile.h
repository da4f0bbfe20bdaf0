#pragma once

// A packed resource archive (resource.bin, wave.bin). Open() reads the
// directory once; each entry's contents are read from disk when asked for and
// freed by the caller with the entry's ClearData() right after use. Entries
// are addressed by bookmark: (type, n) is the n-th entry counted from the
// first entry of that type.

#include "base/ArchiveFormat.h"
#include "base/TJoinElement.h"
#include "base/TList.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace pelzo {

class TJoinFile final : public TList {
public:
    // Remembers the stored path (looked up user folder first, then the
    // shipped folder); no file access yet.
    explicit TJoinFile(std::string path);
    // Opens the archive; null when it has no usable entries.
    [[nodiscard]] static std::unique_ptr<TJoinFile> Load(std::string path);

    // Reads the header and the directory; the number of entries, 0 when the
    // archive is missing, unreadable, has a wrong magic, is empty or its
    // directory does not fit in the file.
    int Open();

    // Position of the first entry of type, or -1.
    [[nodiscard]] int FirstIndexOf(int type) const noexcept;
    // Reads (and unpacks) the entry at position into its data block,
    // replacing any earlier block; null when the file cannot be read or the
    // entry's offset, sizes or packed data are not consistent with the file.
    const std::uint8_t* LoadAt(int position);
    // The entry at FirstIndexOf(type) + n with its contents loaded; null when
    // the type is absent, the position is past the end or the contents cannot
    // be read. The entry at that position is returned whatever its type.
    TJoinElement* GetEntry(int type, int n);
    // The same, returning the loaded data block.
    const std::uint8_t* GetData(int type, int n);
    // Frees the data of the entry whose block this is (nothing when none).
    void ReleaseData(const std::uint8_t* block) noexcept;
    // Convenience: a copy of the entry's contents, the entry's block already
    // released again; nullopt when GetEntry would give null.
    [[nodiscard]] std::optional<std::vector<std::uint8_t>> ReadEntry(int type, int n);

    [[nodiscard]] const std::string& Path() const noexcept { return m_path; }
    [[nodiscard]] const ArchiveHeader& Header() const noexcept { return m_header; }
    [[nodiscard]] TJoinElement* EntryAt(int position) const noexcept;

private:
    std::string m_path;
    // The file Open() read the directory from; entries are loaded from the
    // same file even if another one of that name appears later.
    std::filesystem::path m_file;
    ArchiveHeader m_header{};
};

// The process-wide main resource archive (resource.bin), installed by the
// application object at start-up and removed at shutdown; null before.
// The picture loaders' forms without an archive argument use it.
void SetMainArchive(TJoinFile* archive) noexcept;
[[nodiscard]] TJoinFile* MainArchive() noexcept;

} // namespace pelzo
