/*
 * Finds one value by reading the file from the top on each call, with nothing kept between calls.
 * Each line is cleaned, then taken as a section header, a key line or nothing, and the search
 * stops at the first matching key or at the end of the wanted section.
 */
#include "core/IniFile.h"

#include "base/FileAccess.h"

#include <array>
#include <cstdio>
#include <cstring>
#include <strings.h>

namespace pelzo {

namespace {

bool SameText(std::string_view a, std::string_view b) {
    // The sizes are compared first because the views are not zero-terminated and strncasecmp may
    // read only as many characters as both have.
    return a.size() == b.size() && strncasecmp(a.data(), b.data(), a.size()) == 0;
}

// The line as the reader sees it: cut at ";", without line ends and trailing
// blanks or tabs.
std::string_view CleanLine(const char* raw) {
    std::string_view line(raw);
    if (const auto semicolon = line.find(';'); semicolon != std::string_view::npos) {
        line = line.substr(0, semicolon);
    }
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n' || line.back() == ' ' ||
                             line.back() == '\t')) {
        line.remove_suffix(1);
    }
    return line;
}

} // namespace

std::string ReadIniValue(std::string_view path, std::string_view section, std::string_view key,
                         std::string_view fallback) {
    const FilePtr file = OpenForRead(path, "r");
    if (!file) {
        return std::string(fallback);
    }
    const bool topLevel = section.empty();
    bool inSection = topLevel;
    // Lines longer than the buffer are read in pieces, each piece a line.
    std::array<char, 1024> buffer{};
    while (std::fgets(buffer.data(), static_cast<int>(buffer.size()), file.get()) != nullptr) {
        const std::string_view line = CleanLine(buffer.data());
        if (line.empty()) {
            continue;
        }
        if (line.front() == '[' && line.back() == ']' && line.size() >= 2) {
            // A header met while inside the section ends it. With an empty section name the search
            // starts inside, so the first header ends it too.
            if (inSection) {
                break;
            }
            inSection = SameText(line.substr(1, line.size() - 2), section);
            continue;
        }
        if (!inSection) {
            continue;
        }
        const auto equals = line.find('=');
        if (equals == std::string_view::npos) {
            continue;
        }
        if (SameText(line.substr(0, equals), key)) {
            const std::string_view value = line.substr(equals + 1);
            // The first matching key decides: "KEY=" gives the fallback even if a later line sets
            // the same key.
            return value.empty() ? std::string(fallback) : std::string(value);
        }
    }
    return std::string(fallback);
}

} // namespace pelzo
