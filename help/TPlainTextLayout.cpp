/*
 * Turns a text into rows of the default font and answers which rows lie in a vertical range. The
 * constructor counts the rows of each line into m_firstRow; RunsBetween searches that table and
 * cuts only the lines it needs, while ShownLines cuts them all. Counting and cutting both go
 * through Wrap, so the table stays in step with the rows produced. A change to the font, the width
 * or the text needs a new layout.
 */
#include "help/TPlainTextLayout.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace pelzo {

TPlainTextLayout::TPlainTextLayout(const TTextLines& text, THtmlMetrics& metrics,
                                   const HtmlLayoutArea& area)
    : m_text(text), m_metrics(metrics), m_font(metrics.FontFor("", 0)),
      m_lineSkip(metrics.LineSkip(m_font)), m_available(area.innerWidth - 2 * area.margin),
      m_margin(area.margin) {
    // The widest character bounds every line: n of them and one more for
    // the overhang of slanted or kerned glyphs.
    int widest = 0;
    for (int c = 32; c < 256; ++c) {
        const char one = static_cast<char>(c);
        widest = std::max(widest, m_metrics.TextWidth(m_font, std::string_view(&one, 1)));
    }
    if (widest > 0 && m_available > widest) {
        // With 600 pixels available and a widest character of 20, this gives 600 / 20 - 1 = 29
        // characters. In a very narrow area it stays 0, and then only empty lines go unmeasured.
        m_surelyFits = static_cast<std::size_t>(m_available / widest - 1);
    }
    // Three lines taking 1, 3 and 1 rows give 0, 1, 4, 5. The extra last entry is the total, which
    // the height and ShownLines use.
    m_firstRow.reserve(m_text.Count() + 1);
    RowCache longLines;
    std::uint32_t row = 0;
    for (std::size_t k = 0; k < m_text.Count(); ++k) {
        m_firstRow.push_back(row);
        row += RowsOf(m_text.Line(k), longLines);
    }
    m_firstRow.push_back(row);
    // Computed in 64 bits and then capped, since the rows of a very long text times the line
    // height can exceed an int.
    const std::int64_t height =
        static_cast<std::int64_t>(row) * m_lineSkip + 2 * static_cast<std::int64_t>(m_margin);
    m_textHeight = static_cast<int>(std::min<std::int64_t>(height, INT_MAX));
}

std::uint32_t TPlainTextLayout::RowsOf(std::string_view line, RowCache& longLines) const {
    if (line.size() <= m_surelyFits) {
        return 1;
    }
    // Results repeat their long lines (an exercise's name) many times.
    const auto known = longLines.find(line);
    if (known != longLines.end()) {
        return known->second;
    }
    std::uint32_t rows = 0;
    Wrap(line, [&rows](std::string_view) {
        ++rows;
        return true;
    });
    longLines.emplace(line, rows);
    return rows;
}

// The loop tests at its end so that an empty line still yields one empty piece, matching the
// single row RowsOf counts for it.
template <typename Piece> void TPlainTextLayout::Wrap(std::string_view rest, Piece&& piece) const {
    do {
        if (rest.size() <= m_surelyFits) {
            piece(rest);
            return;
        }
        const std::size_t fitting = FittingPrefix(m_metrics, m_font, rest, m_available);
        if (fitting >= rest.size()) {
            piece(rest);
            return;
        }
        // The longest prefix that fits and ends before a blank or after a
        // hyphen; else as many characters as fit, at least one.
        std::size_t keep = 0;
        std::size_t restStart = 0;
        // Searches backwards from the cut. In "well-known fact" with 12 characters fitting, the
        // blank at 10 gives "well-known" and "fact"; with 8 fitting, the hyphen gives "well-" and
        // "known fact". A break blank is dropped, a hyphen stays. The search stops before 0, so a
        // leading blank cannot produce an empty piece.
        for (std::size_t k = fitting; k > 0; --k) {
            if (rest[k] == ' ') {
                keep = k;
                restStart = k + 1;
                break;
            }
            if (rest[k - 1] == '-') {
                keep = k;
                restStart = k;
                break;
            }
        }
        if (keep == 0) {
            // At least one character is taken even if none fits; otherwise the loop would never
            // advance.
            keep = std::max<std::size_t>(fitting, 1);
            // A blank right at the cut is a break point all the same.
            restStart = keep < rest.size() && rest[keep] == ' ' ? keep + 1 : keep;
        }
        if (!piece(rest.substr(0, keep))) {
            return;
        }
        rest.remove_prefix(restStart);
    } while (!rest.empty());
}

std::vector<HtmlRun> TPlainTextLayout::RunsBetween(int y1, int y2) const {
    std::vector<HtmlRun> runs;
    // Also guards the division by m_lineSkip below.
    if (m_lineSkip <= 0 || m_text.Empty()) {
        return runs;
    }
    const auto rowAt = [&](int y) {
        // With a margin of 10 and a line height of 20, y = 75 falls in row 65 / 20 = 3. Positions
        // inside the top margin count as row 0.
        return static_cast<std::uint32_t>(std::max(0, y - m_margin) / m_lineSkip);
    };
    const std::uint32_t firstRow = rowAt(y1);
    const std::uint32_t lastRow = rowAt(y2);
    // The line holding the first row shown: the last one starting at or before it.
    std::size_t k = static_cast<std::size_t>(
        std::upper_bound(m_firstRow.begin(), m_firstRow.end() - 1, firstRow) - m_firstRow.begin());
    k = k > 0 ? k - 1 : 0;
    for (; k < m_text.Count() && m_firstRow[k] <= lastRow; ++k) {
        std::uint32_t row = m_firstRow[k];
        Wrap(m_text.Line(k), [&](std::string_view text) {
            // A line that begins above the range is wrapped from its start to find the right
            // breaks, but its hidden rows make no runs.
            if (row >= firstRow) {
                HtmlRun run;
                run.text = std::string(text);
                run.font = m_font;
                run.width = m_metrics.TextWidth(m_font, text);
                run.height = m_lineSkip;
                run.x = m_margin;
                run.y = static_cast<int>(std::min<std::int64_t>(
                    m_margin + static_cast<std::int64_t>(row) * m_lineSkip, INT_MAX));
                run.flags = rfLineEnd;
                runs.push_back(std::move(run));
            }
            return ++row <= lastRow;
        });
    }
    return runs;
}

std::vector<std::string> TPlainTextLayout::ShownLines() const {
    std::vector<std::string> lines;
    lines.reserve(m_firstRow.back());
    for (std::size_t k = 0; k < m_text.Count(); ++k) {
        Wrap(m_text.Line(k), [&lines](std::string_view text) {
            lines.emplace_back(text);
            return true;
        });
    }
    return lines;
}

} // namespace pelzo
