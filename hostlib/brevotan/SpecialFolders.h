#pragma once

// The user's desktop and documents folders as the freedesktop user-dirs
// configuration names them ($XDG_CONFIG_HOME/user-dirs.dirs), else
// $HOME/Desktop, $HOME/Documents and $HOME/Pictures. The program's picture
// chooser compiles this file too, for its list of start folders.

#include <filesystem>
#include <optional>
#include <string_view>

namespace pelzo::brevotan {

[[nodiscard]] std::optional<std::filesystem::path> HomeFolder();
// `key` is the user-dirs name without XDG_ and _DIR: "DESKTOP", "DOCUMENTS",
// "PICTURES".
[[nodiscard]] std::optional<std::filesystem::path> UserFolder(std::string_view key);

} // namespace pelzo::brevotan
