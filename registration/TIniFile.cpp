/*
 * Splits a text into lines that keep their own endings, and reads or edits settings by parsing
 * those lines afresh on each call. No index of sections or keys is stored, so a change to m_lines
 * leaves nothing else to update. FindSection() hands out ranges of line indices, which go stale as
 * soon as a line before or inside them is inserted or erased; the editing methods order their work
 * around that. Text() joins the lines again for saving.
 */
#include "registration/TIniFile.h"

#include <algorithm>

namespace pelzo {

namespace {

constexpr std::string_view kBlanks = " \t";

std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(kBlanks);
    return text.substr(first, last - first + 1);
}

char LowerAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// Names in an INI file are matched the way the platform's profile functions
// matched them; only ASCII letters fold, other bytes must be equal.
bool SameName(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) { return LowerAscii(x) == LowerAscii(y); });
}

} // namespace

TIniFile TIniFile::FromText(std::string_view text) {
    TIniFile file;
    while (!text.empty()) {
        const auto newline = text.find('\n');
        // The newline is taken along with its line, so a text that ends in one gives no extra
        // empty line.
        const auto length = newline == std::string_view::npos ? text.size() : newline + 1;
        std::string_view content = text.substr(0, length);
        std::string_view ending;
        if (content.ends_with('\n')) {
            ending = content.substr(content.size() - 1);
            content.remove_suffix(1);
        }
        if (content.ends_with('\r')) {
            // Cut from text because content has already lost its newline. For "a\r\n" content is
            // now "a\r", so the view starts at 1 and takes 1 + 1 characters, "\r\n". A final "\r"
            // with no newline becomes an ending by itself.
            ending = text.substr(content.size() - 1, ending.size() + 1);
            content.remove_suffix(1);
        }
        file.m_lines.push_back({std::string(content), std::string(ending)});
        text.remove_prefix(length);
    }
    return file;
}

std::string TIniFile::Text() const {
    std::string text;
    for (const auto& line : m_lines) {
        text += line.text;
        text += line.ending;
    }
    return text;
}

// The views returned point into text, so use them before the line they came from is changed or
// erased.
TIniFile::Parsed TIniFile::Parse(std::string_view text) {
    const std::string_view trimmed = Trim(text);
    if (trimmed.empty()) {
        return {LineKind::Blank, {}, {}};
    }
    if (trimmed.front() == ';') {
        return {LineKind::Comment, {}, {}};
    }
    if (trimmed.front() == '[') {
        const auto close = trimmed.find(']');
        if (close != std::string_view::npos) {
            // Anything after the bracket is ignored: "[ Name ] x" gives "Name".
            return {LineKind::Section, Trim(trimmed.substr(1, close - 1)), {}};
        }
        // An unclosed bracket is never an entry, even with a "=" further on.
        return {LineKind::Other, {}, {}};
    }
    const auto equals = trimmed.find('=');
    if (equals == std::string_view::npos) {
        return {LineKind::Other, {}, {}};
    }
    // Only the first "=" splits: "a = b=c" gives "a" and "b=c". A ";" past the start of the line
    // stays in the name or value.
    return {LineKind::Entry, Trim(trimmed.substr(0, equals)), Trim(trimmed.substr(equals + 1))};
}

std::optional<TIniFile::SectionSpan> TIniFile::FindSection(std::string_view section,
                                                           std::size_t from) const {
    for (std::size_t i = from; i < m_lines.size(); ++i) {
        const Parsed header = Parse(m_lines[i].text);
        if (header.kind != LineKind::Section || !SameName(header.name, section)) {
            continue;
        }
        // Any header ends the section, one of the same name included, so a search that starts at
        // end finds the next repeat.
        std::size_t end = i + 1;
        while (end < m_lines.size() && Parse(m_lines[end].text).kind != LineKind::Section) {
            ++end;
        }
        return SectionSpan{i, end};
    }
    return std::nullopt;
}

std::string TIniFile::ReadString(std::string_view section, std::string_view key,
                                 std::string_view fallback) const {
    // Only this first span is searched; a key that stands solely in a later section of the same
    // name gives the fallback.
    const auto span = FindSection(section);
    if (!span) {
        return std::string(fallback);
    }
    for (std::size_t i = span->header + 1; i < span->end; ++i) {
        const Parsed entry = Parse(m_lines[i].text);
        if (entry.kind != LineKind::Entry || !SameName(entry.name, key)) {
            continue;
        }
        std::string_view value = entry.value;
        // The size test keeps a lone quote from matching itself as both first and last character;
        // two quotes alone give an empty value.
        if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
            value.back() == value.front()) {
            value = value.substr(1, value.size() - 2);
        }
        return std::string(value);
    }
    return std::string(fallback);
}

