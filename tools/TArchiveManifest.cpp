/*
 * Reads the list in two passes. The first turns each line into an entry or an error message; the
 * second sorts the entries by type and position and checks that each type counts up from 0 without
 * gaps or repeats. Problems are collected rather than ending the parse, so one run reports them
 * together. Entries are returned even when there are errors, so a caller has to look at the errors
 * before using them.
 */
#include "tools/TArchiveManifest.h"

#include <algorithm>
#include <charconv>
#include <sstream>

namespace pelzo {

namespace {

// The whole string must be the number: "12x" stops early and "65536" is out of range, so both
// fail. On failure `out` keeps its value.
bool ParseU16(const std::string& s, std::uint16_t& out) {
    unsigned value = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (s.empty() || ec != std::errc{} || end != s.data() + s.size() || value > 0xFFFF)
        return false;
    out = static_cast<std::uint16_t>(value);
    return true;
}

constexpr std::size_t kMaxNameLength = 14;

} // namespace

TArchiveManifest::Result TArchiveManifest::Parse(std::string_view text, std::string_view fileName) {
    Result result;
    const auto where = [&](std::size_t line) {
        return std::string(fileName) + ":" + std::to_string(line) + ": ";
    };
    std::istringstream in{std::string(text)};
    std::string line;
    std::size_t number = 0;
    while (std::getline(in, line)) {
        ++number;
        std::istringstream fields(line);
        std::string type, position, name, source, extra;
        if (!(fields >> type) || type.front() == '#')
            continue;
        Entry entry;
        entry.line = number;
        // Fields are split at white space, so neither a name nor a source path can contain a
        // space; a fifth field makes the line an error.
        if (!(fields >> position >> name >> source) || (fields >> extra)) {
            result.errors.push_back(where(number) + "expected \"type position name source\"");
            continue;
        }
        if (!ParseU16(type, entry.type) || !ParseU16(position, entry.position)) {
            result.errors.push_back(where(number) +
                                    "type and position must be numbers up to 65535");
            continue;
        }
        if (name.size() > kMaxNameLength) {
            result.errors.push_back(where(number) + "name \"" + name +
                                    "\" is longer than 14 characters");
            continue;
        }
        entry.name = std::move(name);
        entry.source = std::move(source);
        result.entries.push_back(std::move(entry));
    }

    // Stable, so of two entries with the same type and position the later line is the one reported
    // as the repeat.
    std::stable_sort(result.entries.begin(), result.entries.end(),
                     [](const Entry& a, const Entry& b) {
                         return a.type != b.type ? a.type < b.type : a.position < b.position;
                     });
    // Every type's positions must be exactly 0..n-1.
    std::uint16_t expected = 0;
    for (std::size_t i = 0; i < result.entries.size(); ++i) {
        const auto& e = result.entries[i];
        if (i == 0 || e.type != result.entries[i - 1].type)
            expected = 0;
        // With positions 0, 0, 2 the second 0 is below the expected 1 and counts as a repeat, then
        // 2 is above it and reports position 1 as missing.
        if (e.position < expected) {
            result.errors.push_back(where(e.line) + "entry (" + std::to_string(e.type) + "," +
                                    std::to_string(e.position) + ") is listed twice");
        } else if (e.position > expected) {
            result.errors.push_back(where(e.line) + "type " + std::to_string(e.type) +
                                    " has no entry at position " + std::to_string(expected) +
                                    "; fill the gap so later positions address right");
            // Carry on from the position found, so one gap gives one error instead of one for each
            // later entry.
            expected = static_cast<std::uint16_t>(e.position + 1);
        } else {
            ++expected;
        }
    }
    return result;
}

} // namespace pelzo
