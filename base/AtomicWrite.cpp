#include "base/AtomicWrite.h"

#include "base/FileDescriptor.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <ctime>
#include <memory>
#include <string>
#include <system_error>

namespace pelzo {

namespace {

// mkostemp's "XXXXXX" becomes six of these.
constexpr std::size_t kUniqueLength = 6;

bool IsUniqueCharacter(char c) noexcept {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

// The file that is really replaced: the target, or what a link there names.
std::optional<std::filesystem::path> Destination(const std::filesystem::path& target,
                                                 bool throughLink) {
    std::error_code error;
    if (!throughLink || !std::filesystem::is_symlink(target, error))
        return target;
    auto resolved = std::filesystem::canonical(target, error);
    if (error)
        return std::nullopt;
    return resolved;
}

// Gives the temporary file (which mkostemp made private) the permissions and,
// where allowed, the owner the replaced file had, or those of a new file.
// Both are best effort: a folder on a file system without them (a FAT stick)
// must still take the file.
void TakeOverPermissions(int fd, const std::filesystem::path& destination,
                         const std::optional<mode_t>& mode) {
    struct stat old {};
    const bool existing = ::stat(destination.c_str(), &old) == 0;
    if (existing) {
        // Handing the file back to its owner needs privileges; without them
        // it belongs to whoever writes it.
        static_cast<void>(::fchown(fd, old.st_uid, old.st_gid));
    }
    mode_t chosen = 0;
    if (mode) {
        chosen = *mode;
    } else if (existing) {
        chosen = old.st_mode & 07777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        chosen = 0666 & ~mask;
    }
    static_cast<void>(::fchmod(fd, chosen));
}

void SyncFolder(const std::filesystem::path& folder) {
    const FileDescriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.IsOpen()) {
        // The rename has happened either way; this only makes it last.
        static_cast<void>(::fsync(dir.Get()));
    }
}

} // namespace

bool ReplaceFileAtomically(const std::filesystem::path& target,
                           const std::function<bool(std::FILE*)>& write,
                           const ReplaceOptions& options) {
    const auto destination = Destination(target, options.throughLink);
    if (!destination)
        return false;
    const std::filesystem::path folder =
        destination->has_parent_path() ? destination->parent_path() : std::filesystem::path(".");
    // The name must stay one that IsReplacementTemporaryName recognises.
    std::string temporary =
        (folder / ("." + destination->filename().string() + ".XXXXXX")).string();
    FileDescriptor fd(::mkostemp(temporary.data(), O_CLOEXEC));
    if (!fd.IsOpen())
        return false;

    TakeOverPermissions(fd.Get(), *destination, options.mode);
    std::unique_ptr<std::FILE, FileCloser> file(::fdopen(fd.Get(), "wb"));
    bool ok = false;
    if (file) {
        static_cast<void>(fd.Release()); // the stream closes it now
        ok = write(file.get());
        ok = std::fflush(file.get()) == 0 && ok;
        ok = ::fsync(::fileno(file.get())) == 0 && ok;
        // Closing is where a delayed write error may show.
        ok = std::fclose(file.release()) == 0 && ok;
    }
    ok = ok && ::rename(temporary.c_str(), destination->c_str()) == 0;
    if (!ok) {
        ::unlink(temporary.c_str());
        return false;
    }
    SyncFolder(folder);
    return true;
}

bool ReplaceFileAtomically(const std::filesystem::path& target, std::span<const std::uint8_t> bytes,
                           const ReplaceOptions& options) {
    return ReplaceFileAtomically(
        target,
        [bytes](std::FILE* file) {
            return bytes.empty() ||
                   std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
        },
        options);
}

bool ReplaceFileAtomically(const std::filesystem::path& target, std::string_view bytes,
                           const ReplaceOptions& options) {
    return ReplaceFileAtomically(
        target,
        std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(bytes.data()),
                                      bytes.size()),
        options);
}

bool IsReplacementTemporaryName(std::string_view name) noexcept {
    // ".", at least one character of the target's name, ".", six characters.
    if (name.size() < 1 + 1 + 1 + kUniqueLength || name.front() != '.') {
        return false;
    }
    const std::string_view unique = name.substr(name.size() - kUniqueLength);
    bool plain = true;
    for (const char c : unique) {
        plain = plain && IsUniqueCharacter(c);
    }
    const std::string_view target = name.substr(1, name.size() - 2 - kUniqueLength);
    return plain && name[name.size() - kUniqueLength - 1] == '.' && target != "." && target != "..";
}

std::size_t RemoveStaleTemporaryFiles(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::directory_iterator entries(folder, error);
    std::size_t removed = 0;
    const std::time_t now = std::time(nullptr);
    for (; !error && entries != std::filesystem::directory_iterator(); entries.increment(error)) {
        const std::filesystem::path& path = entries->path();
        struct stat file {};
        // lstat: a link is never followed, whatever it points to.
        if (!IsReplacementTemporaryName(path.filename().string()) ||
            ::lstat(path.c_str(), &file) != 0 || !S_ISREG(file.st_mode) || file.st_mtime > now ||
            now - file.st_mtime < kStaleTemporaryAge.count()) {
            continue;
        }
        if (::unlink(path.c_str()) == 0) {
            ++removed;
        }
    }
    return removed;
}

} // namespace pelzo
