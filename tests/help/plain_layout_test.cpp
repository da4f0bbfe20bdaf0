// Plain-text mode of the viewer (exported results): lines wrapped at blanks
// and after hyphens, words wider than the line cut anywhere, nothing lost.

#include "help/HtmlLayout.h"
#include "help/TPlainTextLayout.h"
#include "help/TTextLines.h"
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

// Counts the texts measured: lines that surely fit are never measured, and
// a long line that comes again is measured only once.
class CountingMetrics final : public THtmlMetrics {
public:
    int FontFor(std::string_view face, int size) override { return m_fake.FontFor(face, size); }
    int TextWidth(int font, std::string_view text) override {
        if (text.size() > 1) {
            ++measured;
        }
        return m_fake.TextWidth(font, text);
    }
    int LineSkip(int font) override { return m_fake.LineSkip(font); }
    std::uint32_t RgbToPixel(std::uint8_t r, std::uint8_t g, std::uint8_t b) const override {
        return m_fake.RgbToPixel(r, g, b);
    }
    int measured = 0;

private:
    FakeMetrics m_fake;
};

// A window of the text gets exactly the runs the whole layout has there,
// while only the rows of lines outside it are known.
TEST(PlainLayout, AWindowHoldsTheRunsOfTheWholeLayoutThere) {
    std::string text;
    for (int k = 0; k < 200; ++k) {
        text += k % 7 == 0 ? "a line long enough to wrap twice " + std::to_string(k) + "\n"
                           : "game " + std::to_string(k) + "\n";
    }
    const TTextLines lines(text);
    FakeMetrics metrics;
    const TPlainTextLayout layout(lines, metrics, kArea);
    const std::vector<HtmlRun> all = layout.RunsBetween(0, layout.TextHeight());
    ASSERT_EQ(static_cast<int>(all.size()), (layout.TextHeight() - 2 * kArea.margin) / 20);
    EXPECT_EQ(layout.ShownLines().size(), all.size());
    const int windows[][2] = {{0, 99}, {12, 31}, {500, 777}, {1000, 1000}, {1234, 99999}};
    for (const auto& window : windows) {
        SCOPED_TRACE(::testing::Message() << window[0] << ".." << window[1]);
        std::vector<std::string> expected;
        for (const HtmlRun& run : all) {
            if (run.y + run.height > window[0] && run.y <= window[1]) {
                expected.push_back(run.text + "@" + std::to_string(run.y));
            }
        }
        std::vector<std::string> shown;
        for (const HtmlRun& run : layout.RunsBetween(window[0], window[1])) {
            shown.push_back(run.text + "@" + std::to_string(run.y));
        }
        EXPECT_EQ(shown, expected);
    }
}

TEST(PlainLayout, AMillionLinesAreCountedWithoutMeasuringEachOne) {
    std::string text;
    for (int k = 0; k < 1000000; ++k) {
        text += k % 2 == 0 ? "short\n" : "the same long line again\n";
    }
    const TTextLines lines(std::move(text));
    CountingMetrics metrics;
    const TPlainTextLayout layout(lines, metrics, kArea);
    EXPECT_EQ(layout.TextHeight(), 2 * kArea.margin + 20 * (500000 + 3 * 500000));
    EXPECT_LT(metrics.measured, 50);
    EXPECT_EQ(layout.RunsBetween(0, 59).size(), 3u);
}

// A text's shown lines, whole or block by block with the last block first
// (a child's newest game on top).
TEST(TextLines, LinesInTextOrderAndLastBlockFirst) {
    struct Case {
        std::string text;
        std::vector<std::size_t> blocks; // empty: the lines in text order
        std::string shown;
        std::size_t count;
    };
    const std::vector<Case> cases = {
        {"", {}, "", 0},
        {"a\nb\n", {}, "a\nb\n", 2},
        {"a\r\nb", {}, "a\nb\n", 2},
        {"\n\nc\n", {}, "\n\nc\n", 3},
        {"g1\nx\ng2\ny\ng3\n", {0, 5, 10}, "g3\ng2\ny\ng1\nx\n", 5},
        // Lines before the first block stay at the end; a block starting
        // inside a line starts with the next line.
        {"head\ng1\ng2 - g3\nz\n", {5, 8, 13}, "z\ng2 - g3\ng1\nhead\n", 4},
        {"g1\ng2", {0, 3, 99}, "g2\ng1\n", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.text));
        const TTextLines lines =
            c.blocks.empty() ? TTextLines(c.text) : TTextLines::LastBlockFirst(c.text, c.blocks);
        EXPECT_EQ(lines.ShownText(), c.shown);
        EXPECT_EQ(lines.Count(), c.count);
    }
}

} // namespace
} // namespace pelzo::test
