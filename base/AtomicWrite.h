#pragma once

// The one way the program and its tools replace a file: readers see either
// the old bytes or all of the new ones, also after a crash or a power cut.
// The bytes go to a uniquely named temporary file in the target's folder,
// reach the disk (fsync), take the target's name (rename), and the folder is
// synced so the rename lasts too. On any failure the temporary file is
// removed, the old file is left exactly as it was, and the result is false.
//
// Plain POSIX and the standard library: dravimo and the host library compile
// it in as source, since they link nothing of pelzo.

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string_view>

namespace pelzo {

struct ReplaceOptions {
    // The new file's permissions; by default those of the file it replaces,
    // else 0666 less the umask. The replaced file's owner is kept where the
    // process may do so.
    std::optional<mode_t> mode;
    // A symbolic link at the target keeps pointing where it did and the file
    // it names is replaced (shared files others may have linked); otherwise
    // the link itself is replaced.
    bool throughLink = false;
};

// `write` fills the temporary file; false from it aborts the replacement.
[[nodiscard]] bool ReplaceFileAtomically(const std::filesystem::path& target,
                                         const std::function<bool(std::FILE*)>& write,
                                         const ReplaceOptions& options = {});
[[nodiscard]] bool ReplaceFileAtomically(const std::filesystem::path& target,
                                         std::span<const std::uint8_t> bytes,
                                         const ReplaceOptions& options = {});
[[nodiscard]] bool ReplaceFileAtomically(const std::filesystem::path& target,
                                         std::string_view bytes,
                                         const ReplaceOptions& options = {});

// True for the names temporary files of a replacement get: a ".", the
// target's name, a "." and six letters or digits. A process killed between
// creating one and renaming it leaves it behind.
[[nodiscard]] bool IsReplacementTemporaryName(std::string_view name) noexcept;
// A temporary file last written this long ago belongs to no save still under
// way. Another pelzo on the same folders, or an editor saving in one, may be
// writing one right now: the bytes go in within seconds even on a slow stick,
// and every write renews the file's time, so an hour leaves a wide margin
// for a stalled network folder or a flush that waits. A stale file kept a
// while longer costs nothing (it is hidden, and a later start removes it);
// removing a live one would fail that save.
inline constexpr std::chrono::seconds kStaleTemporaryAge = std::chrono::hours(1);
// Removes the temporary files that killed replacements left in `folder`:
// regular files with those names only, last written at least
// kStaleTemporaryAge ago (one dated in the future is kept), never following
// a link or entering a subfolder. Meant for start-up. Returns how many were
// removed.
std::size_t RemoveStaleTemporaryFiles(const std::filesystem::path& folder);

} // namespace pelzo
