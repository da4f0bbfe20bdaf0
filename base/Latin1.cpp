/*
 * Converts text between UTF-8 and ISO 8859-1, whose byte values equal the first 256 Unicode code
 * points, so both directions need only bit shifts and no table.
 */
#include "base/Latin1.h"

#include <cstdint>

namespace pelzo {

std::string Utf8ToLatin1(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
            ++i;
            continue;
        }
        // Length of the sequence from its lead byte; 0 for a byte that cannot lead.
        const std::size_t len = (c & 0xE0) == 0xC0   ? 2
                                : (c & 0xF0) == 0xE0 ? 3
                                : (c & 0xF8) == 0xF0 ? 4
                                                     : 0;
        std::uint32_t code = len == 2 ? (c & 0x1Fu) : len == 3 ? (c & 0x0Fu) : (c & 0x07u);
        bool valid = len != 0 && i + len <= utf8.size();
        for (std::size_t k = 1; valid && k < len; ++k) {
            const auto cc = static_cast<unsigned char>(utf8[i + k]);
            valid = (cc & 0xC0) == 0x80;
            code = (code << 6) | (cc & 0x3Fu);
        }
        // Only the one bad byte is replaced, so decoding picks up again at the next byte that can
        // lead.
        if (!valid) {
            out.push_back('?');
            ++i;
            continue;
        }
        // Bytes C3 A9 give (3 << 6) | 0x29 = 0xE9, which fits. The lower bound refuses overlong
        // pairs such as C1 81, which would decode to plain "A".
        out.push_back(code >= 0x80 && code <= 0xFF && len == 2 ? static_cast<char>(code) : '?');
        i += len;
    }
    return out;
}

std::string Latin1ToUtf8(std::string_view latin1) {
    std::string out;
    out.reserve(latin1.size() * 2);
    for (const char ch : latin1) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x80) {
            out.push_back(ch);
        } else {
            // 0xE9 becomes C3 A9: the top two bits go into the lead byte, the low six into the
            // second.
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

} // namespace pelzo
