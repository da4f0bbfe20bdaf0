/*
 * Parse takes a source line by line: it cuts the line at the first '=', turns the left side into a
 * key with ParseId, and sends the right side through Unescape and then ToLatin1. What passes goes
 * into a map under its key; what fails becomes a message with file and line, and the next line is
 * tried. Encode lays such a map out as bytes, and Compare checks two maps against each other. The
 * functions share no state. The map can be incomplete when there are errors, so these must be
 * looked at first.
 */
#include "tools/TStringTableCompiler.h"

#include "base/ByteWriter.h"

#include <charconv>

namespace pelzo {

namespace {

// The result is a view into the caller's text, so it must not outlive it. The carriage return is
// cut at the end only, which lets files with CRLF line ends parse like those with plain new lines.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

// from_chars takes no sign and no leading blank for an unsigned value, and the test on end refuses
// trailing characters, so "+2", " 2" and "2a" all fail. "65536" is read correctly but then refused
// by the range test, since each half of a key has 16 bits.
std::optional<std::uint16_t> ParseNumber(std::string_view s) {
    unsigned value = 0;
    if (s.empty())
        return std::nullopt;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (ec != std::errc{} || end != s.data() + s.size() || value > 0xFFFF)
        return std::nullopt;
    return static_cast<std::uint16_t>(value);
}

// Resolves the escapes of a source text; nullopt on an unknown escape.
std::optional<std::string> Unescape(std::string_view s) {
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '\\') {
            out += s[i];
            continue;
        }
        // Moves on to the character after the backslash. A backslash that ends the text has none,
        // and the test must come before s[i] is read.
        if (++i == s.size())
            return std::nullopt;
        switch (s[i]) {
        case 'n':
            out += '\n';
            break;
        case 't':
            out += '\t';
            break;
        case 's':
            out += ' ';
            break;
        case '\\':
            out += '\\';
            break;
        default:
            return std::nullopt;
        }
    }
    return out;
}

} // namespace

std::optional<std::uint32_t> TStringTableCompiler::ParseId(std::string_view id) {
    // Cuts at the first dot; in "1.2.3" the index part is "2.3", which ParseNumber refuses. "2.1"
    // becomes 2 * 65536 + 1 = 131073, and IdText turns that back into "2.1".
    const auto dot = id.find('.');
    if (dot == std::string_view::npos)
        return std::nullopt;
    const auto group = ParseNumber(id.substr(0, dot));
    const auto index = ParseNumber(id.substr(dot + 1));
    if (!group || !index)
        return std::nullopt;
    return KeyOf(*group, *index);
}

std::string TStringTableCompiler::IdText(std::uint32_t key) {
    return std::to_string(key >> 16) + "." + std::to_string(key & 0xFFFF);
}

// The lead byte tells how many continuation bytes follow, and each of those adds six bits. For the
// bytes C3 A9 the lead leaves 3, and (3 << 6) | 0x29 gives 0xE9, which is stored as one byte.
std::optional<std::string> TStringTableCompiler::ToLatin1(std::string_view utf8) {
    std::string out;
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        char32_t cp = 0;
        std::size_t extra = 0;
        if (lead < 0x80) {
            cp = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            cp = lead & 0x1F;
            extra = 1;
        } else if ((lead & 0xF0) == 0xE0) {
            cp = lead & 0x0F;
            extra = 2;
        } else if ((lead & 0xF8) == 0xF0) {
            cp = lead & 0x07;
            extra = 3;
        } else {
            // A continuation byte without a lead (0x80 to 0xBF) and the values from 0xF8 up end
            // here.
            return std::nullopt;
        }
        // The last byte of the sequence must lie inside the text, otherwise the loop below would
        // read past its end.
        if (i + extra >= utf8.size())
            return std::nullopt;
        for (std::size_t k = 1; k <= extra; ++k) {
            const auto cont = static_cast<unsigned char>(utf8[i + k]);
            if ((cont & 0xC0) != 0x80)
                return std::nullopt;
            cp = (cp << 6) | (cont & 0x3F);
        }
        // Overlong forms would smuggle in characters such as a zero byte.
        static constexpr char32_t kMinimum[] = {0, 0x80, 0x800, 0x10000};
        // The number of extra bytes selects the smallest code that needs that length. C0 80
        // decodes to 0, which is below 0x80, and is refused.
        if (cp < kMinimum[extra])
            return std::nullopt;
        // Tab and new line are allowed; other controls (C0, DEL, C1) are not
        // drawable and a zero would cut the text short.
        const bool control = (cp < 0x20 && cp != '\n' && cp != '\t') || (cp >= 0x7F && cp < 0xA0);
        if (cp > 0xFF || control)
            return std::nullopt;
        out += static_cast<char>(static_cast<unsigned char>(cp));
        i += extra + 1;
    }
    return out;
}

