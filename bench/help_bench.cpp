// Laying out help pages of 1 MB (the most the viewer shows) with the
// program's fonts: the shipped guide repeated, and three hostile pages:
// lists and fonts nested ever deeper, a 200 KB word, tags never closed.
// Bytes per second is the layout's speed per MB of page.

#include "core/Scale.h"
#include "graphics/TFont.h"
#include "help/HtmlLayout.h"
#include "help/THtmlFontCache.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace pelzo {
namespace {

namespace fs = std::filesystem;

// One MiB, 1048576 bytes, the upper limit for the generated pages.
constexpr std::size_t kPageBytes = std::size_t{1} << 20;

// Adds whole copies only, so no tag is cut in half and the page may end short of the limit by less
// than one piece.
std::string Repeated(const std::string& piece) {
    std::string page;
    while (page.size() + piece.size() <= kPageBytes) {
        page += piece;
    }
    return page;
}

std::string Page(std::int64_t kind) {
    const fs::path program = PELZO_BENCH_PROGRAM_DIR;
    switch (kind) {
    case 0: {
        std::ifstream in(program / "en" / "help" / "pelzo.htm", std::ios::binary);
        std::stringstream guide;
        guide << in.rdbuf();
        return Repeated(guide.str());
    }
    case 1: {
        std::string page;
        // Each round adds fewer than 64 bytes, so stopping 64 short keeps the page within the
        // limit. Font sizes go from 6 to 65 and then repeat, while the lists keep nesting.
        for (int k = 0; page.size() < kPageBytes - 64; ++k) {
            page += "<ul><li><font size=" + std::to_string(6 + k % 60) + "><b>level " +
                    std::to_string(k) + "\n";
        }
        return page;
    }
    case 2:
        // One piece is 17 + 204800 + 5 = 204822 bytes, so five copies fit.
        return Repeated("<p align=justify>" + std::string(200 * 1024, 'w') + " end\n");
    default:
        return Repeated("<b><i><center><p align=justify>text that is never closed <font "
                        "face=arial color=#102030 size=12>and more <h2>head\n");
    }
}

const char* Label(std::int64_t kind) {
    static const char* const labels[] = {"guide", "nested", "200 KB word", "unclosed"};
    // The order must match the cases in Page; clamping keeps the index inside the array.
    return labels[std::clamp<std::int64_t>(kind, 0, 3)];
}

// The views point into page, which must outlive them unchanged. A last line without a line end is
// kept, because the search result is capped at the page size; a final line end adds no empty line.
std::vector<std::string_view> Lines(const std::string& page) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start < page.size()) {
        const std::size_t end = std::min(page.find('\n', start), page.size());
        lines.emplace_back(page.data() + start, end - start);
        start = end + 1;
    }
    return lines;
}

void BM_HelpPageLayout(benchmark::State& state) {
    const fs::path program = PELZO_BENCH_PROGRAM_DIR;
    // Faces are looked up as fonts\<face>.ttf from the program folder.
    ::setenv("PELZO_PROGRAM_DIR", program.c_str(), 1);
    // Opening the menu font also serves as the test that the program folder is there.
    auto font = TFont::OpenTrueType((program / "fonts" / "menu.ttf").string(), ScaleLen(16));
    if (!font) {
        state.SkipWithError("no program folder");
        return;
    }
    const std::string page = Page(state.range(0));
    const std::vector<std::string_view> lines = Lines(page);
    const HtmlLayoutArea area{ScaleLen(580) - 40, ScaleLen(10), ScaleLen(30)};
    std::size_t runs = 0;
    for (auto _ : state) {
        // A new cache for each pass, so the fonts a layout asks for are looked up afresh and that
        // cost is measured too.
        THtmlFontCache fonts(font.get(), nullptr);
        const HtmlPage laidOut = LayOutHtml(lines, fonts, area);
        runs = laidOut.runs.size();
        benchmark::DoNotOptimize(laidOut.runs.data());
    }
    // Uses the real page size, since the kinds fall short of the limit by different amounts.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(page.size()));
    state.counters["runs"] = static_cast<double>(runs);
    state.SetLabel(Label(state.range(0)));
}
BENCHMARK(BM_HelpPageLayout)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace pelzo
