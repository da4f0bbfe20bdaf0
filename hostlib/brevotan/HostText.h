#pragma once

// The program hands the library ISO 8859-1 texts; the desktop, the clipboard
// and the print system all want UTF-8.

#include <string>
#include <string_view>

namespace pelzo::brevotan {

[[nodiscard]] std::string Latin1ToUtf8(std::string_view latin1);
[[nodiscard]] bool IsValidUtf8(std::string_view text);
// Text that is already valid UTF-8 stays as it is; anything else is read as
// ISO 8859-1.
[[nodiscard]] std::string AsUtf8(std::string_view text);

} // namespace pelzo::brevotan
