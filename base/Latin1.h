#pragma once

// File names on disk are UTF-8; the program's texts are ISO 8859-1.

#include <string>
#include <string_view>

namespace pelzo {

// For display: characters outside ISO 8859-1 (and broken UTF-8 bytes) become "?".
[[nodiscard]] std::string Utf8ToLatin1(std::string_view utf8);
// For the file system: a typed ISO 8859-1 text as UTF-8.
[[nodiscard]] std::string Latin1ToUtf8(std::string_view latin1);

} // namespace pelzo
