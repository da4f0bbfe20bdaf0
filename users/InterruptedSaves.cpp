#include "users/InterruptedSaves.h"

#include "base/AtomicWrite.h"
#include "users/TDataFile.h"
#include "users/TResultsLogFile.h"

#include <system_error>

namespace pelzo {

namespace {

namespace fs = std::filesystem;

// The folder and the folders right inside it (not through links): the
// program saves nowhere deeper.
std::size_t SweepFolderAndChildren(const fs::path& folder) {
    std::size_t removed = RemoveStaleTemporaryFiles(folder);
    std::error_code error;
    fs::directory_iterator entries(folder, error);
    for (; !error && entries != fs::directory_iterator(); entries.increment(error)) {
        std::error_code typeError;
        if (entries->is_directory(typeError) && !entries->is_symlink(typeError)) {
            removed += RemoveStaleTemporaryFiles(entries->path());
        }
    }
    return removed;
}

} // namespace

TidyReport TidyInterruptedSaves(const fs::path& userDir, const fs::path& dataDir) {
    TidyReport report;
    if (!userDir.empty()) {
        report.temporaryFilesRemoved += SweepFolderAndChildren(userDir);
    }
    if (!dataDir.empty()) {
        const fs::path registryFolder = dataDir / TDataFile::kFolderName;
        // A data folder inside the user folder was swept with it.
        std::error_code error;
        if (userDir.empty() || !fs::equivalent(dataDir, userDir, error)) {
            report.temporaryFilesRemoved += RemoveStaleTemporaryFiles(dataDir);
            report.temporaryFilesRemoved += RemoveStaleTemporaryFiles(registryFolder);
        }
        report.logTailCut = TResultsLogFile(registryFolder).CutTornTail();
    }
    return report;
}

} // namespace pelzo
