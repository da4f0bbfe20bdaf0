#include "users/ResultsExport.h"

#include "base/FileAccess.h"
#include "base/Latin1.h"
#include "users/DataFolderFile.h"
#include "users/ResultsFormatter.h"

namespace pelzo {

namespace {

std::span<const std::uint8_t> AsBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

} // namespace

ResultsExport ExportResults(TDataFile& registry, std::string_view name) {
    ResultsExport results;
    results.result = registry.ExportUserLog(
        name, [&results](std::uint32_t code, std::span<const std::uint8_t> data) {
            results.history.Add(code, data);
            return FormatResultRecord(code, data);
        });
    if (results.result != ExportResult::Failed)
        results.textPath = registry.ExportPath();
    return results;
}

std::vector<std::string> ReadExportLines(const std::filesystem::path& file) {
    std::vector<std::string> lines;
    const auto bytes = ReadDataFile(file);
    if (!bytes)
        return lines;
    std::string line;
    for (const std::uint8_t byte : *bytes) {
        if (byte == '\n') {
            lines.push_back(std::move(line));
            line.clear();
        } else if (byte != '\r') {
            line += static_cast<char>(byte);
        }
    }
    if (!line.empty())
        lines.push_back(std::move(line));
    return lines;
}

std::string ResultsFileName(std::string_view name, std::string_view extension) {
    std::string file = Latin1ToUtf8(name);
    for (char& c : file)
        if (c == '/' || c == '\\' || static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            c = '_';
    if (file.empty() || file.front() == '.')
        file.insert(file.begin(), '_');
    return file + std::string(extension);
}

bool SaveResultsFiles(const ResultsExport& results, std::string_view name,
                      const std::filesystem::path& folder) {
    const auto text = ReadDataFile(results.textPath);
    if (!text)
        return false;
    const std::string utf8 =
        Latin1ToUtf8({reinterpret_cast<const char*>(text->data()), text->size()});
    const std::string csv = results.history.CsvText();
    const bool textSaved =
        ReplaceFileAtomically(folder / ResultsFileName(name, ".txt"), AsBytes(utf8));
    const bool csvSaved =
        ReplaceFileAtomically(folder / ResultsFileName(name, ".csv"), AsBytes(csv));
    return textSaved && csvSaved;
}

} // namespace pelzo
