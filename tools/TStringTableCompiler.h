#pragma once

// Turns the translators' UTF-8 text files into the binary string table the
// program reads (pelzo.str), and compares two languages' files.
//
// Source format, one text per line:
//     # a comment
//     2.1 = Il titolo
// Blank lines and lines starting with '#' are skipped. The text starts after
// the '=' and the blanks that follow it and ends before trailing blanks.
// Escapes: "\n" new line, "\t" tab, "\s" a blank (to keep a leading or
// trailing one), "\\" a backslash.

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace pelzo {

class TStringTableCompiler final {
public:
    // Key of text g.i as the table stores it.
    [[nodiscard]] static constexpr std::uint32_t KeyOf(std::uint16_t group, std::uint16_t index) {
        return (static_cast<std::uint32_t>(group) << 16) | index;
    }

    struct Source {
        std::map<std::uint32_t, std::string> texts; // ISO 8859-1 bytes, sorted by key
        std::vector<std::string> errors;            // "file:line: message"
    };

    // Parses a UTF-8 source. Every problem (syntax, duplicate id, a character
    // outside ISO 8859-1, malformed UTF-8) is reported; texts holds the lines
    // that were fine.
    [[nodiscard]] static Source Parse(std::string_view utf8, std::string_view fileName);

    // Decodes UTF-8 into ISO 8859-1; nullopt when it is malformed or holds a
    // character the 8-bit table cannot show (controls included).
    [[nodiscard]] static std::optional<std::string> ToLatin1(std::string_view utf8);

    // The binary table: count, sorted (key, offset) records, zero-terminated texts.
    [[nodiscard]] static std::vector<std::uint8_t>
    Encode(const std::map<std::uint32_t, std::string>& texts);

    // Differences between two languages: ids present in only one of them,
    // and ids of `identical` whose texts differ. Empty when they agree.
    [[nodiscard]] static std::vector<std::string>
    Compare(const std::map<std::uint32_t, std::string>& first, std::string_view firstName,
            const std::map<std::uint32_t, std::string>& second, std::string_view secondName,
            const std::set<std::uint32_t>& identical);

    // "g.i" to a key; nullopt unless both parts are numbers up to 65535.
    [[nodiscard]] static std::optional<std::uint32_t> ParseId(std::string_view id);
    [[nodiscard]] static std::string IdText(std::uint32_t key);
};

} // namespace pelzo
