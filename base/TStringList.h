#pragma once

// A list of dstring lines, with the text-file reader and writer that the
// activity lists, help pages and exported texts use.

#include "base/TList.h"
#include "base/dstring.h"

#include <cstddef>
#include <string_view>

namespace pelzo {

class TStringList : public TList {
public:
    // Case-insensitive (ASCII) comparison of the two texts; 0 when either is missing.
    [[nodiscard]] int Compare(const TElement* a, const TElement* b) const override;

    // Appends a copy of text and returns the new element.
    dstring* AppendText(std::string_view text);
    // The text of element i, or "" when i is out of range or it has no text.
    [[nodiscard]] const char* TextAt(int i) const noexcept;
    // Position of the first element equal to text ignoring ASCII case, or -1.
    [[nodiscard]] int IndexOfText(std::string_view text) const noexcept;

    // Appends the lines of the text file at a stored path (looked up in the
    // user folder, then the shipped folder). Line ends (LF or CR LF) are
    // removed; a physical line longer than 1023 characters becomes several
    // elements. False (list unchanged) when the file is not readable or
    // larger than maxBytes.
    bool LoadLines(std::string_view storedPath, std::size_t maxBytes = std::size_t{256} << 20);
    // Writes every text as one CR LF terminated line into the user folder,
    // replacing the old file atomically. False (with a message on stderr)
    // when the file cannot be written.
    bool SaveLines(std::string_view storedPath) const;
};

} // namespace pelzo
