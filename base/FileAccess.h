#pragma once

// The one place that knows the program's files live in two folders.
//
// The shipped folder (PELZO_PROGRAM_DIR, else found from the executable's
// folder: see ShippedDir) holds what the build makes and is never written.
// The user folder (PELZO_HOME, else $XDG_DATA_HOME/pelzo, else
// ~/.local/share/pelzo) holds what users make.
// A relative stored path is looked up in the user folder first, then in the
// shipped folder; writes always go to the user folder.
//
// Stored paths are the paths kept in the program's files and texts: they use
// "\" as separator on every platform. NativePath turns one into a file-system
// path just before the file system sees it; StoredPath does the reverse.
//
// Nothing here caches: every call reads the environment again, so tests can
// point the folders elsewhere between cases.

#include "base/AtomicWrite.h"
#include "base/SdlHandles.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace pelzo {

namespace fs = std::filesystem;

// The user folder, created when missing (empty path when that fails).
[[nodiscard]] fs::path UserDir();
// The user folder's name, whether or not it exists (for messages).
[[nodiscard]] fs::path UserDirName();
// True when a new file can be made in the folder now (a probe file is
// created and removed again).
[[nodiscard]] bool CanCreateFilesIn(const fs::path& folder);
// The shipped program folder: the executable's folder in a build, the
// installed data folder (../share/pelzo beside bin/) in an installed copy.
[[nodiscard]] fs::path ShippedDir();
// The folder of the program's private libraries (libbrevotan.so): the
// executable's folder in a build, ../lib/<multiarch>/pelzo when installed.
[[nodiscard]] fs::path LibraryDir();
// Makes the user folder the working directory (done once at start-up). A
// relative PELZO_HOME, PELZO_DATA_DIR, PELZO_PROGRAM_DIR or HOME is first set
// absolute from the directory the program started in, so it names the same
// folder afterwards.
bool EnterUserDir();

// The data folder of the user registry, results log and exports: the user
// folder when a file can be created there, else $XDG_DATA_HOME/morvelia/PELZO2
// (created when missing). PELZO_DATA_DIR overrides both. The registry lives
// in its "DATA" subfolder.
[[nodiscard]] fs::path DataDir();

// "\" to the native separator, and back.
[[nodiscard]] fs::path NativePath(std::string_view stored);
[[nodiscard]] std::string StoredPath(const fs::path& native);

// The existing file or folder a stored path names: an absolute path as it
// is, a relative one in the user folder, else in the shipped folder. A name
// not found with its exact spelling is looked up once more ignoring letter
// case in the same folder. nullopt when it exists nowhere.
[[nodiscard]] std::optional<fs::path> FindForRead(std::string_view stored);
[[nodiscard]] bool StoredExists(std::string_view stored);
// True when the path exists only in the shipped folder (users cannot delete it).
[[nodiscard]] bool IsShippedOnly(std::string_view stored);
// Where a stored path is written: absolute as it is, relative in the user
// folder. Parent folders under the user folder are created.
[[nodiscard]] fs::path PathForWrite(std::string_view stored);
// The full path PathForWrite would give, for telling the user which file
// could not be written; nothing is created.
[[nodiscard]] fs::path WriteDestination(std::string_view stored);

// Opens for reading (FindForRead) or writing (PathForWrite) with an fopen mode.
// Reading opens plain files only (no folder, pipe or device): null otherwise.
[[nodiscard]] FilePtr OpenForRead(std::string_view stored, const char* mode = "rb");
[[nodiscard]] FilePtr OpenForWrite(std::string_view stored, const char* mode = "wb");
// The whole file; nullopt when unreadable or larger than maxBytes.
[[nodiscard]] std::optional<std::vector<std::uint8_t>>
ReadWholeFile(std::string_view stored, std::size_t maxBytes = 256u << 20);
// Deletes the user's copy; false when there is none (a shipped file stays).
bool RemoveUserFile(std::string_view stored);

struct DirEntry {
    std::string name; // file-system bytes, no folder
    bool isDir{false};
    bool shipped{false}; // true when only the shipped folder has it
};
// The entries of a stored folder in the user and the shipped folder merged,
// sorted by name; the user's entry wins over a shipped one of the same name.
[[nodiscard]] std::vector<DirEntry> ListFolder(std::string_view storedFolder);

// Replaces a stored path's file in the user folder atomically
// (ReplaceFileAtomically in base/AtomicWrite.h, for native paths).
bool SaveFileAtomically(std::string_view stored, std::span<const std::uint8_t> bytes);

// True when a typed name can be a file name inside its folder: not empty, no
// "/" or "\", not starting with "." (which also refuses "." and "..").
[[nodiscard]] bool IsPlainFileName(std::string_view name) noexcept;

} // namespace pelzo
