#pragma once

// The names of a folder's entries, as one directory scan finds them in the
// user and the shipped folder together (the user's entry wins). Lines are
// ISO 8859-1 for display; the file system's own bytes of each name stay
// available. Names holding "\" or control characters, and hidden names
// (a leading "."), are skipped.

#include "base/TStringList.h"

#include <string>
#include <string_view>
#include <vector>

namespace pelzo {

enum FileListFlags : std::uint32_t {
    flFolders = 0x1,
    flFiles = 0x2,
    flUnderscoreAsSpace = 0x20,
    flCutAtDot = 0x40, // a file is shown without its extension (from its last ".")
};

class TFileList final : public TStringList {
public:
    // `directory` is a stored path ("" = the program's folders themselves);
    // `extension` filters files by their last suffix, letters compared
    // without case ("txt" and ".txt" alike; empty for none). With
    // `maxStemBytes`, a file whose name without that suffix is longer (it
    // would not fit the caller's stored name) is not listed.
    TFileList(std::string_view directory, std::string_view extension, std::uint32_t listFlags,
              std::size_t maxStemBytes = 0);

    // Empties the list and scans again.
    void Scan(std::string_view directory, std::string_view extension, std::uint32_t listFlags,
              std::size_t maxStemBytes = 0);
    // The file system's name of line i ("" out of range).
    [[nodiscard]] const std::string& RawName(int i) const noexcept;
    [[nodiscard]] const std::string& Extension() const noexcept { return m_extension; }

private:
    std::string m_extension;
    std::vector<std::string> m_raw;
};

} // namespace pelzo
