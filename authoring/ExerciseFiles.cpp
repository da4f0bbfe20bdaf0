/*
 * Builds and takes apart the stored paths and list lines of exercises, and reads and writes their
 * text files. The builders check type and name first and return an empty string on refusal, which
 * callers test instead of a separate error. The folder names and extensions come from the string
 * table at each call, so building and parsing agree only while the same texts are installed.
 * Writing does not check the lines itself: LinesReadBackUnchanged has to be asked before
 * WriteTextLines.
 */
#include "authoring/ExerciseFiles.h"

#include "base/FileAccess.h"
#include "base/TStringList.h"
#include "base/TStringTable.h"
#include "base/TextHelpers.h"
#include "base/dstring.h"

#include <algorithm>

namespace pelzo {

namespace {

// The longest line the text-line reader keeps in one piece.
constexpr std::size_t kMaxStoredLineChars = 1023;
// Lists and exercises are a few kilobytes (an exercise at most 18 lines, a
// list line under 50 characters). A bigger file is not one, and reading it
// whole costs about 80 bytes a line: 256 MB of line ends would take
// gigabytes before anyone saw its first line.
constexpr std::size_t kMaxTextFileBytes = std::size_t{1} << 20;

// A missing text and an empty one both give the fallback, so a blank table entry cannot drop a
// folder name or extension from a path.
std::string TextOr(int group, int index, std::string_view fallback) {
    const char* text = GetText(group, index);
    return (text != nullptr && *text != '\0') ? std::string(text) : std::string(fallback);
}

} // namespace

std::string ListDirectoryName() {
    return TextOr(3, 7, "liste");
}
std::string ListExtension() {
    return TextOr(3, 8, ".lst");
}
std::string ExerciseDirectoryPrefix() {
    return TextOr(3, 9, "tipo");
}
std::string ExerciseExtension() {
    return TextOr(3, 10, ".ese");
}

std::string ExerciseDirectory(int type) {
    if (!IsExerciseType(type)) {
        return {};
    }
    // One character is enough because the check above limits the type to 1..6: type 3 gives '3',
    // so "tipo3" with the shipped prefix.
    return ExerciseDirectoryPrefix() + static_cast<char>('0' + type);
}

std::string ExerciseFilePath(int type, std::string_view name) {
    if (!IsExerciseType(type) || !IsPlainName(name)) {
        return {};
    }
    return ExerciseDirectory(type) + '\\' + std::string(name) + ExerciseExtension();
}

std::string ActivityListPath(std::string_view name) {
    if (!IsPlainName(name)) {
        return {};
    }
    return ListDirectoryName() + '\\' + std::string(name) + ListExtension();
}

std::string ActivityListLine(int type, std::string_view name) {
    if (!IsExerciseType(type) || !IsPlainName(name)) {
        return {};
    }
    // Same as the exercise's path but without the extension: type 2 and "casa" give "tipo2\casa",
    // whose file is "tipo2\casa.ese".
    return ExerciseDirectory(type) + '\\' + std::string(name);
}

std::string BuiltInListPath(int kind) {
    static constexpr std::string_view kShipped[] = {
        "predefinite\\elicottero.lst", "predefinite\\ufo.lst",   "predefinite\\ascensore.lst",
        "predefinite\\magnete.lst",    "predefinite\\omino.lst", "predefinite\\mago.lst"};
    // The bounds must match the six entries of kShipped, which is indexed with kind below.
    if (kind < 0 || kind > 5) {
        return {};
    }
    // Texts count from 1 and the array from 0: kind 0 takes text 15.1 or kShipped[0], kind 5 takes
    // text 15.6 or kShipped[5].
    return TextOr(15, kind + 1, kShipped[kind]);
}

bool IsPlainName(std::string_view name) noexcept {
    // Two dots are refused anywhere in the name, so "a..b" is not plain either.
    if (!IsPlainFileName(name) || name.find("..") != std::string_view::npos) {
        return false;
    }
    return std::none_of(name.begin(), name.end(), [](char c) {
        // Where char is signed, UTF-8 bytes from 0x80 up are negative and would count as below
        // 0x20; the cast keeps accented names allowed.
        const auto u = static_cast<unsigned char>(c);
        return u < 0x20 || u == 0x7F;
    });
}

std::optional<int> TypeOfListLine(std::string_view line) {
    // Only the position counts here; unlike ParseListLine, the characters before the digit are not
    // compared with the prefix.
    const std::size_t at = ExerciseDirectoryPrefix().size();
    if (line.size() <= at || line[at] < '1' || line[at] > '6') {
        return std::nullopt;
    }
    return line[at] - '0';
}

std::optional<TListLine> ParseListLine(std::string_view line) {
    const std::string prefix = ExerciseDirectoryPrefix();
    // The 3 stands for the digit, the "\" and at least one name character, which also keeps the
    // two index reads below inside the line. With "tipo" the shortest line accepted has 7
    // characters.
    if (line.size() < prefix.size() + 3 || !EqualNoCase(line.substr(0, prefix.size()), prefix)) {
        return std::nullopt;
    }
    const char digit = line[prefix.size()];
    if (digit < '1' || digit > '6' || line[prefix.size() + 1] != '\\') {
        return std::nullopt;
    }
    const std::string_view name = line.substr(prefix.size() + 2);
    if (!IsPlainName(name)) {
        return std::nullopt;
    }
    return TListLine{digit - '0', std::string(name)};
}

std::string BaseName(std::string_view path) {
    const std::size_t slash = path.find_last_of("\\/");
    std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    // Searched after the folder is cut off, so a dot in a folder name does not count. Only the
    // last dot ends the name: "tipo1\a.b.ese" gives "a.b".
    const std::size_t dot = name.rfind('.');
    if (dot != std::string_view::npos) {
        name = name.substr(0, dot);
    }
    return std::string(name);
}

std::optional<std::vector<std::string>> ReadTextLines(std::string_view storedPath) {
    TStringList list;
    if (storedPath.empty() || !list.LoadLines(storedPath, kMaxTextFileBytes)) {
        return std::nullopt;
    }
    std::vector<std::string> lines;
    lines.reserve(static_cast<std::size_t>(list.Count()));
    // One walk along the list: looking each line up by its number would take
    // time growing with the square of the lines, and any file may be named
    // as a list.
    list.ForEach([&lines](const TList&, const TElement& e, int) {
        const auto* text = dynamic_cast<const dstring*>(&e);
        // An element that is not a dstring still adds an empty line, so later lines keep their
        // numbers.
        lines.emplace_back(text != nullptr ? text->Text() : "");
    });
    return lines;
}

bool LinesReadBackUnchanged(const std::vector<std::string>& lines) noexcept {
    return std::all_of(lines.begin(), lines.end(), [](const std::string& line) {
        return line.size() <= kMaxStoredLineChars &&
               line.find_first_of(std::string_view("\n\0", 2)) == std::string::npos &&
               !line.ends_with('\r');
    });
}

bool WriteTextLines(std::string_view storedPath, const std::vector<std::string>& lines) {
    TStringList list;
    for (const std::string& l : lines) {
        list.AppendText(l);
    }
    return list.SaveLines(storedPath);
}

} // namespace pelzo
