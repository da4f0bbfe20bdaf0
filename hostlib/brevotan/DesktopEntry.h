#pragma once

// A freedesktop launcher (.desktop file) that starts the program for one
// profile. The profile name reaches the program as one argument, quoted by the
// Desktop Entry rules, so no name can change the command that is run.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace pelzo::brevotan {

// A value of type string: backslash, newline, tab and return escaped, a
// leading blank kept with "\s". Other control characters are dropped.
[[nodiscard]] std::string EscapeDesktopValue(std::string_view utf8);
// One Exec argument: in double quotes with " ` $ \ escaped, "%" doubled, then
// escaped as a string value. Null when the argument holds a control
// character, which no launcher can pass through safely.
[[nodiscard]] std::optional<std::string> QuoteExecArgument(std::string_view utf8);
// The whole file; texts in ISO 8859-1. Null when the name cannot be quoted.
[[nodiscard]] std::optional<std::string>
BuildDesktopEntry(std::string_view title, std::string_view comment, std::string_view profileName,
                  const std::filesystem::path& program, const std::filesystem::path& icon);
// A file name that stays inside the desktop folder whatever the profile name:
// "pelzo-" and the name with every character but ASCII letters, digits, "-"
// and "_" replaced by "_", then ".desktop"; from `number` 2 on, "-<number>"
// goes before ".desktop".
[[nodiscard]] std::string ShortcutFileName(std::string_view profileName, int number = 1);
// True when a launcher's text starts the program for this profile: its Exec
// line ends with the profile name as BuildDesktopEntry quotes it. The program
// path before it may differ (a moved program).
[[nodiscard]] bool ShortcutStartsProfile(std::string_view entry, std::string_view profileName);
// Where the profile's shortcut goes in `desktop`: its own existing launcher,
// else the first ShortcutFileName that is free. Names that fold to the same
// file name ("Zoë", "Zoé") thus never overwrite each other's shortcut, and
// neither is a file the program did not write. Null when every numbered name
// is taken.
[[nodiscard]] std::optional<std::filesystem::path>
ChooseShortcutPath(const std::filesystem::path& desktop, std::string_view profileName);

} // namespace pelzo::brevotan
