#include "registration/FileAccess.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>

namespace pelzo {

namespace {

// Owns one file descriptor.
class FileDescriptor final {
public:
    explicit FileDescriptor(int fd) : m_fd(fd) {}
    ~FileDescriptor() { Close(); }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    [[nodiscard]] int Get() const { return m_fd; }
    [[nodiscard]] bool IsOpen() const { return m_fd >= 0; }

    // Closing is where a delayed write error may show, so the caller asks.
    bool Close() {
        if (m_fd < 0) {
            return true;
        }
        const int result = ::close(std::exchange(m_fd, -1));
        return result == 0;
    }

private:
    int m_fd = -1;
};

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

void SyncFolder(const std::filesystem::path& folder) {
    FileDescriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.IsOpen()) {
        // The rename has happened either way; this only hurries it to disk.
        static_cast<void>(::fsync(dir.Get()));
    }
}

} // namespace

FileContents ReadWholeFile(const std::filesystem::path& path) {
    // Non-blocking so that a pipe at the path cannot stall the open.
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (!file.IsOpen()) {
        return {errno == ENOENT ? FileState::Missing : FileState::Unreadable, {}};
    }
    struct stat info {};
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
            return {FileState::Unreadable, {}};
        }
        if (got == 0) {
            return contents;
        }
        contents.bytes.append(buffer, static_cast<std::size_t>(got));
    }
}

bool ReplaceFileAtomically(const std::filesystem::path& path, std::string_view bytes) {
    std::error_code error;
    std::filesystem::path target = path;
    if (std::filesystem::is_symlink(path, error)) {
        target = std::filesystem::canonical(path, error);
        if (error) {
            return false;
        }
    }

    struct stat old {};
    const bool existing = ::stat(target.c_str(), &old) == 0;

    const std::filesystem::path folder = target.parent_path();
    std::string temporary = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
    FileDescriptor file(::mkostemp(temporary.data(), O_CLOEXEC));
    if (!file.IsOpen()) {
        return false;
    }

    // mkostemp makes the file private, but other programs read this one: it
    // gets the old file's mode, or the usual mode of a new file.
    bool ok = true;
    if (existing) {
        ok = ::fchmod(file.Get(), old.st_mode & 07777) == 0;
        // Handing the file back to its owner needs privileges; without them
        // it belongs to whoever ran the tool, with the old permissions.
        if (ok && ::fchown(file.Get(), old.st_uid, old.st_gid) != 0) {
            errno = 0;
        }
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        ok = ::fchmod(file.Get(), 0666 & ~mask) == 0;
    }
    ok = ok && WriteAll(file.Get(), bytes) && ::fsync(file.Get()) == 0;
    ok = file.Close() && ok;
    ok = ok && ::rename(temporary.c_str(), target.c_str()) == 0;
    if (!ok) {
        ::unlink(temporary.c_str());
        return false;
    }
    SyncFolder(folder);
    return true;
}

} // namespace pelzo
