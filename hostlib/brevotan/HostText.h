#pragma once

// The program hands the library ISO 8859-1 texts; the desktop, the clipboard
// and the print system all want UTF-8.

#include "base/Latin1.h"

#include <string>
#include <string_view>

namespace pelzo::brevotan {

// Text that is already valid UTF-8 of ISO 8859-1 characters stays as it is;
// anything else is read as ISO 8859-1.
[[nodiscard]] std::string AsUtf8(std::string_view text);

} // namespace pelzo::brevotan
