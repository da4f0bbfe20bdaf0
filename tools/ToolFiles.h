#pragma once

// File helpers shared by the build tools (command-line programs that run at
// build time, so they report problems on stderr and exit non-zero).

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace pelzo {

[[nodiscard]] std::optional<std::string> ReadTextFile(const std::filesystem::path& path);
[[nodiscard]] std::optional<std::vector<std::uint8_t>>
ReadBinaryFile(const std::filesystem::path& path);
// Writes the bytes atomically (base/AtomicWrite.h), creating the folders, so
// an interrupted build never leaves a half-written output that looks up to date.
[[nodiscard]] bool WriteOutputFile(const std::filesystem::path& path,
                                   std::span<const std::uint8_t> bytes);

} // namespace pelzo
