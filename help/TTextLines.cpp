/*
 * Keeps one text and a list of line starts, and rebuilds each line from its start when asked.
 * AddLines finds the starts range by range, so the order of its calls is the shown order.
 */
#include "help/TTextLines.h"

#include <algorithm>
#include <cstring>

namespace pelzo {

TTextLines::TTextLines(std::string text) : m_text(std::move(text)) {
    AddLines(0, m_text.size());
}

// For "a\nb\nc\n" with starts 2 and 4, the ranges 4-6, 2-4 and 0-2 are added in turn, giving c, b,
// a.
TTextLines TTextLines::LastBlockFirst(std::string text, std::span<const std::size_t> blockStarts) {
    TTextLines lines;
    lines.m_text = std::move(text);
    const std::size_t size = lines.m_text.size();
    std::size_t end = size;
    for (auto it = blockStarts.rbegin(); it != blockStarts.rend(); ++it) {
        // Capping at the previous block's start keeps the ranges from overlapping, so no line is
        // shown twice even if a start lies past the end.
        std::size_t start = std::min(*it, end);
        // A block that starts inside a line starts with the next line.
        if (start > 0 && lines.m_text[start - 1] != '\n') {
            const std::size_t lineEnd = lines.m_text.find('\n', start);
            start = lineEnd == std::string::npos ? end : std::min(lineEnd + 1, end);
        }
        lines.AddLines(start, end);
        end = start;
    }
    lines.AddLines(0, end);
    return lines;
}

void TTextLines::AddLines(std::size_t from, std::size_t to) {
    const char* text = m_text.data();
    while (from < to) {
        m_starts.push_back(from);
        const void* end = std::memchr(text + from, '\n', to - from);
        // A last line without a line end closes the range.
        from = end == nullptr ? to
                              : static_cast<std::size_t>(static_cast<const char*>(end) - text) + 1;
    }
}

// The view points into m_text and is valid only while this object keeps its text. An index out of
// range throws.
std::string_view TTextLines::Line(std::size_t k) const {
    const std::size_t start = m_starts.at(k);
    const std::string_view rest = std::string_view(m_text).substr(start);
    std::string_view line = rest.substr(0, rest.find('\n'));
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    return line;
}

std::string TTextLines::ShownText() const {
    std::string shown;
    shown.reserve(m_text.size() + 1);
    for (std::size_t k = 0; k < Count(); ++k) {
        shown += Line(k);
        shown += '\n';
    }
    return shown;
}

} // namespace pelzo
