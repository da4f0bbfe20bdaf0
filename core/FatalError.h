#pragma once

#include <string_view>

namespace pelzo {

// Reports a failure the program cannot start without: "text detail" (at most
// 259 characters) in a message box titled "ERROR" and on standard error, then
// ends the process with exit code 1.
[[noreturn]] void FatalError(std::string_view text, std::string_view detail);

} // namespace pelzo
