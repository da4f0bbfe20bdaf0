/*
 * Turns folders on disk into the lines of the picture chooser, and converts between a folder's
 * three spellings: the system's path, the stored path with backslashes and the Latin-1 text on
 * screen. A chooser starts at ChooserStartFolder, lists a folder with PictureFolderEntries, goes
 * down with JoinStored and up with ParentFolder; an empty parent stands for the places of
 * RootFolderEntries. FolderForExercise gives the form an exercise keeps. Nothing is remembered
 * between calls, so a new listing reads the disk again.
 */
#include "editors/PictureFolders.h"

#include "base/FileAccess.h"
#include "base/Latin1.h"
#include "base/TextHelpers.h"
#include "hostlib/brevotan/SpecialFolders.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>

namespace pelzo {
namespace {

namespace fs = std::filesystem;

// Stored paths use this separator whatever the system uses, so a file name that itself contains a
// backslash could not be told from two path steps.
constexpr char kSeparator = '\\';
// The folder of the shipped sample pictures, inside the program folder.
constexpr std::string_view kSamplesFolder = "immagini";

// Extension groups in the order the chooser lists them.
constexpr std::array<std::array<std::string_view, 2>, 4> kPictureGroups{{
    {".bmp", ""},
    {".png", ""},
    {".jpg", ".jpeg"},
    {".gif", ""},
}};

// The error_code form makes a missing or unreachable path count as no folder instead of throwing.
[[nodiscard]] bool IsFolder(const fs::path& path) {
    std::error_code ec;
    return fs::is_directory(path, ec);
}

// A name that a stored path can hold and that a teacher expects to see.
[[nodiscard]] bool Listable(std::string_view name) noexcept {
    return !name.empty() && name.front() != '.' &&
           std::none_of(name.begin(), name.end(), [](char c) {
               // Without the cast, accented letters in UTF-8 would be negative where char is
               // signed, and would be dropped as control characters.
               const auto u = static_cast<unsigned char>(c);
               return c == kSeparator || u < 32 || u == 127;
           });
}

[[nodiscard]] int PictureGroup(std::string_view name) noexcept {
    for (std::size_t g = 0; g < kPictureGroups.size(); ++g) {
        for (const std::string_view ext : kPictureGroups[g]) {
            // The empty filler in a group must be skipped, since it would match the end of any
            // name. The name must be longer than the extension, so ".png" alone is no picture.
            // "Foto.JPEG" has 9 characters: its last 5 match ".jpeg" and give group 2.
            if (!ext.empty() && name.size() > ext.size() &&
                EqualNoCase(name.substr(name.size() - ext.size()), ext)) {
                return static_cast<int>(g);
            }
        }
    }
    return -1;
}

[[nodiscard]] std::string UserName() {
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
    passwd entry{};
    passwd* result = nullptr;
    // getpwuid_r also returns 0 when the user has no entry, so result is checked too. The name
    // points into buffer and is copied out by the return. USER is the fallback.
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &result) == 0 && result &&
        result->pw_name) {
        return result->pw_name;
    }
    const char* user = std::getenv("USER");
    return user != nullptr ? user : "";
}

// A place as the list shows it: "~/" and the rest for the home folder and
// the folders in it, which keeps the lines short; any other one in full.
[[nodiscard]] std::string ShownPlace(const fs::path& folder, const std::optional<fs::path>& home) {
    std::string shown;
    // A home of "/" is excluded, because every absolute folder would then be shown under "~".
    if (home && home->is_absolute() && home->has_relative_path()) {
        const fs::path inside = folder.lexically_relative(home->lexically_normal());
        // With home /home/u, the folder /home/u/Foto gives "Foto" and is shown as "~/Foto/", while
        // /mnt gives "../../mnt" and is shown in full.
        if (!inside.empty() && *inside.begin() != "..") {
            shown = inside == "." ? "~" : ShownPath(StoredPath("~" / inside));
        }
    }
    if (shown.empty()) {
        shown = ShownPath(StoredPath(folder));
    }
    if (shown.back() != '/') {
        shown.push_back('/');
    }
    return shown;
}

// Collects the start places in the order they are added. A place that is absent, relative or no
// folder is skipped silently, so callers need not check first.
class TRootListBuilder {
public:
    void Add(const std::optional<fs::path>& folder, std::string shown = {}) {
        if (!folder || !folder->is_absolute() || !IsFolder(*folder)) {
            return;
        }
        std::string stored = StoredPath(folder->lexically_normal());
        // lexically_normal keeps a trailing separator, which would hide a duplicate from the
        // comparison below. The size test spares the root, which is nothing but a separator.
        if (stored.size() > 1 && stored.back() == kSeparator) {
            stored.pop_back();
        }
        // The first entry for a folder wins, along with its label. Paths are compared as text, so
        // a link to a listed folder still gets a line of its own.
        if (std::any_of(m_entries.begin(), m_entries.end(),
                        [&](const TPictureEntry& e) { return e.target == stored; })) {
            return;
        }
        if (shown.empty()) {
            shown = ShownPlace(NativePath(stored), m_home);
        }
        m_entries.push_back(TPictureEntry{std::move(shown), std::move(stored), true});
    }
    [[nodiscard]] std::vector<TPictureEntry> Take() { return std::move(m_entries); }

private:
    std::optional<fs::path> m_home = brevotan::HomeFolder();
    std::vector<TPictureEntry> m_entries;
};

} // namespace

