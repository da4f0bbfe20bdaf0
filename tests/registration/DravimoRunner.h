#pragma once

// Runs a copy of the dravimo executable in a scratch folder laid out like an
// installation: the tool with its own description file, and a catalogue
// root handed over through DRAVIMO_ROOT.

#include "tests/support/TempFolder.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace pelzo::test {

struct RunResult {
    bool finished = false; // false when the tool had to be killed
    int exitCode = -1;
    std::string output; // standard output and standard error together
};

// Starts the program with the arguments and DRAVIMO_ROOT set to root; waits
// at most a few seconds.
[[nodiscard]] RunResult RunTool(const std::filesystem::path& program,
                                const std::vector<std::string>& arguments,
                                const std::filesystem::path& root,
                                const std::filesystem::path& outputFile);

[[nodiscard]] std::optional<std::string> ReadFile(const std::filesystem::path& path);
void WriteFile(const std::filesystem::path& path, const std::string& bytes);

} // namespace pelzo::test
