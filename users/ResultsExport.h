#pragma once

// One child's results taken out of the results log: the text a teacher reads
// (in the registry's export file, DATA/LAST.TXT) and the table of exercises
// behind the CSV file and the chart, made in one pass over the log. The
// teacher's own copies, "<child>.txt" and "<child>.csv" in UTF-8, go into
// the data folder.

#include "users/TDataFile.h"
#include "users/TResultsHistory.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace pelzo {

struct ResultsExport {
    ExportResult result = ExportResult::NoRecords;
    std::filesystem::path textPath; // the export file, once written
    TResultsHistory history;
};

[[nodiscard]] ResultsExport ExportResults(TDataFile& registry, std::string_view name);

// The lines of an export file (its line ends removed); empty when unreadable.
[[nodiscard]] std::vector<std::string> ReadExportLines(const std::filesystem::path& file);

// The file name a child's saved results get: the name in UTF-8 with every
// character that cannot stand in a file name (a slash, a control character, a
// leading dot) replaced by "_", then `extension`.
[[nodiscard]] std::string ResultsFileName(std::string_view name, std::string_view extension);

// Writes "<child>.txt" (the export text) and "<child>.csv" into `folder`,
// each replaced whole. False when either could not be written.
bool SaveResultsFiles(const ResultsExport& results, std::string_view name,
                      const std::filesystem::path& folder);

} // namespace pelzo
