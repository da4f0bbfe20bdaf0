// A help page laid out as the help viewer lays it out (and as plain text,
// the results archive's way), with font metrics that need no screen.

#include "fuzz/support/FuzzSupport.h"
#include "help/HtmlLayout.h"
#include "tests/help/FakeMetrics.h"

using namespace pelzo;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::string_view> lines = fuzz::SplitLines(fuzz::AsText(data, size));
    const HtmlLayoutArea area{400, 10, 30};

    test::FakeMetrics metrics;
    const HtmlPage page = LayOutHtml(lines, metrics, area);
    PELZO_FUZZ_CHECK(page.textHeight >= 0);
    std::size_t characters = 0;
    for (const HtmlRun& run : page.runs) {
        PELZO_FUZZ_CHECK(run.y >= 0 && run.y <= page.textHeight);
        characters += run.text.size();
    }
    // Nothing of the page is invented: at most its own characters, a blank
    // between runs and the entities' replacements.
    PELZO_FUZZ_CHECK(characters <= 2 * size + page.runs.size());
    (void)PageLines(page.runs);

    test::FakeMetrics plainMetrics;
    const HtmlPage plain = LayOutPlainText(lines, plainMetrics, area);
    for (const HtmlRun& run : plain.runs) {
        PELZO_FUZZ_CHECK(!run.text.empty() || (run.flags & rfLineEnd) != 0);
    }
    (void)PageLines(plain.runs);
    return 0;
}
