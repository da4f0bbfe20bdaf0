// The help-page layout on its own, measured by fake metrics: the shipped
// pages, what each tag does, and pages made to break it.

#include "help/HtmlLayout.h"
#include "help/THtmlParser.h"
#include "tests/help/FakeMetrics.h"
#include "tests/help/LayoutTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>

namespace pelzo::test {
namespace {

namespace fs = std::filesystem;

// Width, margin and list indent in pixels. The text runs from x 12 to x 388, which is 376 pixels
// or 47 of the fake 8-pixel characters; many numbers expected below rest on this.
constexpr HtmlLayoutArea kArea{400, 12, 37};
constexpr int kRight = 400 - 12; // where the text of a full line ends

// The metrics come from the caller, who can look afterwards at the faces and sizes the layout
// asked for.
HtmlPage Lay(std::string_view page, FakeMetrics& metrics, const HtmlLayoutArea& area = kArea) {
    const auto lines = SourceLines(page);
    return LayOutHtml(lines, metrics, area);
}

HtmlPage Lay(std::string_view page, const HtmlLayoutArea& area = kArea) {
    FakeMetrics metrics;
    return Lay(page, metrics, area);
}

// Matches the whole text of a run, so a word that shares its run with others is not found. The
// pointer leads into page.runs: the page must outlive it and its runs must not change.
const HtmlRun* Find(const HtmlPage& page, std::string_view text) {
    for (const HtmlRun& run : page.runs) {
        if (run.text == text) {
            return &run;
        }
    }
    return nullptr;
}

// Runs of different heights are compared by their bottoms, so distances between lines are measured
// here and not from y.
int Bottom(const HtmlRun& run) {
    return run.y + run.height;
}

// Binary mode keeps the line ends as they are in the file. A file that cannot be opened gives an
// empty string, not an error.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// What every laid-out page must be, whatever its source: the text whole and
// in order, lines top to bottom each holding something, the height past
// the last line.
void ExpectSound(const HtmlPage& page, std::string_view source, const HtmlLayoutArea& area) {
    EXPECT_EQ(ShownText(page), VisibleText(source));
    int lastBottom = 0;
    for (const HtmlRun& run : page.runs) {
        // Neighbours on one line may share a bottom, but a later run must not end higher than an
        // earlier one.
        EXPECT_GE(Bottom(run), lastBottom) << "\"" << run.text.substr(0, 40) << "\"";
        lastBottom = std::max(lastBottom, Bottom(run));
        EXPECT_GE(run.x, 0);
        EXPECT_GE(run.indent, 0);
    }
    // A page without runs is two margins high, 12 + 12 = 24 in kArea; otherwise the bottom margin
    // follows the last line.
    EXPECT_EQ(page.textHeight, (page.runs.empty() ? area.margin : lastBottom) + area.margin);
}

TEST(HtmlLayout, ShippedHelpPagesInBothLanguagesAreLaidOutWhole) {
    int pages = 0;
    for (const char* language : {"it", "en"}) {
        for (const auto& entry :
             fs::directory_iterator(fs::path(PELZO_SOURCE_DIR) / "data" / "help" / language)) {
            if (entry.path().extension() != ".htm") {
                continue;
            }
            // Counted so that a folder without pages cannot pass unnoticed: the checks in the loop
            // would then simply not run. Three pages in each of two languages make the six
            // expected at the end.
            ++pages;
            const std::string source = ReadFile(entry.path());
            for (const int width : {200, 400, 760}) {
                SCOPED_TRACE(entry.path().string() + " at width " + std::to_string(width));
                const HtmlLayoutArea area{width, 12, 37};
                FakeMetrics metrics;
                const HtmlPage page = Lay(source, metrics, area);
                ExpectSound(page, source, area);
                EXPECT_TRUE(page.background.has_value());
                // The pages have no word longer than the narrowest line.
                for (const HtmlRun& run : page.runs) {
                    EXPECT_GE(run.x, area.margin) << run.text;
                    EXPECT_LE(run.x + run.width, width - area.margin) << run.text;
                }
                // Counts the literal lower-case "<li>" in the source and expects as many runs
                // flagged as list items. An item that wraps over several lines must therefore
                // carry the flag on one run only, and a page that wrote the tag with attributes
                // would upset the count.
                std::size_t items = 0;
                for (std::size_t at = source.find("<li>"); at != std::string::npos;
                     at = source.find("<li>", at + 1)) {
                    ++items;
                }
                EXPECT_EQ(std::count_if(page.runs.begin(), page.runs.end(),
                                        [](const HtmlRun& r) { return r.flags & rfListItem; }),
                          static_cast<long>(items));
            }
        }
    }
    EXPECT_EQ(pages, 6);
}

TEST(HtmlLayout, CentreAndParagraphAlignmentsAreRestoredWhenClosed) {
    const HtmlPage page =
        Lay("<p>left</p>\n<center>middle\n<p align=right>right</p>\nagain</center>\nafter");
    ASSERT_EQ(page.runs.size(), 5u);
    EXPECT_EQ(Find(page, "left")->x, 12);
    // A centred word has equal space on both sides: "middle" is 48 pixels wide and starts at (400
    // - 48) / 2 = 176. The inner </p> must bring back the centring around it, so "again" starts at
    // 180 and not at the left margin.
    EXPECT_EQ(Find(page, "middle")->x, (400 - 6 * 8) / 2);
    EXPECT_EQ(Find(page, "right")->x, kRight - 5 * 8);
    EXPECT_EQ(Find(page, "again")->x, (400 - 5 * 8) / 2);
    EXPECT_EQ(Find(page, "after")->x, 12);
}

TEST(HtmlLayout, ColoursAreReadAsSixHexDigitsAndKeptOffTheColourNumbers) {
    struct Case {
        std::string tag;
        // No value means that the page sets no background, which is different from black, whose
        // pixel value is 0.
        std::optional<std::uint32_t> pixel;
    };
    // Pixels hold five bits of red, six of green and five of blue. Pure blue would be 0x1F, which
    // is 31; green 4 adds the lowest green bit, 0x20, and gives 0x3F, while red 4 is too small to
    // show.
    const Case cases[] = {
        {"bgcolor=#ff0000", 0xF800},
        // Pixel value 31 would be read as colour number 31: red and green become 4.
        {"bgcolor=#0000ff", 0x3F},
        {"bgcolor=\"00FF00\"", 0x07E0},
        {"bgcolor=#000000", 0},
        {"bgcolor=#12345", std::nullopt},
        {"bgcolor=#zz0000", std::nullopt},
        {"color=#ff0000", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        EXPECT_EQ(Lay("<body " + c.tag + ">text").background, c.pixel);
        // The same colour is tried on a font tag by dropping "bg" from the attribute. The last
        // case has no such prefix and gets the meaningless attribute x. A run has no way to say
        // "no colour", so a malformed value is expected as 0 here.
        const HtmlPage font =
            Lay("<font " + (c.tag.substr(0, 2) == "bg" ? c.tag.substr(2) : "x") + ">text</font>");
        ASSERT_EQ(font.runs.size(), 1u);
        EXPECT_EQ(font.runs[0].color, c.tag.substr(0, 2) == "bg" ? c.pixel.value_or(0) : 0u);
    }
}

TEST(HtmlLayout, JustifiedLinesEndAtTheMarginAndTheLastStaysLeft) {
    std::string words;
    for (int k = 0; k < 40; ++k) {
        // Word lengths go round from 2 to 8 characters, so lines seldom fill exactly and leave
        // space to share out. The 195 letters and 39 blanks between them need at least five lines
        // of 47.
        words += std::string(static_cast<std::size_t>(2 + k % 7), static_cast<char>('a' + k % 26));
        words += ' ';
    }
    const std::string source = "<p align=justify>" + words + "</p>";
    const HtmlPage page = Lay(source);
    ExpectSound(page, source, kArea);
    const auto lines = ShownLines(page);
    ASSERT_GE(lines.size(), 3u);
    for (std::size_t l = 0; l < lines.size(); ++l) {
        const auto& line = lines[l];
        EXPECT_EQ(line.front()->x, 12) << "line " << l;
        // On a full line the spare pixels go between the words, so only its two ends are fixed.
        // The last line keeps plain gaps of one 8-pixel blank.
        if (l + 1 < lines.size()) {
            EXPECT_EQ(line.back()->x + line.back()->width, kRight) << "line " << l;
        } else {
            for (std::size_t k = 1; k < line.size(); ++k) {
                EXPECT_EQ(line[k]->x, line[k - 1]->x + line[k - 1]->width + 8);
            }
        }
    }
}

TEST(HtmlLayout, ListItemsAreNumberedWhenClosedAndBulletedInUnorderedLists) {
    struct Case {
        std::string source;
        // The number expected on each item in page order, 0 standing for a bullet. It is </li>
        // that moves the count on, so items left open all show 1. A list inside another must not
        // disturb the outer count: a is 1, the nested b is 0 and c goes on with 2.
        std::vector<int> numbers;
    };
    const Case cases[] = {
        {"<ol><li>a</li><li>b</li><li>c</li></ol>", {1, 2, 3}},
        {"<ol><li>a<li>b<li>c</ol>", {1, 1, 1}},
        {"<ul><li>a</li><li>b</li></ul>", {0, 0}},
        {"<ol><li>a</li><ul><li>b</li></ul><li>c</li></ol>", {1, 0, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        const HtmlPage page = Lay(c.source);
        std::vector<int> numbers;
        for (const HtmlRun& run : page.runs) {
            EXPECT_NE(run.flags & rfListItem, 0u) << run.text;
            // The item text starts at least one indent of 37 pixels inside the margin of 12.
            EXPECT_GE(run.x, 12 + 37);
            numbers.push_back(run.listNumber);
        }
        EXPECT_EQ(numbers, c.numbers);
    }
}

TEST(HtmlLayout, LineEndsComeFromBreaksAndFromSourceLinesEndingWithATag) {
    struct Case {
        std::string source;
        std::string first, second;
        int linesBetween; // shown lines from the first run's bottom to the second's
    };
    const Case cases[] = {
        {"one<br><br>two", "one", "two", 2},
        {"one<br>two", "one", "two", 1},
        {"<p>one <b>two</b>\nthree</p>", "two", "three", 1},
        {"<p>one <b>two</b> three</p>", "two", "three", 0},
        {"<p>one\ntwo</p>", "one", "two", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        const HtmlPage page = Lay(c.source);
        // When the layout joins "one two" into a single run, neither word is found alone. That is
        // accepted only where no line end is expected; in the other cases a missing run fails the
        // test.
        const HtmlRun* first = Find(page, c.first);
        const HtmlRun* second = Find(page, c.second);
        if (c.linesBetween == 0 && (first == nullptr || second == nullptr)) {
            // Both words in one run: one line.
            EXPECT_EQ(ShownLines(page).size(), 1u);
            continue;
        }
        ASSERT_NE(first, nullptr);
        ASSERT_NE(second, nullptr);
        EXPECT_EQ(Bottom(*second) - Bottom(*first), c.linesBetween * FakeMetrics::kDefaultSkip);
    }
}

TEST(HtmlLayout, PreformattedLinesKeepTheirBlanksAndLineEnds) {
    // The source lines holding just <pre> and </pre> must add no line of their own, which leaves
    // four: three inside the block and "after".
    const HtmlPage page = Lay("<pre>\na   b\n\n  c <b>d</b>\n</pre>\nafter");
    const auto lines = ShownLines(page);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].front()->text, "a   b");
    // A blank line is still a run, with empty text, so front() has something to return and the
    // line keeps its height.
    EXPECT_EQ(lines[1].front()->text, "");
    ASSERT_EQ(lines[2].size(), 2u);
    EXPECT_EQ(lines[2][0]->text, "  c ");
    // The blank before <b> counts in the width: "  c " is four characters, so d starts 32 pixels
    // further on.
    EXPECT_EQ(lines[2][1]->x, lines[2][0]->x + 4 * 8);
    EXPECT_EQ(lines[3].front()->text, "after");
}

TEST(HtmlLayout, RunsWithoutABlankBetweenThemInTheSourceStayTogether) {
    const HtmlPage page = Lay("<b>Heli</b>copter: <i>x</i>.");
    const HtmlRun* heli = Find(page, "Heli");
    const HtmlRun* rest = Find(page, "copter:");
    const HtmlRun* x = Find(page, "x");
    const HtmlRun* dot = Find(page, ".");
    // Checked together before any of them is used, since Find may return null.
    ASSERT_TRUE(heli && rest && x && dot);
    // A change of style alone adds no space: "copter:" starts where "Heli" ends, and the full stop
    // where x ends. Only the blank written before <i> moves the next run 8 pixels on.
    EXPECT_EQ(rest->x, heli->x + heli->width);
    EXPECT_EQ(x->x, rest->x + rest->width + 8);
    EXPECT_EQ(dot->x, x->x + x->width);
    EXPECT_EQ(PageLines(page.runs), std::vector<std::string>{"Helicopter: x."});
}

TEST(HtmlLayout, HeadingsAndStylesAskForTheirFaceAndSize) {
    FakeMetrics metrics;
    const HtmlPage page =
        Lay("<h1>Title</h1>\n<p>t <b>b</b> <i>i</i> <b><i>bi</i></b> <font face=Verdana "
            "size=12>v</font></p>",
            metrics);
    // Bold and italic are asked for by a suffix on the face name: bd, i, or bi for both. The two
    // plain arial entries differ in size, 24 for the heading and 16 for the paragraph.
    EXPECT_EQ(metrics.faces, (std::vector<std::string>{"arial", "arial", "arialbd", "ariali",
                                                       "arialbi", "verdana"}));
    EXPECT_EQ(metrics.sizes, (std::vector<int>{24, 16, 16, 16, 16, 12}));
    // Half a line after the heading, none before it on the first line.
    const HtmlRun* title = Find(page, "Title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->y, 12);
    // The margin of 12, the heading's line of 28, half of that again as space, and the paragraph's
    // own line of 20 put the bottom at 74.
    EXPECT_EQ(Bottom(*Find(page, "t")), 12 + 28 + 14 + 20);
}

// Pages made to break the viewer: each is laid out to its end with its
// whole text, whatever it holds.
TEST(HtmlLayout, HostilePagesAreLaidOutWholeAndEnd) {
    std::string tenMegabytes;
    // Each paragraph is 128 bytes, so 81,920 of them are made. Its 99 visible characters take at
    // least three lines of 47, which puts the page far above the 100,000 lines its check asks for.
    while (tenMegabytes.size() < (std::size_t{10} << 20)) {
        tenMegabytes += "<p align=justify>Lorem <b>ipsum</b> dolor sit amet, consectetur "
                        "adipiscing elit, sed do eiusmod tempor incididunt ut labore</p>\n";
    }
    std::string nested;
    // Every level is closed again further down, so that "after" can show the indent going back to
    // nothing.
    for (int k = 0; k < 1000; ++k) {
        nested += "<ul><li>level" + std::to_string(k) + "\n";
    }
    for (int k = 0; k < 1000; ++k) {
        nested += "</ul>";
    }
    nested += "\n<p>after</p>";
    std::string deeper;
    // None of these tags is closed, so lists and font styles pile up until the end of the page.
    for (int k = 0; k < 6000; ++k) {
        deeper += "<ol><li><font size=30>x";
    }
    deeper += "<p>end";

    struct Case {
        std::string name;
        std::string source;
        HtmlLayoutArea area = kArea;
        // Extra checks for one case; nullptr where the general ones in the loop are enough.
        std::function<void(const HtmlPage&, const FakeMetrics&)> check;
    };
    const std::vector<Case> cases = {
        {"unclosed tags",
         "<b><i><font face=x size=30><center><ul><li>text and more\n<p align=justify>" +
             std::string(300, 'w') + " words words\n<h1>heading\n<pre>pre line\n<b unclosed tag",
         kArea, nullptr},
        {"a 100 KB word", "<p>" + std::string(100000, 'w') + "</p>", kArea,
         [](const HtmlPage& page, const FakeMetrics&) {
             // Cut between characters to fill every line, 47 to a line,
             // also where one buffer's worth of it meets the next.
             const auto lines = PageLines(page.runs);
             // Rounded up: 100,000 characters make 2,127 full lines and a last one of 31, so 2,128
             // in all. The loop below leaves that short last line out.
             ASSERT_EQ(lines.size(), (100000u + 46) / 47);
             for (std::size_t k = 0; k + 1 < lines.size(); ++k) {
                 EXPECT_EQ(lines[k], std::string(47, 'w')) << "line " << k;
             }
             for (const HtmlRun& run : page.runs) {
                 EXPECT_LE(run.x + run.width, kRight);
             }
         }},
        {"a 10 MB page", tenMegabytes, kArea,
         [](const HtmlPage& page, const FakeMetrics&) {
             EXPECT_GT(page.textHeight, 100000 * FakeMetrics::kDefaultSkip);
         }},
        {"lists nested 1000 deep", nested, kArea,
         [](const HtmlPage& page, const FakeMetrics&) {
             // The indent stops growing at half the text width, 188 pixels. Five levels of 37 come
             // to 185, so the sixth already meets the limit, and level999 starts at 200 with room
             // left for its text.
             const int maxIndent = (400 - 24) / 2;
             for (const HtmlRun& run : page.runs) {
                 EXPECT_LE(run.x, 12 + maxIndent) << run.text;
                 EXPECT_LE(run.x + run.width, kRight) << run.text;
             }
             EXPECT_EQ(Find(page, "level999")->x, 12 + maxIndent);
             EXPECT_EQ(Find(page, "after")->x, 12);
         }},
        {"styles nested deeper than the style stack", deeper, kArea, nullptr},
        {"a face name with a path and one too long",
         "<font face=../../../etc/passwd>x</font><font face=\"" + std::string(300, 'f') +
             "\">y</font><b><font face=" + std::string(300, 'g') + ">z</font></b>",
         kArea,
         [](const HtmlPage&, const FakeMetrics& metrics) {
             // The size is asserted first because the entries are then read by index.
             ASSERT_EQ(metrics.faces.size(), 3u);
             // Passed on as a name for the fonts folder to refuse; never overlong.
             EXPECT_EQ(metrics.faces[0], "../../../etc/passwd");
             // The limit covers the suffix too: a bold face is cut two characters earlier, so that
             // "bd" still fits and is not itself lost.
             EXPECT_EQ(metrics.faces[1], std::string(THtmlParser::kFaceChars, 'f'));
             EXPECT_EQ(metrics.faces[2], std::string(THtmlParser::kFaceChars - 2, 'g') + "bd");
         }},
        {"a tag longer than its buffer",
         "<font " + std::string(5000, 'x') + " color=#ff0000 size=40>z</font>", kArea,
         [](const HtmlPage& page, const FakeMetrics&) {
             ASSERT_EQ(page.runs.size(), 1u);
             EXPECT_EQ(page.runs[0].color, 0u) << "the attributes past the buffer are cut";
         }},
        {"sizes out of range", "<font size=99999999999>a</font><font size=0>b</font>", kArea,
         [](const HtmlPage&, const FakeMetrics& metrics) {
             // The first size does not even fit in 32 bits, yet it must end at the upper limit and
             // not wrap round to some other number; 0 is raised to the lower one.
             EXPECT_EQ(metrics.sizes,
                       (std::vector<int>{THtmlParser::kMaxSize, THtmlParser::kMinSize}));
         }},
        {"only tags", "<p></p><b></b><ul></ul></p></p></font></center>", kArea,
         [](const HtmlPage& page, const FakeMetrics&) { EXPECT_TRUE(page.runs.empty()); }},
        {"a text area narrower than its margins", "<ul><li>words that cannot fit</ul>",
         HtmlLayoutArea{10, 12, 37},
         [](const HtmlPage& page, const FakeMetrics&) {
             // One character a line, nothing lost.
             for (const HtmlRun& run : page.runs) {
                 // The margins take 24 pixels of a width of 10, so nothing fits. The layout must
                 // still place one character each time, or it would never reach the end of the
                 // text.
                 EXPECT_EQ(run.text.size(), 1u) << run.text;
             }
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeMetrics metrics;
        const HtmlPage page = Lay(c.source, metrics, c.area);
        // Applies to all the cases, also those without a check of their own: whatever the tags do,
        // the visible text must come out whole and in order.
        ExpectSound(page, c.source, c.area);
        for (const auto& line : ShownLines(page)) {
            std::size_t chars = 0;
            for (const HtmlRun* run : line) {
                chars += run->text.size();
            }
            // Only a line break makes an empty line.
            EXPECT_TRUE(chars > 0 || (line.size() == 1 && (line[0]->flags & rfLineEnd) != 0));
        }
        // An ASSERT that fails inside a check leaves only that lambda, so the remaining cases
        // still run.
        if (c.check) {
            c.check(page, metrics);
        }
    }
}

} // namespace
} // namespace pelzo::test
