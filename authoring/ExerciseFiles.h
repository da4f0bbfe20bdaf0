#pragma once

// The path and line rules of exercise files and activity lists, shared by the
// editor that writes them and the game that reads them.
//
// Stored paths use "\" as separator (base/FileAccess.h turns them into
// file-system paths). An activity-list line is "tipo", the type digit 1..6,
// "\" and a plain exercise name without extension; the file of that exercise
// is the line followed by the exercise extension.
//
// Names and lines hold the file system's bytes unchanged (UTF-8 on disk); a
// name typed in the program's 8-bit texts is converted before it comes here.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pelzo {

inline constexpr int kFirstExerciseType = 1;
inline constexpr int kLastExerciseType = 6;
// Type 5 (the little man) stores three lines per object.
inline constexpr int kCorrespondenceType = 5;

[[nodiscard]] constexpr bool IsExerciseType(int type) noexcept {
    return type >= kFirstExerciseType && type <= kLastExerciseType;
}

// Texts 3.7 to 3.10 of the string table, with the shipped wording when no
// table is installed (tests, tools), so paths never lose their parts.
[[nodiscard]] std::string ListDirectoryName();       // "liste"
[[nodiscard]] std::string ListExtension();           // ".lst"
[[nodiscard]] std::string ExerciseDirectoryPrefix(); // "tipo"
[[nodiscard]] std::string ExerciseExtension();       // ".ese"

// "tipo" and the digit N; empty for a type outside 1..6.
[[nodiscard]] std::string ExerciseDirectory(int type);
// ExerciseDirectory(N), "\", name and the exercise extension; empty when the
// type is invalid or the name is not plain.
[[nodiscard]] std::string ExerciseFilePath(int type, std::string_view name);
// The list folder, "\", name and the list extension; empty when the name is
// not plain.
[[nodiscard]] std::string ActivityListPath(std::string_view name);
// The line the editor appends to a list for an exercise; empty when invalid.
[[nodiscard]] std::string ActivityListLine(int type, std::string_view name);
// Path of the built-in list of a carrier kind 0..5 (texts 15.1 to 15.6);
// empty for another kind.
[[nodiscard]] std::string BuiltInListPath(int kind);

// A name that may stand for a file inside its folder: not empty, no "\" or
// "/", no "..", no control character and not starting with ".". Names from
// lists and stored profiles must pass it before they become part of a path,
// so that no stored text can lead the program outside its folders.
[[nodiscard]] bool IsPlainName(std::string_view name) noexcept;

struct TListLine {
    int type{0};
    std::string name;
};

// The type and name of a list line when it has exactly the form "tipo",
// a digit 1..6, "\" and a plain name (the prefix is matched ignoring ASCII
// case, as the file system lookups are). nullopt for anything else, an empty
// line included: such a line names no exercise the game can read.
[[nodiscard]] std::optional<TListLine> ParseListLine(std::string_view line);

// The type digit right after the prefix, 1..6; nullopt when the line is too
// short or the character is not such a digit.
[[nodiscard]] std::optional<int> TypeOfListLine(std::string_view line);

// The part after the last "\" (or "/"), with everything from its last "."
// removed. The editors show it in their titles.
[[nodiscard]] std::string BaseName(std::string_view path);

// The lines of a text file at a stored path (LF or CR LF ends); nullopt when
// the file is not readable or larger than 1 MB, which no list or exercise is.
[[nodiscard]] std::optional<std::vector<std::string>> ReadTextLines(std::string_view storedPath);
// True when every line reads back from a written file as the same single
// line: no line feed or NUL inside, no carriage return at its end, and at
// most 1023 characters (the reader cuts longer lines into pieces). A picture
// path taken from the file system may break this; writing it would shift
// every later line of the file.
[[nodiscard]] bool LinesReadBackUnchanged(const std::vector<std::string>& lines) noexcept;
// Writes every line ended by CR LF, replacing the old file atomically; false
// when it could not be written (the old file is then untouched).
[[nodiscard]] bool WriteTextLines(std::string_view storedPath,
                                  const std::vector<std::string>& lines);

} // namespace pelzo
