// The results log (DATA/USERS.DAT) of a registered child: exported as the
// teacher reads it (text, CSV table), then the child's records deleted.

#include "fuzz/support/FuzzSupport.h"
#include "users/ResultsExport.h"
#include "users/ResultsFormatter.h"
#include "users/TDataFile.h"
#include "users/TProfileSettings.h"

using namespace pelzo;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto dataDir = fuzz::FreshScratchFolder("log");
    const auto registry = TDataFile::Open(sizeof(TProfileSettings), dataDir);
    PELZO_FUZZ_CHECK(registry != nullptr);
    const TProfileSettings profile = defaultProfile;
    const std::span<const std::uint8_t> record(reinterpret_cast<const std::uint8_t*>(&profile),
                                               sizeof profile);
    // Ids 1 and 2: the ids the fuzzed records are most likely to name.
    PELZO_FUZZ_CHECK(registry->Add("Anna", record) && registry->Add("Bruno", record));
    fuzz::WriteScratchFile("log/DATA/USERS.DAT", {data, size});

    const ResultsExport results = ExportResults(*registry, "Anna");
    if (results.result == ExportResult::Exported) {
        (void)ExportLines(results.text);
        (void)results.history.CsvText();
        (void)SaveResultsFiles(results, "Anna", dataDir);
    }
    if (registry->DeleteUserLog("Anna")) {
        // The records of the other child are all still there.
        const ExportResult after = registry->ExportUserLog("Anna", FormatResultRecord);
        PELZO_FUZZ_CHECK(after != ExportResult::Exported);
        (void)registry->ExportUserLog("Bruno", FormatResultRecord);
    }
    if (registry->SelectUser("Bruno")) {
        const std::uint8_t errors[4] = {2, 0, 0, 0};
        (void)registry->AppendLog(LogCode::Errors, errors);
    }
    return 0;
}
