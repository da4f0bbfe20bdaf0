#pragma once

// Reading one value from an INI-style text file (config.ini).

#include <string>
#include <string_view>

namespace pelzo {

// The value of `key` in `section` of the file at a stored path (looked up in
// the user folder, then in the shipped folder), or `fallback` when the file,
// the section or the key is missing or the value is empty. An empty section
// searches the lines before the first section header. Lines: comments start
// at ";", trailing blanks are dropped, leading blanks are kept, the key is
// everything before the first "=" (blanks included) and names compare
// without regard to letter case; only the first matching section is read.
[[nodiscard]] std::string ReadIniValue(std::string_view path, std::string_view section,
                                       std::string_view key, std::string_view fallback);

} // namespace pelzo
