#pragma once

// Local date and time texts written into the results log and exported texts.

#include <ctime>
#include <string>

namespace pelzo {

// Today's local date as "dd/mm/yyyy".
[[nodiscard]] std::string DateText();
// The local time as "hh:mm:ss".
[[nodiscard]] std::string TimeText();

// The same for a given broken-down time (tests, and callers that need both
// texts of one instant).
[[nodiscard]] std::string DateText(const std::tm& when);
[[nodiscard]] std::string TimeText(const std::tm& when);

} // namespace pelzo
