#pragma once

// What every harness needs around the reader it feeds: a scratch folder that
// is the user and data folder of the process (so stored paths and the data
// folder resolve there and nothing outside it is touched) and the input
// written there as a file.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include <unistd.h>

namespace pelzo::fuzz {

class ScratchFolder final {
public:
    // In memory (/dev/shm) when the system has it: the readers are fed
    // thousands of files a second.
    ScratchFolder() {
        std::error_code error;
        const std::filesystem::path base = std::filesystem::is_directory("/dev/shm", error)
                                               ? std::filesystem::path("/dev/shm")
                                               : std::filesystem::temp_directory_path();
        std::string pattern = (base / "pelzo-fuzz-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            std::perror("pelzo fuzz: no scratch folder");
            std::abort();
        }
        m_path = pattern;
        setenv("PELZO_HOME", m_path.c_str(), 1);
        setenv("PELZO_DATA_DIR", m_path.c_str(), 1);
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    [[nodiscard]] const std::filesystem::path& Path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

// The process's scratch folder, made on first use and removed at exit.
inline const std::filesystem::path& Scratch() {
    static const ScratchFolder folder;
    return folder.Path();
}

// Replaces the file at a path relative to the scratch folder (its folders
// made) with the bytes; the file's full path.
inline std::filesystem::path WriteScratchFile(const std::filesystem::path& relative,
                                              std::span<const std::uint8_t> bytes) {
    const std::filesystem::path file = Scratch() / relative;
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);
    if (FILE* out = std::fopen(file.c_str(), "wb")) {
        if (!bytes.empty()) {
            (void)std::fwrite(bytes.data(), 1, bytes.size(), out);
        }
        std::fclose(out);
    }
    return file;
}

// Empties a folder under the scratch folder (made when missing), so no file
// of an earlier input changes what the next one does.
inline std::filesystem::path FreshScratchFolder(const std::filesystem::path& relative) {
    const std::filesystem::path folder = Scratch() / relative;
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    std::filesystem::create_directories(folder, ignored);
    return folder;
}

// The input cut into lines at line feeds (a carriage return before one stays).
inline std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        lines.push_back(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    }
    return lines;
}

inline std::string_view AsText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// A broken promise of the reader under test: reported as a crash, so the
// fuzzer keeps the input.
#define PELZO_FUZZ_CHECK(condition)                                                                \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            std::fprintf(stderr, "pelzo fuzz: check failed: %s (%s:%d)\n", #condition, __FILE__,   \
                         __LINE__);                                                                \
            std::abort();                                                                          \
        }                                                                                          \
    } while (false)

} // namespace pelzo::fuzz
