#include "base/FileAccess.h"

#include "base/TextHelpers.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <system_error>

namespace pelzo {

namespace {

constexpr char kStoredSeparator = '\\';

std::string Env(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::string(value) : std::string();
}

fs::path HomeDir() {
    std::string home = Env("HOME");
    if (home.empty()) {
        if (const passwd* pw = getpwuid(getuid()); pw != nullptr && pw->pw_dir != nullptr) {
            home = pw->pw_dir;
        }
    }
    return home;
}

// $XDG_DATA_HOME, or ~/.local/share when it is unset or not absolute.
fs::path XdgDataHome() {
    const fs::path xdg = Env("XDG_DATA_HOME");
    if (!xdg.empty() && xdg.is_absolute()) {
        return xdg;
    }
    return HomeDir() / ".local" / "share";
}

bool EnsureDir(const fs::path& dir) {
    std::error_code ec;
    fs::create_directories(dir, ec);
    return fs::is_directory(dir, ec);
}

bool Exists(const fs::path& p) {
    std::error_code ec;
    return fs::symlink_status(p, ec).type() != fs::file_type::not_found && !ec;
}

// The name in folder that equals name ignoring ASCII letter case, if any.
std::optional<fs::path> FindNoCase(const fs::path& folder, const std::string& name) {
    std::error_code ec;
    fs::directory_iterator it(folder.empty() ? fs::path(".") : folder, ec);
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        const std::string candidate = it->path().filename().string();
        if (EqualNoCase(candidate, name)) {
            return candidate;
        }
    }
    return std::nullopt;
}

struct Walked {
    fs::path path;
    bool found{false}; // every component exists
};

// Follows rel from base one component at a time: the exact spelling when it
// exists, else a name differing only in letter case. Components past the
// first missing one are kept as given.
Walked WalkFrom(const fs::path& base, const fs::path& rel) {
    Walked result{base, true};
    for (const fs::path& part : rel) {
        const std::string name = part.string();
        if (name.empty()) {
            continue;
        }
        fs::path next = result.path / part;
        if (result.found && name != "." && name != ".." && !Exists(next)) {
            if (std::optional<fs::path> other = FindNoCase(result.path, name)) {
                next = result.path / *other;
            } else {
                result.found = false;
            }
        }
        result.path = std::move(next);
    }
    result.found = result.found && Exists(result.path);
    return result;
}

// The user's copy of a relative stored path: existing (possibly case-blind) or where it would go.
Walked InUserDir(const fs::path& rel) {
    return WalkFrom(UserDir(), rel);
}

fs::path ExecutableDir() {
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path() : exe.parent_path();
}

// A build folder keeps everything next to the executable; an installed
// program keeps its data and its private library at fixed places relative
// to its own folder (../share/pelzo from /usr/bin), so a copy unpacked under
// any root finds its own files.
bool IsInstalled(const fs::path& exeDir) {
    std::error_code ec;
    return !exeDir.empty() && fs::is_directory(exeDir / PELZO_INSTALLED_DATA_DIR, ec);
}

// The folders are read from the environment at every use, so a relative one
// would be taken from the working directory again after the move into the
// user folder (PELZO_HOME=home would then mean home/home). Each is turned
// into an absolute path once, from the directory the program started in.
void MakeFolderVariablesAbsolute() {
    for (const char* name : {"PELZO_HOME", "PELZO_DATA_DIR", "PELZO_PROGRAM_DIR", "HOME"}) {
        const fs::path value = Env(name);
        if (value.empty() || value.is_absolute()) {
            continue;
        }
        std::error_code ec;
        const fs::path absolute = fs::absolute(value, ec).lexically_normal();
        if (!ec) {
            ::setenv(name, absolute.c_str(), 1);
        }
    }
}

} // namespace

fs::path UserDirName() {
    fs::path dir = Env("PELZO_HOME");
    if (dir.empty()) {
        dir = XdgDataHome() / "pelzo";
    }
    return dir;
}

fs::path UserDir() {
    fs::path dir = UserDirName();
    return EnsureDir(dir) ? dir : fs::path();
}

