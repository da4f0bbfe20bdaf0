// Plain-text mode of the viewer (exported results): lines wrapped at blanks
// and after hyphens, words wider than the line cut anywhere, nothing lost.

#include "help/HtmlLayout.h"
#include "tests/help/FakeMetrics.h"
#include "tests/help/LayoutTestSupport.h"

#include <gtest/gtest.h>

namespace pelzo::test {
namespace {

// 10 characters to a line: 8-pixel characters in 80 pixels.
constexpr HtmlLayoutArea kArea{104, 12, 37};

std::vector<std::string> Wrapped(const std::vector<std::string_view>& lines,
                                 const HtmlLayoutArea& area = kArea) {
    FakeMetrics metrics;
    const HtmlPage page = LayOutPlainText(lines, metrics, area);
    std::vector<std::string> texts;
    int y = area.margin;
    for (const HtmlRun& run : page.runs) {
        EXPECT_EQ(run.y, y) << run.text;
        EXPECT_EQ(run.x, area.margin);
        EXPECT_EQ(run.font, 0);
        EXPECT_EQ(run.color, 0u);
        y += FakeMetrics::kDefaultSkip;
        texts.push_back(run.text);
    }
    EXPECT_EQ(page.textHeight, y + area.margin);
    return texts;
}

TEST(PlainLayout, LinesWrapAtBlanksAfterHyphensOrAnywhereInALongWord) {
    struct Case {
        std::vector<std::string_view> lines;
        std::vector<std::string> shown;
    };
    const Case cases[] = {
        {{"short", "", "fits in 10"}, {"short", "", "fits in 10"}},
        {{"one two three four"}, {"one two", "three four"}},
        {{"a well-known"}, {"a well-", "known"}},
        {{"well-known words"}, {"well-known", "words"}},
        {{"abcdefghijklmnopqrstuvwxyz"}, {"abcdefghij", "klmnopqrst", "uvwxyz"}},
        {{"a bcdefghijklmnop"}, {"a", "bcdefghijk", "lmnop"}},
        {{"ends with blank "}, {"ends with", "blank "}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines.front());
        EXPECT_EQ(Wrapped(c.lines), c.shown);
    }
}

TEST(PlainLayout, HostileTextsEndWithEveryCharacterKept) {
    const std::string huge(std::size_t{10} << 20, 'x');
    std::string manyLines;
    for (int k = 0; k < 100000; ++k) {
        manyLines += "line " + std::to_string(k) + "\n";
    }
    const auto lines = SourceLines(manyLines);
    struct Case {
        const char* name;
        std::vector<std::string_view> lines;
        HtmlLayoutArea area;
        std::size_t runs;
    };
    const Case cases[] = {
        {"a 10 MB line", {huge}, kArea, (huge.size() + 9) / 10},
        {"no room at all", {"abc de"}, HtmlLayoutArea{0, 12, 37}, 5},
        {"many lines", lines, kArea, lines.size()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeMetrics metrics;
        const HtmlPage page = LayOutPlainText(c.lines, metrics, c.area);
        EXPECT_EQ(page.runs.size(), c.runs);
        std::string shown;
        std::string source;
        for (const HtmlRun& run : page.runs) {
            shown += WithoutBlanks(run.text);
        }
        for (const std::string_view line : c.lines) {
            source += WithoutBlanks(line);
        }
        EXPECT_EQ(shown, source);
    }
}

} // namespace
} // namespace pelzo::test
