#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace pelzo {

enum class FileState { Missing = 0, Unreadable = 1, Read = 2 };

struct FileContents {
    FileState state = FileState::Missing;
    std::string bytes;
};

// Reads a whole regular file. Anything else at the path (a folder, a pipe, a
// device) counts as unreadable and is never waited on.
[[nodiscard]] FileContents ReadWholeFile(const std::filesystem::path& path);

} // namespace pelzo
