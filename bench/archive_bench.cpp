// Archive costs: reading the directory, and loading entries that are stored
// as they are or run-length packed.

#include "base/TArchiveWriter.h"
#include "base/TJoinFile.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

namespace pelzo {
namespace {

// Entries of each type, so the archive gets 128 in all, with the numbers 0 to 63 used once per
// type.
constexpr int kEntries = 64;
constexpr std::size_t kEntryBytes = 32 * 1024;
constexpr std::uint16_t kPackedType = 1;
constexpr std::uint16_t kStoredType = 2;

// A scratch archive in the temporary folder, removed at exit: half the
// entries picture-like (long runs, packed), half noise (stored).
class ScratchArchive final {
public:
    // On any failure m_path stays or becomes empty, which is how the benchmarks learn that there
    // is nothing to measure.
    ScratchArchive() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "pelzo-bench-XXXXXX").string();
        // mkdtemp replaces the X characters in the string itself, so the pattern must be writable
        // and holds the real folder name afterwards.
        if (mkdtemp(pattern.data()) == nullptr) {
            return;
        }
        m_folder = pattern;
        TArchiveWriter writer;
        // The fixed seed gives the same noise on every run, which keeps results comparable.
        std::mt19937 random(7);
        for (int i = 0; i < kEntries; ++i) {
            std::vector<std::uint8_t> runs(kEntryBytes);
            for (std::size_t j = 0; j < runs.size(); ++j) {
                // Runs of 97 equal bytes with the values 0 to 4: bytes 0 to 96 are 0, byte 97
                // starts the ones, and byte 485 starts again at 0.
                runs[j] = static_cast<std::uint8_t>((j / 97) % 5);
            }
            writer.Add(kPackedType, static_cast<std::uint16_t>(i), "pic" + std::to_string(i),
                       std::move(runs));
        }
        for (int i = 0; i < kEntries; ++i) {
            std::vector<std::uint8_t> noise(kEntryBytes);
            for (auto& b : noise) {
                b = static_cast<std::uint8_t>(random());
            }
            writer.Add(kStoredType, static_cast<std::uint16_t>(i), "wav" + std::to_string(i),
                       std::move(noise));
        }
        m_path = m_folder / "bench.bin";
        if (!writer.WriteFile(m_path)) {
            m_path.clear();
        }
    }
    ~ScratchArchive() {
        // With an error code, remove_all reports a failed removal without throwing out of the
        // destructor.
        std::error_code ignored;
        if (!m_folder.empty()) {
            std::filesystem::remove_all(m_folder, ignored);
        }
    }
    ScratchArchive(const ScratchArchive&) = delete;
    ScratchArchive& operator=(const ScratchArchive&) = delete;

    [[nodiscard]] const std::filesystem::path& Path() const { return m_path; }

private:
    std::filesystem::path m_folder;
    std::filesystem::path m_path;
};

// Built on the first call and shared by the benchmarks, so the writing is done once; its
// destruction at exit removes the folder.
ScratchArchive& Archive() {
    static ScratchArchive archive;
    return archive;
}

void BM_ArchiveOpen(benchmark::State& state) {
    // This first call also builds the archive, before the timed loop starts.
    if (Archive().Path().empty()) {
        state.SkipWithError("scratch archive not written");
        return;
    }
    for (auto _ : state) {
        // The loaded file is destroyed at the end of each pass, so closing it is part of the
        // measured time.
        auto file = TJoinFile::Load(Archive().Path().string());
        benchmark::DoNotOptimize(file.get());
    }
}
BENCHMARK(BM_ArchiveOpen);

void BM_ArchiveReadEntries(benchmark::State& state) {
    auto file = Archive().Path().empty() ? nullptr : TJoinFile::Load(Archive().Path().string());
    if (!file) {
        state.SkipWithError("scratch archive not readable");
        return;
    }
    const int type = static_cast<int>(state.range(0));
    for (auto _ : state) {
        for (int n = 0; n < kEntries; ++n) {
            const std::uint8_t* data = file->GetData(type, n);
            if (data == nullptr) {
                state.SkipWithError("entry not loaded");
                return;
            }
            benchmark::DoNotOptimize(data);
            // Each entry is handed back before the next one is requested, so the loop holds one at
            // a time.
            file->ReleaseData(data);
        }
    }
    // Counts unpacked bytes for both types, 64 * 32768 = 2 MiB per pass, so the packed and stored
    // rates can be compared directly.
    state.SetBytesProcessed(state.iterations() * kEntries * static_cast<std::int64_t>(kEntryBytes));
    state.SetLabel(type == kPackedType ? "packed" : "stored");
}
BENCHMARK(BM_ArchiveReadEntries)->Arg(kPackedType)->Arg(kStoredType);

} // namespace
} // namespace pelzo
