#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pelzo {

// An INI file held in memory as its own lines, for a catalogue that other
// programs share and edit too. Reading follows the usual private-profile
// rules: section and key names are compared without regard to ASCII letter
// case, surrounding blanks are ignored, the first section and the first key
// of a name win, and a value wrapped in matching quotes loses them. Editing
// touches only the lines it has to: every other line, comment, blank line
// and line ending stays byte for byte, so Text() of an unedited file is the
// text it was made from.
class TIniFile final {
public:
    [[nodiscard]] static TIniFile FromText(std::string_view text);

    [[nodiscard]] std::string Text() const;

    [[nodiscard]] std::string ReadString(std::string_view section, std::string_view key,
                                         std::string_view fallback) const;

    // Sets key=value in the section, replacing the first entry of that key
    // in place or adding one after the section's last entry; a missing
    // section is added at the end. Returns whether the text changed; does
    // nothing for a key or value this file cannot hold (see CanHoldKey).
    bool WriteString(std::string_view section, std::string_view key, std::string_view value);

    // Removes every entry of the key from every section of that name (a
    // hand-edited file may repeat a section, and a key removed from the
    // first would otherwise read back from the next). A section left without
    // entries loses its header too; its comments and blank lines stay.
    // Returns whether the text changed.
    bool RemoveKey(std::string_view section, std::string_view key);

    // A key written as a line must read back as the same key: no "=", no
    // brackets, no ";", no line break, no blanks around it, not empty.
    [[nodiscard]] static bool CanHoldKey(std::string_view key);
    [[nodiscard]] static bool CanHoldValue(std::string_view value);

private:
    struct Line {
        std::string text;   // without its line ending
        std::string ending; // "\n", "\r\n", or empty on a last line without one
    };

    enum class LineKind { Blank, Comment, Section, Entry, Other };

    struct Parsed {
        LineKind kind = LineKind::Other;
        std::string_view name;  // section name or entry key, blanks trimmed
        std::string_view value; // entry value, blanks trimmed
    };

    // Half-open range of line indices: the header, then the section's body.
    struct SectionSpan {
        std::size_t header = 0;
        std::size_t end = 0;
    };

    [[nodiscard]] static Parsed Parse(std::string_view text);
    // The first section of that name whose header is at or after line from.
    [[nodiscard]] std::optional<SectionSpan> FindSection(std::string_view section,
                                                         std::size_t from = 0) const;
    bool RemoveKeyFromSection(SectionSpan span, std::string_view key);
    [[nodiscard]] std::string NewLineEnding() const;
    void InsertLine(std::size_t index, std::string text);

    std::vector<Line> m_lines;
};

} // namespace pelzo
