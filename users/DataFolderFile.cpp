#include "users/DataFolderFile.h"

#include "base/FileDescriptor.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace pelzo {

std::optional<std::vector<std::uint8_t>> ReadDataFile(const std::filesystem::path& path,
                                                      int* error) {
    // O_NONBLOCK keeps a fifo in place of the file from hanging the open.
    const FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat info {};
    if (fd.Get() < 0 || ::fstat(fd.Get(), &info) != 0 || !S_ISREG(info.st_mode)) {
        if (error)
            *error = fd.Get() < 0 ? errno : EINVAL;
        return std::nullopt;
    }
    return ReadOpenFile(fd.Get(), error);
}

std::optional<std::vector<std::uint8_t>> ReadOpenFile(int fd, int* error) {
    std::vector<std::uint8_t> bytes;
    // Taken whole at once: a log of years grows to tens of megabytes, and
    // growing the buffer step by step would copy it over and over.
    struct stat info {};
    if (::fstat(fd, &info) == 0 && info.st_size > 0)
        bytes.reserve(static_cast<std::size_t>(info.st_size));
    std::uint8_t chunk[65536];
    for (off_t offset = 0;;) {
        const ssize_t n = ::pread(fd, chunk, sizeof chunk, offset);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            if (error)
                *error = errno;
            return std::nullopt;
        }
        if (n == 0)
            return bytes;
        bytes.insert(bytes.end(), chunk, chunk + n);
        offset += n;
    }
}

} // namespace pelzo
