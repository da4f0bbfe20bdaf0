#include "help/HtmlLayout.h"

#include "help/THtmlLineBreaker.h"
#include "help/THtmlParser.h"

#include <algorithm>

namespace pelzo {

namespace {

// Cuts one line of a plain text into the runs it shows as.
void WrapPlainLine(std::string_view rest, THtmlMetrics& metrics, int font, int available,
                   HtmlPage& page, int lineSkip, int margin) {
    const auto add = [&](std::string_view text) {
        HtmlRun run;
        run.text = std::string(text);
        run.font = font;
        run.width = metrics.TextWidth(font, run.text);
        run.height = lineSkip;
        run.x = margin;
        run.y = page.textHeight;
        run.flags = rfLineEnd;
        page.textHeight += lineSkip;
        page.runs.push_back(std::move(run));
    };
    do {
        const std::size_t fitting = FittingPrefix(metrics, font, rest, available);
        if (fitting >= rest.size()) {
            add(rest);
            return;
        }
        // The longest prefix that fits and ends before a blank or after a
        // hyphen; else as many characters as fit, at least one.
        std::size_t keep = 0;
        std::size_t restStart = 0;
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
            keep = std::max<std::size_t>(fitting, 1);
            // A blank right at the cut is a break point all the same.
            restStart = keep < rest.size() && rest[keep] == ' ' ? keep + 1 : keep;
        }
        add(rest.substr(0, keep));
        rest.remove_prefix(restStart);
    } while (!rest.empty());
}

} // namespace

HtmlPage LayOutHtml(std::span<const std::string_view> lines, THtmlMetrics& metrics,
                    const HtmlLayoutArea& area) {
    THtmlParser parser(metrics, area.listIndent);
    for (const std::string_view line : lines) {
        parser.Feed(line);
    }
    HtmlPage page;
    page.background = parser.Background();
    int bottom = 0;
    page.runs = THtmlLineBreaker(metrics, area).Place(parser.Finish(), bottom);
    page.textHeight = bottom + area.margin;
    return page;
}

HtmlPage LayOutPlainText(std::span<const std::string_view> lines, THtmlMetrics& metrics,
                         const HtmlLayoutArea& area) {
    HtmlPage page;
    const int font = metrics.FontFor("", 0);
    const int lineSkip = metrics.LineSkip(font);
    const int available = area.innerWidth - 2 * area.margin;
    // textHeight holds the top of the next line while the lines are placed.
    page.textHeight = area.margin;
    for (const std::string_view line : lines) {
        WrapPlainLine(line, metrics, font, available, page, lineSkip, area.margin);
    }
    page.textHeight += area.margin;
    return page;
}

std::vector<std::string> PageLines(const std::vector<HtmlRun>& runs) {
    std::vector<std::string> lines;
    const HtmlRun* previous = nullptr;
    for (const HtmlRun& run : runs) {
        // The runs of one shown line stand on a common bottom line.
        const bool sameLine =
            previous != nullptr && previous->y + previous->height == run.y + run.height;
        if (!sameLine) {
            lines.emplace_back();
            if ((run.flags & rfListItem) != 0) {
                lines.back() += run.listNumber != 0 ? std::to_string(run.listNumber) + ". " : "- ";
            }
        } else if ((run.flags & rfGlued) == 0) {
            lines.back() += ' ';
        }
        lines.back() += run.text;
        previous = &run;
    }
    return lines;
}

} // namespace pelzo