bool CanCreateFilesIn(const fs::path& folder) {
    // Probe with a fresh, uniquely named file so that no existing file is
    // ever truncated by the test. Its name is a replacement's temporary name,
    // so one left by a kill is swept away at the next start.
    std::string probe = (folder / ".testwrit.XXXXXX").string();
    const int fd = ::mkostemp(probe.data(), O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    ::close(fd);
    ::unlink(probe.c_str());
    return true;
}

fs::path ShippedDir() {
    const fs::path overridden = Env("PELZO_PROGRAM_DIR");
    if (!overridden.empty()) {
        return overridden;
    }
    const fs::path exeDir = ExecutableDir();
    if (IsInstalled(exeDir)) {
        return (exeDir / PELZO_INSTALLED_DATA_DIR).lexically_normal();
    }
    return exeDir;
}

fs::path LibraryDir() {
    const fs::path overridden = Env("PELZO_PROGRAM_DIR");
    if (!overridden.empty()) {
        return overridden;
    }
    const fs::path exeDir = ExecutableDir();
    if (IsInstalled(exeDir)) {
        return (exeDir / PELZO_INSTALLED_LIBRARY_DIR).lexically_normal();
    }
    return exeDir;
}

bool EnterUserDir() {
    MakeFolderVariablesAbsolute();
    const fs::path dir = UserDir();
    std::error_code ec;
    if (dir.empty()) {
        return false;
    }
    fs::current_path(dir, ec);
    return !ec;
}

fs::path DataDir() {
    const fs::path overridden = Env("PELZO_DATA_DIR");
    if (!overridden.empty()) {
        EnsureDir(overridden);
        return overridden;
    }
    const fs::path user = UserDir();
    if (!user.empty() && CanCreateFilesIn(user)) {
        return user;
    }
    const fs::path fallback = XdgDataHome() / "morvelia" / "PELZO2";
    EnsureDir(fallback);
    return fallback;
}

fs::path NativePath(std::string_view stored) {
    std::string native(stored);
    std::replace(native.begin(), native.end(), kStoredSeparator, '/');
    return native;
}

std::string StoredPath(const fs::path& native) {
    std::string stored = native.string();
    std::replace(stored.begin(), stored.end(), '/', kStoredSeparator);
    return stored;
}

std::optional<fs::path> FindForRead(std::string_view stored) {
    if (stored.empty()) {
        return std::nullopt;
    }
    const fs::path native = NativePath(stored);
    if (native.is_absolute()) {
        return Exists(native) ? std::optional<fs::path>(native) : std::nullopt;
    }
    for (const fs::path& base : {UserDir(), ShippedDir()}) {
        if (base.empty()) {
            continue;
        }
        Walked walked = WalkFrom(base, native);
        if (walked.found) {
            return std::move(walked.path);
        }
    }
    return std::nullopt;
}

bool StoredExists(std::string_view stored) {
    return FindForRead(stored).has_value();
}

bool IsShippedOnly(std::string_view stored) {
    const fs::path native = NativePath(stored);
    if (stored.empty() || native.is_absolute() || InUserDir(native).found) {
        return false;
    }
    const fs::path shipped = ShippedDir();
    return !shipped.empty() && WalkFrom(shipped, native).found;
}

fs::path PathForWrite(std::string_view stored) {
    const fs::path native = NativePath(stored);
    if (native.is_absolute()) {
        return native;
    }
    fs::path target = InUserDir(native).path;
    if (target.has_parent_path()) {
        EnsureDir(target.parent_path());
    }
    return target;
}

fs::path WriteDestination(std::string_view stored) {
    const fs::path native = NativePath(stored);
    if (native.is_absolute()) {
        return native;
    }
    std::error_code ec;
    const fs::path home = fs::absolute(UserDirName(), ec);
    return (ec ? UserDirName() : home) / native;
}

FilePtr OpenForRead(std::string_view stored, const char* mode) {
    const std::optional<fs::path> path = FindForRead(stored);
    if (!path) {
        return nullptr;
    }
    // Only plain files: opening a named pipe waits for a writer that may
    // never come, and a device may never end.
    std::error_code ec;
    if (!fs::is_regular_file(*path, ec)) {
        return nullptr;
    }
    return FilePtr(std::fopen(path->c_str(), mode));
}

FilePtr OpenForWrite(std::string_view stored, const char* mode) {
    return FilePtr(std::fopen(PathForWrite(stored).c_str(), mode));
}

std::optional<std::vector<std::uint8_t>> ReadWholeFile(std::string_view stored,
                                                       std::size_t maxBytes) {
    FilePtr file = OpenForRead(stored, "rb");
    if (file == nullptr || std::fseek(file.get(), 0, SEEK_END) != 0) {
        return std::nullopt;
    }
    const long size = std::ftell(file.get());
    if (size < 0 || static_cast<unsigned long>(size) > maxBytes ||
        std::fseek(file.get(), 0, SEEK_SET) != 0) {
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    if (std::fread(bytes.data(), 1, bytes.size(), file.get()) != bytes.size()) {
        return std::nullopt;
    }
    return bytes;
}

bool RemoveUserFile(std::string_view stored) {
    if (stored.empty()) {
        return false;
    }
    const fs::path native = NativePath(stored);
    const fs::path target = native.is_absolute() ? native : InUserDir(native).path;
    std::error_code ec;
    if (native.is_absolute() ? !Exists(target) : !InUserDir(native).found) {
        return false;
    }
    return fs::remove(target, ec) && !ec;
}

std::vector<DirEntry> ListFolder(std::string_view storedFolder) {
    const fs::path native = NativePath(storedFolder);
    std::vector<std::pair<fs::path, bool>> folders; // folder, is the shipped one
    if (native.is_absolute()) {
        folders.emplace_back(native, false);
    } else {
        for (const bool shipped : {false, true}) {
            const fs::path base = shipped ? ShippedDir() : UserDir();
            if (base.empty()) {
                continue;
            }
            if (Walked walked = WalkFrom(base, native); walked.found) {
                folders.emplace_back(std::move(walked.path), shipped);
            }
        }
    }
    std::map<std::string, DirEntry> merged;
    for (const auto& [folder, shipped] : folders) {
        std::error_code ec;
        fs::directory_iterator it(folder, ec);
        for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
            std::string name = it->path().filename().string();
            if (merged.contains(name)) {
                continue; // the user's entry came first and wins
            }
            std::error_code typeError;
            const bool isDir = it->is_directory(typeError);
            merged.emplace(name, DirEntry{name, isDir, shipped});
        }
    }
    std::vector<DirEntry> entries;
    entries.reserve(merged.size());
    for (auto& [name, entry] : merged) {
        entries.push_back(std::move(entry));
    }
    return entries;
}

bool SaveFileAtomically(std::string_view stored, std::span<const std::uint8_t> bytes) {
    if (stored.empty()) {
        return false;
    }
    return ReplaceFileAtomically(PathForWrite(stored), bytes);
}

bool IsPlainFileName(std::string_view name) noexcept {
    return !name.empty() && name.front() != '.' &&
           name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

} // namespace pelzo