TStringTableCompiler::Source TStringTableCompiler::Parse(std::string_view utf8,
                                                         std::string_view fileName) {
    Source result;
    std::size_t lineNumber = 0;
    std::size_t pos = 0;
    // With <= a source that ends in a new line gets one more, empty line, which is skipped as
    // blank. After a last line without a new line, pos becomes size + 1 and the loop ends.
    while (pos <= utf8.size()) {
        auto end = utf8.find('\n', pos);
        if (end == std::string_view::npos)
            end = utf8.size();
        const auto line = utf8.substr(pos, end - pos);
        pos = end + 1;
        ++lineNumber;
        const auto where = std::string(fileName) + ":" + std::to_string(lineNumber) + ": ";

        const auto trimmed = Trim(line);
        if (trimmed.empty() || trimmed.front() == '#')
            continue;
        // Later '=' signs belong to the text: "2.1 = a = b" gives "a = b". Nothing after the '='
        // is allowed too and gives an empty text.
        const auto eq = trimmed.find('=');
        if (eq == std::string_view::npos) {
            result.errors.push_back(where + "expected \"g.i = text\"");
            continue;
        }
        const auto key = ParseId(Trim(trimmed.substr(0, eq)));
        if (!key) {
            result.errors.push_back(where + "the id must be group.index with numbers up to 65535");
            continue;
        }
        // Trimming has to come before Unescape; the other way round, the blanks written as "\s" at
        // either end would be cut off.
        const auto text = Unescape(Trim(trimmed.substr(eq + 1)));
        if (!text) {
            result.errors.push_back(where + "unknown escape (use \\n, \\t, \\s or \\\\)");
            continue;
        }
        const auto latin1 = ToLatin1(*text);
        if (!latin1) {
            result.errors.push_back(
                where + "text " + IdText(*key) +
                " has a character that ISO 8859-1 cannot show (or is not UTF-8)");
            continue;
        }
        // emplace does not overwrite, so the first definition stays in the map and the later line
        // is the one reported.
        if (!result.texts.emplace(*key, *latin1).second)
            result.errors.push_back(where + "text " + IdText(*key) + " is defined twice");
    }
    return result;
}

std::vector<std::uint8_t>
TStringTableCompiler::Encode(const std::map<std::uint32_t, std::string>& texts) {
    ByteWriter out;
    out.U32(static_cast<std::uint32_t>(texts.size()));
    // std::map orders unsigned keys ascending, which is the order the
    // program's binary search needs.
    std::uint32_t offset = static_cast<std::uint32_t>(4 + texts.size() * 8);
    for (const auto& [key, text] : texts) {
        out.U32(key);
        out.U32(offset);
        offset += static_cast<std::uint32_t>(text.size() + 1);
    }
    // This loop must visit the texts in the same order and write the same lengths as the one
    // above, or the stored offsets point into the wrong texts.
    for (const auto& [key, text] : texts) {
        out.Bytes({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
        out.U8(0);
    }
    return out.Take();
}

std::vector<std::string> TStringTableCompiler::Compare(
    const std::map<std::uint32_t, std::string>& first, std::string_view firstName,
    const std::map<std::uint32_t, std::string>& second, std::string_view secondName,
    const std::set<std::uint32_t>& identical) {
    std::vector<std::string> problems;
    for (const auto& [key, text] : first)
        if (!second.contains(key))
            problems.push_back("text " + IdText(key) + " is in " + std::string(firstName) +
                               " but not in " + std::string(secondName));
    for (const auto& [key, text] : second)
        if (!first.contains(key))
            problems.push_back("text " + IdText(key) + " is in " + std::string(secondName) +
                               " but not in " + std::string(firstName));
    for (const auto key : identical) {
        const auto a = first.find(key);
        const auto b = second.find(key);
        // An id that one side lacks has been reported above as well; an id that both sides lack is
        // found only here. The iterators may be dereferenced in the next branch because this test
        // has ruled out end().
        if (a == first.end() || b == second.end())
            problems.push_back("text " + IdText(key) +
                               " names a file or folder and must be in both languages");
        else if (a->second != b->second)
            problems.push_back("text " + IdText(key) +
                               " names a file or folder and must be the same in " +
                               std::string(firstName) + " and " + std::string(secondName));
    }
    return problems;
}

} // namespace pelzo
