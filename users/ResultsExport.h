#pragma once

// One child's results taken out of the results log into memory: the text a
// teacher reads and the table of exercises behind the CSV file and the
// chart, made in one pass over the log. Looking at results writes nothing;
// only the teacher's own copies, "<child>.txt" and "<child>.csv" in UTF-8,
// go into the data folder.

#include "users/TDataFile.h"
#include "users/TResultsHistory.h"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace pelzo {

struct ResultsExport {
    ExportResult result = ExportResult::NoRecords;
    std::string text; // ISO 8859-1, in log order
    // Where the lines of each game (its date record) begin in `text`.
    std::vector<std::size_t> gameStarts;
    TResultsHistory history;
};

// What is made of the records: the text alone is enough to look at them.
enum class ResultsParts { Text, TextAndTable };

// `progress` (when set) is called every few thousand records, so that a
// long log can show that it is being read.
[[nodiscard]] ResultsExport ExportResults(const TDataFile& registry, std::string_view name,
                                          const std::function<void()>& progress = {},
                                          ResultsParts parts = ResultsParts::TextAndTable);

// The lines of a text, their line ends removed.
[[nodiscard]] std::vector<std::string> ExportLines(std::string_view text);

// The file name a child's saved results get: the name in UTF-8 with every
// character that cannot stand in a file name (a slash, a control character, a
// leading dot) replaced by "_", then `extension`.
[[nodiscard]] std::string ResultsFileName(std::string_view name, std::string_view extension);

// Writes "<child>.txt" (the text) and "<child>.csv" into `folder`, each
// replaced whole. False when either could not be written; `unwritten` (when
// given) then names the file.
bool SaveResultsFiles(const ResultsExport& results, std::string_view name,
                      const std::filesystem::path& folder,
                      std::filesystem::path* unwritten = nullptr);

} // namespace pelzo
