#pragma once

// Exclusive advisory locks (flock) that let several pelzo processes share a
// file that is appended to and rewritten: two children's sessions on one
// computer, or the teacher's results archive beside a session. flock rather
// than fcntl locks: an fcntl lock is dropped when the process closes any
// descriptor of the file, which every plain read elsewhere in the program
// would do; a flock lock belongs to its own open file and also keeps threads
// of one process apart. The kernel drops a lock when its process dies, so a
// lock is never left behind by a kill.

#include "base/FileDescriptor.h"

#include <sys/types.h>

#include <filesystem>

namespace pelzo {

// A file opened and locked exclusively; the lock is released on destruction.
class LockedFile final {
public:
    LockedFile() = default;
    LockedFile(LockedFile&&) noexcept = default;
    LockedFile& operator=(LockedFile&& other) noexcept;
    LockedFile(const LockedFile&) = delete;
    LockedFile& operator=(const LockedFile&) = delete;
    ~LockedFile() { Unlock(); }

    // Opens `path` with `flags` (O_NOFOLLOW and O_CLOEXEC are added) and
    // waits for the lock. A file that another holder replaced by renaming a
    // new one over it while this one waited is opened again, so the lock
    // always covers the file the path names now. Plain files only: anything
    // else is not opened. errno-style reason in `error` when not open.
    static LockedFile Open(const std::filesystem::path& path, int flags, mode_t mode = 0666,
                           int* error = nullptr);

    [[nodiscard]] bool IsOpen() const { return m_fd.IsOpen(); }
    [[nodiscard]] int Get() const { return m_fd.Get(); }

private:
    explicit LockedFile(FileDescriptor fd) : m_fd(std::move(fd)) {}
    void Unlock();

    FileDescriptor m_fd;
};

} // namespace pelzo
