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

// Replaces the file so that readers see either the old bytes or all of the
// new ones: the bytes go to a temporary file in the same folder, reach the
// disk, and only then take the file's name. An existing file keeps its
// permissions (and, where allowed, its owner); a symbolic link keeps
// pointing where it did and its target is replaced. On any failure the old
// file is left as it was and false is returned.
[[nodiscard]] bool ReplaceFileAtomically(const std::filesystem::path& path, std::string_view bytes);

} // namespace pelzo
