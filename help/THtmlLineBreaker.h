#pragma once

// The second half of the page layout: collects runs into lines that fit the
// text area, cuts the run that overflows a line, and gives every run its
// position. Each line places at least one run and every cut leaves at least
// one character before it, so the layout always ends.

#include "help/HtmlLayout.h"

#include <optional>
#include <unordered_map>
#include <vector>

namespace pelzo {

class THtmlLineBreaker final {
public:
    THtmlLineBreaker(THtmlMetrics& metrics, const HtmlLayoutArea& area);

    // The placed runs (a justified line becomes one run per word); `bottom`
    // receives the bottom of the last line.
    [[nodiscard]] std::vector<HtmlRun> Place(std::vector<HtmlRun> runs, int& bottom);

private:
    struct Line {
        std::vector<HtmlRun> runs;
        int width = 0;
        int height = 0;
        int available = 0;
    };

    [[nodiscard]] int SpaceWidth(int font);
    [[nodiscard]] int Available(int indent) const;
    void Measure(Line& line);
    // Makes an overlong line fit, leaving what does not fit in m_carry.
    void Fit(Line& line);
    // Cuts the line's last run after `keep` characters; the next line starts
    // at `restStart`.
    void Cut(Line& line, std::size_t keep, std::size_t restStart, bool restGlued);
    void Position(Line& line, bool firstLine, bool lastLine);
    void Justify(Line& line, int x0);

    THtmlMetrics& m_metrics;
    HtmlLayoutArea m_area;
    int m_maxIndent;
    std::optional<HtmlRun> m_carry;
    std::vector<HtmlRun> m_placed;
    std::unordered_map<int, int> m_spaceWidths;
    int m_y = 0;
};

} // namespace pelzo
