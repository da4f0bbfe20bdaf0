#pragma once

// Reading the files with fixed names in the data folder (the user registry,
// the results log, the last-profile file).

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace pelzo {

// Reads a file with a fixed name in the data folder whole. Symbolic links are
// not followed and only regular files are read, so nothing placed in the
// folder can redirect the program. errno-style reason in `error`.
[[nodiscard]] std::optional<std::vector<std::uint8_t>>
ReadDataFile(const std::filesystem::path& path, int* error = nullptr);
// Reads an open file from its start to its end: a locked file is read
// through its own descriptor, since on a network folder a lock may go with
// any other descriptor of the file that is closed.
[[nodiscard]] std::optional<std::vector<std::uint8_t>> ReadOpenFile(int fd, int* error = nullptr);

} // namespace pelzo
