#pragma once

// Puts the user and data folders right after a run that was cut off (killed,
// a power cut) while it saved: the temporary files of unfinished
// replacements go, and a results log record cut off half written is taken
// off the log's end. Done once at start-up, before anything is read or
// saved; files that were replaced whole are never touched.

#include <cstddef>
#include <filesystem>

namespace pelzo {

struct TidyReport {
    std::size_t temporaryFilesRemoved = 0;
    bool logTailCut = false;
};

// `userDir` and its subfolders (exercises, lists), `dataDir` and its DATA
// folder (registry, log, last profile). Either may be empty (not known).
TidyReport TidyInterruptedSaves(const std::filesystem::path& userDir,
                                const std::filesystem::path& dataDir);

} // namespace pelzo