// New lines follow the file's own convention, so a catalogue made on a
// system with CR LF endings does not end up with mixed ones.
std::string TIniFile::NewLineEnding() const {
    for (const auto& line : m_lines) {
        if (!line.ending.empty()) {
            return line.ending;
        }
    }
    return "\n";
}

// An index equal to m_lines.size() appends. The new line always gets an ending, even as the last
// one.
void TIniFile::InsertLine(std::size_t index, std::string text) {
    std::string ending = NewLineEnding();
    // A last line without an ending must get one before anything follows it.
    if (index > 0 && m_lines[index - 1].ending.empty()) {
        m_lines[index - 1].ending = ending;
    }
    const auto at = m_lines.begin() + static_cast<std::ptrdiff_t>(index);
    m_lines.insert(at, Line{std::move(text), std::move(ending)});
}

bool TIniFile::WriteString(std::string_view section, std::string_view key, std::string_view value) {
    if (!CanHoldKey(key) || !CanHoldKey(section) || !CanHoldValue(value)) {
        // A refused key, section or value gives the same false as an entry that is already there.
        return false;
    }
    std::string entryText = std::string(key) + "=" + std::string(value);
    const auto span = FindSection(section);
    if (!span) {
        InsertLine(m_lines.size(), "[" + std::string(section) + "]");
        InsertLine(m_lines.size(), std::move(entryText));
        return true;
    }
    // A section without entries takes the new one right under its header. With the header at 0, an
    // entry at 1, a comment at 2 and the next header at 3, the new line goes in at 2.
    std::size_t insertAt = span->header + 1;
    for (std::size_t i = span->header + 1; i < span->end; ++i) {
        const Parsed line = Parse(m_lines[i].text);
        if (line.kind == LineKind::Entry && SameName(line.name, key)) {
            // The whole line is compared, so "key = v" is rewritten as "key=v" and counts as a
            // change.
            if (m_lines[i].text == entryText) {
                return false;
            }
            m_lines[i].text = std::move(entryText);
            return true;
        }
        // Comments and blank lines after the last entry usually introduce the
        // next section, so a new entry goes before them.
        if (line.kind == LineKind::Entry || line.kind == LineKind::Other) {
            insertAt = i + 1;
        }
    }
    InsertLine(insertAt, std::move(entryText));
    return true;
}

bool TIniFile::RemoveKey(std::string_view section, std::string_view key) {
    // Sections are visited from the last to the first, so that erasing lines
    // keeps the spans still to visit.
    std::vector<SectionSpan> spans;
    for (auto span = FindSection(section); span; span = FindSection(section, span->end)) {
        spans.push_back(*span);
    }
    bool removed = false;
    for (auto span = spans.rbegin(); span != spans.rend(); ++span) {
        // The call stands left of the ||, so it still runs once removed is true.
        removed = RemoveKeyFromSection(*span, key) || removed;
    }
    return removed;
}

bool TIniFile::RemoveKeyFromSection(SectionSpan span, std::string_view key) {
    bool removed = false;
    bool entriesLeft = false;
    // From the back, so that erasing a line keeps the indices still to visit.
    for (std::size_t i = span.end; i-- > span.header + 1;) {
        const Parsed line = Parse(m_lines[i].text);
        if (line.kind == LineKind::Entry && SameName(line.name, key)) {
            m_lines.erase(m_lines.begin() + static_cast<std::ptrdiff_t>(i));
            removed = true;
        } else if (line.kind == LineKind::Entry || line.kind == LineKind::Other) {
            // A line that could not be understood also keeps the header, since it may belong to
            // the section.
            entriesLeft = true;
        }
    }
    // Without a removal the header stays, so a section that was already empty is left alone.
    if (removed && !entriesLeft) {
        m_lines.erase(m_lines.begin() + static_cast<std::ptrdiff_t>(span.header));
    }
    return removed;
}

bool TIniFile::CanHoldKey(std::string_view key) {
    return !key.empty() && key.find_first_of("=[];\r\n") == std::string_view::npos &&
           Trim(key).size() == key.size();
}

bool TIniFile::CanHoldValue(std::string_view value) {
    return value.find_first_of("\r\n") == std::string_view::npos;
}

} // namespace pelzo
