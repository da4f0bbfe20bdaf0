// Opening a child's results in the results archive's viewer: the log read
// into memory, the text put newest game first, and the viewer laid out and
// drawn once, for a child with 100,000 and 1,000,000 records (games of six
// exercises, logged as the game logs them), in the program's menu font.
// "EveryLineMeasured" is how the viewer used to lay out a text: the export
// written to DATA/LAST.TXT and read back, every line measured and made a run.

#include "base/ByteWriter.h"
#include "base/FileAccess.h"
#include "base/TStringTable.h"
#include "core/Scale.h"
#include "graphics/TFont.h"
#include "graphics/TScreen.h"
#include "help/THTMLViewer.h"
#include "help/THtmlFontCache.h"
#include "users/ResultsExport.h"
#include "users/ResultsFormatter.h"
#include "users/TProfileSettings.h"

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>

namespace pelzo {
namespace {

namespace fs = std::filesystem;

// A data folder with one child, Anna (id 1), and her log of `records` records.
class BigLog final {
public:
    // Writes the registry first, then the log by hand, both in a fresh temporary folder. A failed
    // mkdtemp leaves m_folder empty, which Measure tests before it runs anything.
    explicit BigLog(std::int64_t records) {
        std::string name = (fs::temp_directory_path() / "pelzo-bench-XXXXXX").string();
        // mkdtemp overwrites the six X's in place, so it needs a writable buffer, and the name is
        // the real path only after this call.
        if (::mkdtemp(name.data()) == nullptr) {
            return;
        }
        m_folder = name;
        const auto registry = TDataFile::Open(sizeof(TProfileSettings), m_folder);
        // The default-made profile serves twice: its raw bytes are Anna's registry entry here and
        // the data of each game's record 3 below.
        const TProfileSettings profile;
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(&profile);
        if (!registry || !registry->Add("Anna", {bytes, sizeof profile}) || !registry->Save()) {
            return;
        }
        ByteWriter log;
        log.Bytes({reinterpret_cast<const std::uint8_t*>("DAT\x1a"), 4});
        // Each record is three 32-bit words (the child's id, the code, the data length) followed
        // by the data itself.
        const auto record = [&](std::uint32_t code, std::span<const std::uint8_t> data) {
            log.U32(1);
            log.U32(code);
            log.U32(static_cast<std::uint32_t>(data.size()));
            log.Bytes(data);
        };
        const auto number = [&](LogCode code, std::uint32_t value) {
            // The value fills only the lowest byte of a little-endian word, so it must stay below
            // 256; the loop below passes 6 at most.
            const std::uint8_t word[4] = {static_cast<std::uint8_t>(value), 0, 0, 0};
            record(static_cast<std::uint32_t>(code), word);
        };
        // A full game is 21 records: three opening ones and six exercises of three. The count is
        // tested only between groups of three, so the log can end just above what was asked:
        // 100,000 gives 4,762 full games, or 100,002 records, and 1,000,000 gives 1,000,002, the
        // last game having no exercise.
        for (std::int64_t written = 0, game = 0; written < records; ++game) {
            // Days run from 10 to 27 and months from 1 to 9, so the fixed zero suits each date:
            // game 20 gives 12/03/2026.
            const std::string date =
                std::to_string(10 + game % 18) + "/0" + std::to_string(1 + game % 9) + "/2026";
            const std::string time = std::to_string(10 + game % 12) + ":15:00";
            record(1, {reinterpret_cast<const std::uint8_t*>(date.c_str()), date.size() + 1});
            record(2, {reinterpret_cast<const std::uint8_t*>(time.c_str()), time.size() + 1});
            record(3, {bytes, sizeof profile});
            written += 3;
            for (int exercise = 0; exercise < 6 && written < records; ++exercise, written += 3) {
                number(LogCode::CarrierKind, static_cast<std::uint32_t>(exercise));
                number(LogCode::ObjectCount, 3 + static_cast<std::uint32_t>(game % 4));
                number(LogCode::Errors, static_cast<std::uint32_t>((game + exercise) % 4));
            }
        }
        // The temporary stream closes at the end of this statement, so the file is written out
        // before the constructor returns. Opening it creates the file but not DATA, which must
        // exist by now.
        std::ofstream(m_folder / "DATA" / "USERS.DAT", std::ios::binary)
            .write(reinterpret_cast<const char*>(log.Data().data()),
                   static_cast<std::streamsize>(log.Data().size()));
    }
    ~BigLog() {
        std::error_code ignored;
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        if (!m_folder.empty()) {
            fs::remove_all(m_folder, ignored);
        }
    }
    BigLog(const BigLog&) = delete;
    BigLog& operator=(const BigLog&) = delete;

    [[nodiscard]] const fs::path& Folder() const { return m_folder; }

