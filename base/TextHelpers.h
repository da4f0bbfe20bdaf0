#pragma once

// Small in-place helpers on zero-terminated 8-bit texts, and the path helpers
// that work on stored paths (which always use "\" as separator).

#include <string>
#include <string_view>

namespace pelzo {

// Each of these edits a zero-terminated text in place; a null text is left alone.
void RemoveChar(char* text, char c) noexcept;
void LowerAscii(char* text) noexcept;
// Removes leading and trailing blanks (the blank character only, not tabs).
void TrimBlanks(char* text) noexcept;
// Replaces every run of blanks by one blank.
void CollapseBlanks(char* text) noexcept;
// Replaces every "/" by "\".
void ToBackslashes(char* text) noexcept;

// std::string forms of the same operations.
void TrimBlanks(std::string& text);
void LowerAscii(std::string& text);

// Case-insensitive (ASCII) comparison, like strcasecmp: <0, 0 or >0.
[[nodiscard]] int CompareNoCase(std::string_view a, std::string_view b) noexcept;
[[nodiscard]] bool EqualNoCase(std::string_view a, std::string_view b) noexcept;

// The current working directory as a stored path ending in "\".
[[nodiscard]] std::string CurrentDirSlash();
// Creates the folder at a stored or native path unless a folder of that name
// exists; true when the folder exists afterwards.
bool MakeDirIfMissing(std::string_view path);
// Stored path of the font used for the "?" placeholder mark of missing pictures.
[[nodiscard]] std::string_view PlaceholderFontPath() noexcept;

} // namespace pelzo
