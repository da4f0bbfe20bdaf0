/*
 * Reads a file through a single descriptor: open it, check its kind, then append blocks until
 * read() reports the end.
 */
#include "registration/FileAccess.h"

#include "base/FileDescriptor.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pelzo {

FileContents ReadWholeFile(const std::filesystem::path& path) {
    // Non-blocking so that a pipe at the path cannot stall the open.
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (!file.IsOpen()) {
        // Only ENOENT counts as missing; a refused permission, for example, gives Unreadable.
        return {errno == ENOENT ? FileState::Missing : FileState::Unreadable, {}};
    }
    struct stat info {};
    // Asks the open descriptor, not the path, so the answer is about the very file read below.
    if (::fstat(file.Get(), &info) != 0 || !S_ISREG(info.st_mode)) {
        return {FileState::Unreadable, {}};
    }
    FileContents contents{FileState::Read, {}};
    char buffer[4096];
    for (;;) {
        const ssize_t got = ::read(file.Get(), buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            // Bytes gathered so far are dropped, so a partial read is never reported as Read.
            return {FileState::Unreadable, {}};
        }
        if (got == 0) {
            return contents;
        }
        contents.bytes.append(buffer, static_cast<std::size_t>(got));
    }
}

} // namespace pelzo