    // One log of each size for the whole run.
    static const BigLog& Of(std::int64_t records) {
        // The map lives until the program exits, so the folders outlast the benchmarks, and a
        // returned reference stays valid when another size is added.
        static std::map<std::int64_t, std::unique_ptr<BigLog>> logs;
        auto& log = logs[records];
        if (!log) {
            log = std::make_unique<BigLog>(records);
        }
        return *log;
    }

private:
    fs::path m_folder;
};

// The screen, the program's menu font and its English texts.
class ViewerSetting final {
public:
    ViewerSetting() : m_screen(TScreen::Create()) {
        const fs::path program = PELZO_BENCH_PROGRAM_DIR;
        m_font = TFont::OpenTrueType((program / "fonts" / "menu.ttf").string(), ScaleLen(16));
        SetStringTable(TStringTable::FromFile((program / "en" / "pelzo.str").string()));
        // m_scope is made only when both screen and font exist, so Ready can test it for the two
        // of them; the text lookup there shows whether the string table loaded.
        if (m_screen && m_font) {
            m_screen->SetFont(m_font.get());
            m_scope = std::make_unique<ActiveScreenScope>(*m_screen);
        }
    }
    ~ViewerSetting() {
        // The scope was built on *m_screen, so it ends while the screen still exists.
        m_scope.reset();
        SetStringTable(nullptr);
    }
    ViewerSetting(const ViewerSetting&) = delete;
    ViewerSetting& operator=(const ViewerSetting&) = delete;

    [[nodiscard]] bool Ready() const { return m_scope != nullptr && GetText(12, 4)[0] != '\0'; }
    [[nodiscard]] TFont& Font() const { return *m_font; }

private:
    std::unique_ptr<TScreen> m_screen;
    std::unique_ptr<TFont> m_font;
    std::unique_ptr<ActiveScreenScope> m_scope;
};

// Runs `work(folder, setting)` as the measured step, with Anna's log of
// state.range(0) records in the data folder `folder`.
template <typename Work> void Measure(benchmark::State& state, Work&& work) {
    const BigLog& log = BigLog::Of(state.range(0));
    const ViewerSetting setting;
    if (!setting.Ready() || log.Folder().empty()) {
        state.SkipWithError("no program folder, font or data folder");
        return;
    }
    // Only this loop is timed; the log, the screen and the font are prepared before it.
    for (auto _ : state) {
        work(log.Folder(), setting);
    }
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    // Linux gives ru_maxrss in kilobytes. It is the peak of the whole process and never falls, so
    // a small run after a larger one still shows the larger peak; compare memory in separate
    // processes.
    state.counters["peak_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_ResultsView(benchmark::State& state) {
    Measure(state, [](const fs::path& folder, const ViewerSetting&) {
        const auto registry = TDataFile::Open(sizeof(TProfileSettings), folder);
        ResultsExport results = ExportResults(*registry, "Anna", {}, ResultsParts::Text);
        THTMLViewer viewer(ScaleLen(30), ScaleLen(50), ScaleLen(610), ScaleLen(390),
                           TTextLines::LastBlockFirst(std::move(results.text), results.gameStarts),
                           hvPlainText);
        viewer.Draw();
        benchmark::DoNotOptimize(viewer.Runs().data());
    });
}
BENCHMARK(BM_ResultsView)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

// The reading alone: the log into memory, formatted, the table of exercises.
void BM_ResultsRead(benchmark::State& state) {
    Measure(state, [](const fs::path& folder, const ViewerSetting&) {
        const auto registry = TDataFile::Open(sizeof(TProfileSettings), folder);
        const ResultsExport results = ExportResults(*registry, "Anna");
        benchmark::DoNotOptimize(results.text.data());
    });
}
BENCHMARK(BM_ResultsRead)->Arg(1000000)->Unit(benchmark::kMillisecond);

void BM_ResultsViewEveryLineMeasured(benchmark::State& state) {
    Measure(state, [](const fs::path& folder, const ViewerSetting& setting) {
        THtmlFontCache metrics(&setting.Font(), nullptr);
        const int available = ScaleLen(580) - 40;
        const auto registry = TDataFile::Open(sizeof(TProfileSettings), folder);
        static_cast<void>(registry->ExportUserLog("Anna", FormatResultRecord));
        const auto bytes = ReadWholeFile(registry->ExportPath().string());
        std::vector<HtmlRun> runs;
        std::size_t start = 0;
        // The view points into bytes, which must outlive the loop; each run copies its own line.
        const std::string_view text(reinterpret_cast<const char*>(bytes->data()), bytes->size());
        while (start < text.size()) {
            // On a last line without a newline, find returns npos and min turns it into the text's
            // size; start then passes the end and the loop stops. The text "ab", newline, "cd"
            // gives two runs, and a final newline adds no empty one.
            const std::size_t end = std::min(text.find('\n', start), text.size());
            HtmlRun run;
            run.text = std::string(text.substr(start, end - start));
            // The result is dropped: the call is here for the time it takes.
            static_cast<void>(FittingPrefix(metrics, 0, run.text, available));
            run.width = metrics.TextWidth(0, run.text);
            runs.push_back(std::move(run));
            start = end + 1;
        }
        benchmark::DoNotOptimize(runs.data());
    });
}
BENCHMARK(BM_ResultsViewEveryLineMeasured)
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace pelzo
