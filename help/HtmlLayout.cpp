/*
 * Turns the lines of a help page or a plain text into positioned runs, and runs back into lines of
 * text. HTML goes through the parser, whose finished runs the line breaker then places; plain text
 * is joined and handed to its own layout. PageLines works from the placed positions alone.
 */
#include "help/HtmlLayout.h"

#include "help/THtmlLineBreaker.h"
#include "help/THtmlParser.h"
#include "help/TPlainTextLayout.h"

#include <algorithm>

namespace pelzo {

HtmlPage LayOutHtml(std::span<const std::string_view> lines, THtmlMetrics& metrics,
                    const HtmlLayoutArea& area) {
    THtmlParser parser(metrics, area.listIndent);
    for (const std::string_view line : lines) {
        parser.Feed(line);
    }
    HtmlPage page;
    page.background = parser.Background();
    int bottom = 0;
    // Place reports the bottom of the text through its second argument, so the height can be
    // worked out only afterwards.
    page.runs = THtmlLineBreaker(metrics, area).Place(parser.Finish(), bottom);
    page.textHeight = bottom + area.margin;
    return page;
}

HtmlPage LayOutPlainText(std::span<const std::string_view> lines, THtmlMetrics& metrics,
                         const HtmlLayoutArea& area) {
    std::string text;
    for (const std::string_view line : lines) {
        text += line;
        text += '\n';
    }
    const TTextLines shown(std::move(text));
    const TPlainTextLayout layout(shown, metrics, area);
    HtmlPage page;
    page.runs = layout.RunsBetween(0, layout.TextHeight());
    page.textHeight = layout.TextHeight();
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
