/*
 * Collects one child's log records into text, game offsets and a table of exercises, and saves
 * them as two files. ExportResults fills all three in a single pass, in log order;
 * SaveResultsFiles then needs a result made with TextAndTable, since with Text alone the history
 * stays empty.
 */
#include "users/ResultsExport.h"

#include "base/AtomicWrite.h"
#include "base/Latin1.h"
#include "users/ResultsFormatter.h"

#include <unordered_map>

namespace pelzo {

ResultsExport ExportResults(const TDataFile& registry, std::string_view name,
                            const std::function<void()>& progress, ResultsParts parts) {
    constexpr std::size_t kRecordsPerProgress = 8192;
    ResultsExport results;
    std::size_t records = 0;
    // A child's years of results repeat the same few numbers (characters,
    // objects, errors): each one is formatted once.
    std::unordered_map<std::uint64_t, std::optional<std::string>> numbers;
    // Only four-byte records are remembered. The code fills the upper half of the key and the data
    // the lower, so two different records cannot share one: code 5 with bytes 1, 0, 0, 0 gives
    // 0x501000000. A record that formats to nothing is remembered too.
    const auto format = [&numbers](std::uint32_t code, std::span<const std::uint8_t> data) {
        if (data.size() != sizeof(std::uint32_t))
            return FormatResultRecord(code, data);
        std::uint64_t key = code;
        for (const std::uint8_t byte : data)
            key = key << 8 | byte;
        const auto known = numbers.find(key);
        if (known != numbers.end())
            return known->second;
        return numbers.emplace(key, FormatResultRecord(code, data)).first->second;
    };
    results.result =
        registry.ReadUserLog(name, [&](std::uint32_t code, std::span<const std::uint8_t> data) {
            if (progress && ++records % kRecordsPerProgress == 0)
                progress();
            if (parts == ResultsParts::TextAndTable)
                results.history.Add(code, data);
            // Noted before the piece is appended, so the offset points at the start of the game's
            // date.
            if (code == static_cast<std::uint32_t>(LogCode::Date))
                results.gameStarts.push_back(results.text.size());
            if (const auto piece = format(code, data))
                results.text += *piece;
        });
    return results;
}

std::vector<std::string> ExportLines(std::string_view text) {
    std::vector<std::string> lines;
    std::string line;
    for (const char c : text) {
        if (c == '\n') {
            lines.push_back(std::move(line));
            line.clear();
        } else if (c != '\r') {
            line += c;
        }
    }
    // A last line without a line end still counts, while a final line end adds no empty line:
    // "a\r\nb" and "a\nb\n" both give "a" and "b".
    if (!line.empty())
        lines.push_back(std::move(line));
    return lines;
}

std::string ResultsFileName(std::string_view name, std::string_view extension) {
    std::string file = Latin1ToUtf8(name);
    // Without the cast, the UTF-8 bytes from 0x80 up would be negative where char is signed, and
    // accented letters would turn into "_".
    for (char& c : file)
        if (c == '/' || c == '\\' || static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            c = '_';
    // The "_" goes in front of the dot, which stays: ".x" becomes "_.x".
    if (file.empty() || file.front() == '.')
        file.insert(file.begin(), '_');
    return file + std::string(extension);
}

bool SaveResultsFiles(const ResultsExport& results, std::string_view name,
                      const std::filesystem::path& folder, std::filesystem::path* unwritten) {
    const auto save = [&](std::string_view extension, std::string_view bytes) {
        const std::filesystem::path file = folder / ResultsFileName(name, extension);
        if (ReplaceFileAtomically(file, bytes))
            return true;
        if (unwritten != nullptr)
            *unwritten = file;
        return false;
    };
    // The table is not tried once the text has failed, so `unwritten` names the first failure. If
    // only the table fails, the new text file is already in place.
    return save(".txt", Latin1ToUtf8(results.text)) && save(".csv", results.history.CsvText());
}

} // namespace pelzo
