/*
 * Fills lines run by run and gives the runs their x and y. Place gathers runs until one ends the
 * line or the width is used up, Fit shortens a line that came out too wide, and Position sets the
 * coordinates and moves the runs to m_placed. What Fit takes off waits in m_carry, which Place
 * reads before the next input run, so the text keeps its order.
 */
#include "help/THtmlLineBreaker.h"

#include <algorithm>

namespace pelzo {

THtmlLineBreaker::THtmlLineBreaker(THtmlMetrics& metrics, const HtmlLayoutArea& area)
    : m_metrics(metrics), m_area(area),
      // Deeply nested lists stop moving right at half the line, so their
      // text still has room.
      m_maxIndent(std::max(0, (area.innerWidth - 2 * area.margin) / 2)) {}

int THtmlLineBreaker::SpaceWidth(int font) {
    const auto found = m_spaceWidths.find(font);
    if (found != m_spaceWidths.end()) {
        return found->second;
    }
    const int width = m_metrics.TextWidth(font, " ");
    m_spaceWidths.emplace(font, width);
    return width;
}

int THtmlLineBreaker::Available(int indent) const {
    return m_area.innerWidth - 2 * m_area.margin - indent;
}

std::vector<HtmlRun> THtmlLineBreaker::Place(std::vector<HtmlRun> runs, int& bottom) {
    m_placed.clear();
    m_placed.reserve(runs.size());
    m_y = m_area.margin;
    std::size_t next = 0;
    const auto more = [&] { return m_carry.has_value() || next < runs.size(); };
    const auto take = [&] {
        if (m_carry) {
            HtmlRun run = std::move(*m_carry);
            m_carry.reset();
            return run;
        }
        return std::move(runs[next++]);
    };
    bool firstLine = true;
    Line line;
    while (more()) {
        line.runs.clear();
        line.width = 0;
        line.height = 0;
        while (more()) {
            HtmlRun run = take();
            run.indent = std::clamp(run.indent, 0, m_maxIndent);
            if (line.runs.empty()) {
                // The first run's indent sets the width of the whole line: an inner width of 400,
                // a margin of 10 and an indent of 30 leave 350.
                line.available = Available(run.indent);
            } else if ((run.flags & rfGlued) == 0) {
                line.width += SpaceWidth(run.font);
            }
            line.width += run.width;
            line.height = std::max(line.height, run.height);
            line.runs.push_back(std::move(run));
            if ((line.runs.back().flags & rfLineEnd) != 0 || line.width >= line.available) {
                break;
            }
        }
        if (line.width > line.available) {
            Fit(line);
        }
        // more() is asked after Fit, because a rest left in m_carry means that this line is not
        // the last.
        Position(line, firstLine, !more());
        firstLine = false;
    }
    bottom = m_y;
    return std::move(m_placed);
}

void THtmlLineBreaker::Measure(Line& line) {
    line.width = 0;
    line.height = 0;
    for (std::size_t k = 0; k < line.runs.size(); ++k) {
        const HtmlRun& run = line.runs[k];
        if (k > 0 && (run.flags & rfGlued) == 0) {
            line.width += SpaceWidth(run.font);
        }
        line.width += run.width;
        line.height = std::max(line.height, run.height);
    }
}

void THtmlLineBreaker::Fit(Line& line) {
    HtmlRun& last = line.runs.back();
    // The width left beside the other runs and the blanks: 300 available, a line of 340 and a last
    // run of 120 leave 80.
    const int room = line.available - (line.width - last.width);
    const std::string_view text = last.text;
    // The rightmost blank at which the line fits.
    const std::size_t fitting = FittingPrefix(m_metrics, last.font, text, room);
    // A blank at index fitting itself will do, as the cut drops it. In "one two three" with 7
    // characters fitting, "one two" stays and "three" goes on; with 6 fitting, only "one" stays.
    const std::size_t space = fitting == 0 ? std::string_view::npos : text.rfind(' ', fitting);
    if (space != std::string_view::npos && space > 0) {
        Cut(line, space, space + 1, false);
    } else if (line.runs.size() > 1 && (last.width <= line.available || fitting == 0)) {
        // Not even the first word fits after the others: the run starts
        // the next line whole (unless it is wider than any line, when
        // moving it gains nothing).
        m_carry = std::move(last);
        line.runs.pop_back();
    } else if (fitting < text.size()) {
        // A word wider than the line is cut between two characters; it goes
        // on, glued, in the next line.
        const std::size_t keep = std::max<std::size_t>(fitting, 1);
        if (keep < text.size()) {
            // A blank right at the cut is where the word ended anyway.
            const bool atBlank = text[keep] == ' ';
            Cut(line, keep, atBlank ? keep + 1 : keep, !atBlank);
        }
    }
    // Position aligns by this width, and a tall run that moved on must not raise the line it left.
    Measure(line);
}

// The rest starts as a copy, so it takes rfLineEnd and rfSpaceAfter along, while the list mark and
// the space before stay with the first piece. rfCut tells Position that the line was broken for
// its width.
void THtmlLineBreaker::Cut(Line& line, std::size_t keep, std::size_t restStart, bool restGlued) {
    HtmlRun& last = line.runs.back();
    HtmlRun rest = last;
    rest.text = last.text.substr(restStart);
    rest.width = m_metrics.TextWidth(rest.font, rest.text);
    rest.flags &= ~(rfListItem | rfSpaceBefore | rfGlued);
    if (restGlued) {
        rest.flags |= rfGlued;
    }
    last.text.resize(keep);
    last.width = m_metrics.TextWidth(last.font, last.text);
    last.flags &= ~(rfLineEnd | rfSpaceAfter);
    last.flags |= rfCut;
    m_carry = std::move(rest);
}

void THtmlLineBreaker::Position(Line& line, bool firstLine, bool lastLine) {
    const HtmlRun& first = line.runs.front();
    int x0 = m_area.margin + first.indent;
    if (first.alignment == haCentre) {
        x0 = std::max(m_area.margin, (m_area.innerWidth - line.width) / 2);
    } else if (first.alignment == haRight) {
        x0 = std::max(m_area.margin, m_area.innerWidth - m_area.margin - line.width);
    }
    if (!firstLine && (first.flags & rfSpaceBefore) != 0) {
        m_y += line.height / 2;
    }
    m_y += line.height;
    for (HtmlRun& run : line.runs) {
        // Runs of different heights share their bottom edge: with the line's bottom at 30, a run
        // 12 high gets y 18.
        run.y = m_y - run.height;
    }
    int halfLinesAfter = 0;
    for (const HtmlRun& run : line.runs) {
        halfLinesAfter += (run.flags & rfSpaceAfter) != 0 ? 1 : 0;
    }
    // Only the last run of a line is cut, so a first run with rfCut is the line's only one, and
    // Justify relies on that. A paragraph's last line is not cut and keeps plain blanks.
    if (first.alignment == haJustify && (first.flags & rfCut) != 0) {
        Justify(line, x0);
    } else {
        int x = x0;
        for (std::size_t k = 0; k < line.runs.size(); ++k) {
            HtmlRun& run = line.runs[k];
            if (k > 0 && (run.flags & rfGlued) == 0) {
                x += SpaceWidth(run.font);
            }
            run.x = x;
            x += run.width;
            m_placed.push_back(std::move(run));
        }
    }
    // The space after the last line is left out, so Place reports the bottom of that line itself.
    if (!lastLine) {
        m_y += halfLinesAfter * (line.height / 2);
    }
}

void THtmlLineBreaker::Justify(Line& line, int x0) {
    HtmlRun& run = line.runs.front();
    std::vector<HtmlRun> words;
    std::size_t start = 0;
    int total = 0;
    while (start < run.text.size()) {
        std::size_t end = run.text.find(' ', start);
        if (end == std::string::npos) {
            end = run.text.size();
        }
        if (end > start) {
            HtmlRun word = run;
            word.text = run.text.substr(start, end - start);
            word.width = m_metrics.TextWidth(word.font, word.text);
            if (!words.empty()) {
                word.flags &= ~(rfListItem | rfGlued);
            }
            total += word.width;
            words.push_back(std::move(word));
        }
        start = end + 1;
    }
    const int n = static_cast<int>(words.size());
    const int spare = line.available - total;
    // When the words do not fit with a blank between them (a cut that could
    // not make the line fit), they are set like any other line.
    const int gaps = n > 1 && spare >= (n - 1) * SpaceWidth(run.font) ? n - 1 : 0;
    int before = 0;
    for (int k = 0; k < n; ++k) {
        HtmlRun& word = words[static_cast<std::size_t>(k)];
        if (gaps > 0) {
            // Taking the share from k each time spreads the rounding and ends the last word at the
            // right edge: 50 spare over 3 gaps gives offsets 0, 16, 33 and 50. The long long keeps
            // the product from overflowing.
            word.x = x0 + before + static_cast<int>(static_cast<long long>(k) * spare / gaps);
        } else {
            word.x = x0 + before + k * SpaceWidth(run.font);
        }
        before += word.width;
        m_placed.push_back(std::move(word));
    }
    // Text without any word in it still has to be placed as one run.
    if (words.empty()) {
        run.x = x0;
        m_placed.push_back(std::move(run));
    }
}

} // namespace pelzo
