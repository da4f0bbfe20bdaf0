#pragma once

// The text list an archive is packed from. One entry a line:
//     # type  position  name            source
//     4       0         pointer         pictures/pointer.bmp
// Blank lines and lines starting with '#' are skipped. The position is the
// entry's place within its type (it is also stored as the entry's id); the
// positions of every type must run 0, 1, 2 ... without a gap, because the
// program addresses an entry as "first entry of the type + position" and a
// gap would shift every later entry. The name (at most 14 characters) is
// informational; the source is a file path, relative paths being looked up
// in the packer's search folders.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace pelzo {

class TArchiveManifest final {
public:
    struct Entry {
        std::uint16_t type = 0;
        std::uint16_t position = 0;
        std::string name;
        std::string source;
        std::size_t line = 0;
    };

    struct Result {
        std::vector<Entry> entries;      // sorted by type, then position
        std::vector<std::string> errors; // "file:line: message"
    };

    [[nodiscard]] static Result Parse(std::string_view text, std::string_view fileName);
};

} // namespace pelzo
