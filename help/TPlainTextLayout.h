#pragma once

// A plain text laid out for the viewer: every line in the default font and
// black, wrapped at blanks and after hyphens, or anywhere in a word wider
// than the line. Only the lines in view are cut into runs. Of the others
// only the number of rows they take is kept: a line short enough to fit
// whatever its characters is not measured at all, and each distinct longer
// line is measured once, so a text of a million lines (a child's years of
// results) opens at once.

#include "help/HtmlLayout.h"
#include "help/TTextLines.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace pelzo {

class TPlainTextLayout final {
public:
    // `text` and `metrics` are borrowed and must outlive the layout.
    TPlainTextLayout(const TTextLines& text, THtmlMetrics& metrics, const HtmlLayoutArea& area);
    TPlainTextLayout(const TPlainTextLayout&) = delete;
    TPlainTextLayout& operator=(const TPlainTextLayout&) = delete;

    // The bottom of the last line plus the margin.
    [[nodiscard]] int TextHeight() const noexcept { return m_textHeight; }
    // The runs of every line that shows between y1 and y2 (pixels of the
    // text, before scrolling), top to bottom.
    [[nodiscard]] std::vector<HtmlRun> RunsBetween(int y1, int y2) const;
    // Every shown line, top to bottom: what is saved or printed.
    [[nodiscard]] std::vector<std::string> ShownLines() const;

private:
    using RowCache = std::unordered_map<std::string_view, std::uint32_t>;
    [[nodiscard]] std::uint32_t RowsOf(std::string_view line, RowCache& longLines) const;
    // Calls piece(text) for every shown line `line` wraps into, until it
    // returns false.
    template <typename Piece> void Wrap(std::string_view line, Piece&& piece) const;

    const TTextLines& m_text;
    THtmlMetrics& m_metrics;
    int m_font = 0;
    int m_lineSkip = 0;
    int m_available = 0;
    int m_margin = 0;
    // A line of at most this many characters fits, whatever they are.
    std::size_t m_surelyFits = 0;
    // The row each line starts on, and the number of rows at the end.
    std::vector<std::uint32_t> m_firstRow;
    int m_textHeight = 0;
};

} // namespace pelzo
