#include "base/FileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <cerrno>

namespace pelzo {

namespace {

bool TakeLock(int fd) {
    while (::flock(fd, LOCK_EX) != 0) {
        if (errno != EINTR)
            return false;
    }
    return true;
}

// True when the locked descriptor still is the file the path names: a
// rewrite renames a new file over the path, and the old one it leaves
// behind takes no more records.
bool StillNamed(int fd, const std::filesystem::path& path) {
    struct stat opened {};
    struct stat named {};
    return ::fstat(fd, &opened) == 0 && ::lstat(path.c_str(), &named) == 0 &&
           opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

} // namespace

LockedFile& LockedFile::operator=(LockedFile&& other) noexcept {
    if (this != &other) {
        Unlock();
        m_fd = std::move(other.m_fd);
    }
    return *this;
}

LockedFile LockedFile::Open(const std::filesystem::path& path, int flags, mode_t mode, int* error) {
    // O_NONBLOCK keeps a fifo in place of the file from hanging the open; it
    // changes nothing for a plain file.
    const int openFlags = flags | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK;
    for (;;) {
        FileDescriptor fd(::open(path.c_str(), openFlags, mode));
        struct stat info {};
        if (!fd.IsOpen() || ::fstat(fd.Get(), &info) != 0 || !S_ISREG(info.st_mode)) {
            if (error)
                *error = fd.IsOpen() ? EINVAL : errno;
            return {};
        }
        if (!TakeLock(fd.Get())) {
            if (error)
                *error = errno;
            return {};
        }
        if (StillNamed(fd.Get(), path))
            return LockedFile(std::move(fd));
        // Replaced (or removed) while waiting: the closing descriptor takes
        // its lock along, and the file now named is tried.
    }
}

void LockedFile::Unlock() {
    // Explicit, not left to close: a forked child may share the open file.
    if (m_fd.IsOpen())
        static_cast<void>(::flock(m_fd.Get(), LOCK_UN));
}

} // namespace pelzo
