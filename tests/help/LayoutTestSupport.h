#pragma once

// Helpers of the layout tests: pages as source lines, their visible text,
// and the laid-out runs grouped by shown line.

#include "help/HtmlLayout.h"
#include "tests/help/FakeMetrics.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace pelzo::test {

inline std::vector<std::string_view> SourceLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

inline std::string WithoutBlanks(std::string_view text) {
    std::string out;
    for (const char c : text) {
        if (c != ' ' && c != '\n' && c != '\r' && c != '\t') {
            out.push_back(c);
        }
    }
    return out;
}

// What a page shows: everything outside tags (an unclosed tag hides the
// rest), without blanks.
inline std::string VisibleText(std::string_view page) {
    std::string text;
    bool inTag = false;
    for (const char c : page) {
        if (c == '<') {
            inTag = true;
        } else if (c == '>' && inTag) {
            inTag = false;
        } else if (!inTag) {
            text.push_back(c);
        }
    }
    return WithoutBlanks(text);
}

inline std::string ShownText(const HtmlPage& page) {
    std::string text;
    for (const HtmlRun& run : page.runs) {
        text += WithoutBlanks(run.text);
    }
    return text;
}

// The runs of each shown line (they share their bottom), top to bottom.
inline std::vector<std::vector<const HtmlRun*>> ShownLines(const HtmlPage& page) {
    std::map<int, std::vector<const HtmlRun*>> byBottom;
    for (const HtmlRun& run : page.runs) {
        byBottom[run.y + run.height].push_back(&run);
    }
    std::vector<std::vector<const HtmlRun*>> lines;
    for (auto& [bottom, runs] : byBottom) {
        lines.push_back(std::move(runs));
    }
    return lines;
}

} // namespace pelzo::test