std::vector<TPictureEntry> RootFolderEntries(std::string_view samplesLabel,
                                             std::span<const fs::path> mediaParents) {
    TRootListBuilder list;
    list.Add(fs::path("/"));
    list.Add(brevotan::HomeFolder());
    for (const std::string_view key : {"DESKTOP", "DOCUMENTS", "PICTURES"}) {
        list.Add(brevotan::UserFolder(key));
    }
    const fs::path shipped = ShippedDir();
    if (!shipped.empty()) {
        list.Add(shipped / kSamplesFolder, std::string(samplesLabel));
    }
    for (const fs::path& parent : mediaParents) {
        std::vector<fs::path> mounts;
        std::error_code ec;
        // A parent that does not exist sets ec, which skips the loop and goes on to the next
        // parent. An error midway keeps the mounts found so far.
        for (fs::directory_iterator it(parent, ec); !ec && it != fs::directory_iterator();
             it.increment(ec)) {
            if (Listable(it->path().filename().string())) {
                mounts.push_back(it->path());
            }
        }
        // Directory iteration has no defined order, so the mounts are sorted to keep the list
        // steady.
        std::sort(mounts.begin(), mounts.end());
        for (const fs::path& mount : mounts) {
            list.Add(mount);
        }
    }
    return list.Take();
}

std::vector<fs::path> DefaultMediaParents() {
    std::vector<fs::path> parents;
    // Without this test an empty user name would make /media itself a parent, and the folders of
    // users would be listed as media.
    if (const std::string user = UserName(); !user.empty() && Listable(user)) {
        parents.push_back(fs::path("/media") / user);
        parents.push_back(fs::path("/run/media") / user);
    }
    parents.emplace_back("/mnt");
    return parents;
}

std::vector<TPictureEntry> PictureFolderEntries(std::string_view storedFolder) {
    std::vector<TPictureEntry> folders;
    // One list for each extension group, so that each can be sorted by itself and then appended
    // behind the folders.
    std::array<std::vector<TPictureEntry>, kPictureGroups.size()> pictures;
    if (!NativePath(storedFolder).is_absolute()) {
        return folders;
    }
    for (const DirEntry& entry : ListFolder(storedFolder)) {
        if (!Listable(entry.name)) {
            continue;
        }
        std::string shown = Utf8ToLatin1(entry.name);
        if (entry.isDir) {
            shown.push_back('/');
            // The target keeps the file system's own bytes, because the Latin-1 text is for
            // display and may not lead back to the file.
            folders.push_back(TPictureEntry{std::move(shown), entry.name, true});
        } else if (const int group = PictureGroup(entry.name); group >= 0) {
            pictures[static_cast<std::size_t>(group)].push_back(
                TPictureEntry{std::move(shown), entry.name, false});
        }
    }
    // Names in the order a teacher reads them, capitals or not.
    const auto byName = [](const TPictureEntry& a, const TPictureEntry& b) {
        return CompareNoCase(a.shown, b.shown) < 0;
    };
    std::stable_sort(folders.begin(), folders.end(), byName);
    for (auto& group : pictures) {
        std::stable_sort(group.begin(), group.end(), byName);
        std::move(group.begin(), group.end(), std::back_inserter(folders));
    }
    return folders;
}

std::string ParentFolder(std::string_view storedFolder) {
    if (storedFolder.size() <= 1) {
        return {};
    }
    const std::size_t cut = storedFolder.find_last_of(kSeparator);
    if (cut == std::string_view::npos) {
        return {};
    }
    // For "\a" the separator is at 0, and max keeps one character, giving "\". An empty result
    // would jump straight to the list of places.
    return std::string(storedFolder.substr(0, std::max<std::size_t>(cut, 1)));
}

std::string JoinStored(std::string_view storedFolder, std::string_view name) {
    std::string path(storedFolder);
    // No second separator is added after the root: "\" and "a" give "\a". An empty folder leaves
    // the name as it is.
    if (!path.empty() && path.back() != kSeparator) {
        path.push_back(kSeparator);
    }
    path.append(name);
    return path;
}

std::string ChooserStartFolder(std::string_view storedFolder) {
    if (!storedFolder.empty()) {
        if (const auto found = FindForRead(storedFolder); found && IsFolder(*found)) {
            // The path is made absolute because PictureFolderEntries returns nothing for a
            // relative folder.
            std::string stored = StoredPath(fs::absolute(*found).lexically_normal());
            // With a trailing separator left on, ParentFolder would turn "\a\" into "\a", the same
            // folder, and a step up would seem to do nothing.
            while (stored.size() > 1 && stored.back() == kSeparator) {
                stored.pop_back();
            }
            return stored;
        }
    }
    for (const auto& folder : {brevotan::UserFolder("PICTURES"), brevotan::HomeFolder()}) {
        if (folder && folder->is_absolute() && IsFolder(*folder)) {
            return StoredPath(folder->lexically_normal());
        }
    }
    return std::string(1, kSeparator);
}

std::string FolderForExercise(std::string_view storedFolder) {
    const fs::path shipped = ShippedDir();
    if (shipped.empty()) {
        return std::string(storedFolder);
    }
    std::error_code ec;
    // Both paths have their links resolved before they are compared, so a program folder reached
    // through a link is still recognised. With the program in /opt/p, \opt\p\immagini is kept as
    // "immagini", while \opt\q gives "../q" and stays as it was.
    const fs::path base = fs::weakly_canonical(shipped, ec);
    const fs::path folder = fs::weakly_canonical(NativePath(storedFolder), ec);
    const fs::path relative = folder.lexically_relative(base);
    if (ec || relative.empty() || *relative.begin() == ".." || relative == ".") {
        return std::string(storedFolder);
    }
    return StoredPath(relative);
}

std::string ShownPath(std::string_view stored) {
    std::string shown = Utf8ToLatin1(stored);
    // The result is for display: with its separators replaced it is no longer a stored path.
    std::replace(shown.begin(), shown.end(), kSeparator, '/');
    return shown;
}

} // namespace pelzo
