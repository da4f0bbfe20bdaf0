#pragma once

// Lays out a help page (the HTML subset of the help viewer) or a plain text
// into positioned runs. Free of the screen: fonts are measured through
// THtmlMetrics. Any page is laid out to the end: texts and tags longer than
// the viewer's buffers are cut without losing or overrunning anything, and
// every line places at least one character.

#include "help/HtmlRun.h"
#include "help/THtmlMetrics.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace pelzo {

struct HtmlLayoutArea {
    int innerWidth = 0; // width of the text area in pixels
    int margin = 0;     // space between the text and every side of the area
    int listIndent = 0; // indentation added by each list level
};

struct HtmlPage {
    std::vector<HtmlRun> runs;               // in reading order, lines top to bottom
    int textHeight = 0;                      // the bottom of the last line plus the margin
    std::optional<std::uint32_t> background; // pixel value a body tag asked for
};

[[nodiscard]] HtmlPage LayOutHtml(std::span<const std::string_view> lines, THtmlMetrics& metrics,
                                  const HtmlLayoutArea& area);
// Every line in the default font and black, wrapped at blanks and after
// hyphens, or anywhere when a word is wider than the line.
[[nodiscard]] HtmlPage LayOutPlainText(std::span<const std::string_view> lines,
                                       THtmlMetrics& metrics, const HtmlLayoutArea& area);

// The page as lines of text, the runs of each shown line joined, with a
// list item's bullet or number before it: what is saved or printed.
[[nodiscard]] std::vector<std::string> PageLines(const std::vector<HtmlRun>& runs);

} // namespace pelzo
