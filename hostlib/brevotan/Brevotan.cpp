// The exported C functions of libbrevotan.so.

#include "base/AtomicWrite.h"
#include "hostlib/BrevotanApi.h"
#include "hostlib/brevotan/DesktopEntry.h"
#include "hostlib/brevotan/HostText.h"
#include "hostlib/brevotan/PrintJob.h"
#include "hostlib/brevotan/SpecialFolders.h"

#include <SDL_image.h>
#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>

// C linkage keeps the plain function name and default visibility exports it; dlsym needs both to
// find the function.
#define BREVOTAN_EXPORT extern "C" __attribute__((visibility("default")))

namespace pelzo::brevotan {

namespace {

// 16 MiB, or 16777216 bytes. A longer file is refused as a whole, not cut.
constexpr std::size_t kMaxClipboardBytes = 16u << 20;

// The folder this library was loaded from: the program folder.
std::filesystem::path LibraryFolder() {
    // dladdr tells which loaded file contains the address of this very function. Links in that
    // path are resolved before its folder is taken; on failure the result is empty, which
    // CreateIconOnDesktop checks.
    Dl_info info{};
    if (::dladdr(reinterpret_cast<void*>(&LibraryFolder), &info) == 0 || !info.dli_fname)
        return {};
    std::error_code error;
    const auto path = std::filesystem::canonical(info.dli_fname, error);
    return error ? std::filesystem::path() : path.parent_path();
}

bool WriteTextFile(const std::string& path, std::string_view text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    // Closing writes out what is still buffered, so the check comes after it; a full disk may only
    // show here. A file that could not be opened fails the same check.
    out.close();
    return !out.fail();
}

} // namespace

} // namespace pelzo::brevotan

using namespace pelzo::brevotan;
using pelzo::Latin1ToUtf8;
using pelzo::ReplaceFileAtomically;
using pelzo::ReplaceOptions;

// Ids other than the two known ones leave `folder` unset and return 0. The buffer is written only
// in the last step, so it is untouched on every failure.
BREVOTAN_EXPORT int GetSpecialFolderPath(int folderId, char* buffer) {
    if (!buffer)
        return 0;
    std::optional<std::filesystem::path> folder;
    if (folderId == pelzo::kDesktopFolderId)
        folder = UserFolder("DESKTOP");
    else if (folderId == pelzo::kDocumentsFolderId)
        folder = UserFolder("DOCUMENTS");
    if (!folder)
        return 0;
    const std::string text = folder->string();
    // A cut path would name another folder: too long is a failure.
    if (text.size() >= static_cast<std::size_t>(pelzo::kBrevotanFolderBufferSize))
        return 0;
    std::memcpy(buffer, text.c_str(), text.size() + 1);
    return 1;
}

// The profile name is required, while a missing title or comment becomes an empty text. Everything
// is checked and the entry built before the launcher is written, so a failure up to then leaves no
// launcher behind, though the desktop folder may have been created.
BREVOTAN_EXPORT int CreateIconOnDesktop(const char* title, const char* comment,
                                        const char* profileName) {
    if (!profileName || profileName[0] == '\0')
        return 0;
    const auto desktop = UserFolder("DESKTOP");
    const auto programFolder = LibraryFolder();
    if (!desktop || programFolder.empty())
        return 0;
    std::error_code error;
    std::filesystem::create_directories(*desktop, error);
    if (!std::filesystem::is_directory(*desktop, error))
        return 0;
    std::filesystem::path icon = programFolder / "pelzo.png";
    // The picture is optional: without it the entry is built with an empty icon path.
    if (!std::filesystem::is_regular_file(icon, error))
        icon.clear();
    const auto entry = BuildDesktopEntry(title ? title : "", comment ? comment : "", profileName,
                                         programFolder / "pelzo", icon);
    if (!entry)
        return 0;
    // Desktops only start launchers that are marked executable.
    const ReplaceOptions executable{.mode = 0755, .throughLink = false};
    const auto target = ChooseShortcutPath(*desktop, profileName);
    return target && ReplaceFileAtomically(*target, *entry, executable) ? 1 : 0;
}

BREVOTAN_EXPORT int CopyTextFileToClipboard(const char* path) {
    // SDL's clipboard belongs to its video part, so without that the file is not even opened.
    if (!path || SDL_WasInit(SDL_INIT_VIDEO) == 0)
        return 0;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return 0;
    std::string text;
    char chunk[65536];
    // The last read usually comes up short and reports failure although it delivered data, which
    // is why gcount is tested too. A file of 70000 bytes comes as 65536 and then 4464; the next
    // read brings nothing and ends the loop.
    while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
        text.append(chunk, static_cast<std::size_t>(in.gcount()));
        if (text.size() > kMaxClipboardBytes)
            return 0;
    }
    // Reaching the end of the file does not set bad(), so this catches only real read errors and
    // keeps a partial text off the clipboard.
    if (in.bad())
        return 0;
    // The clipboard takes a zero-terminated text: a zero byte would cut it.
    std::erase(text, '\0');
    // SDL returns 0 for success, the reverse of this interface, so the result is turned round.
    return SDL_SetClipboardText(AsUtf8(text).c_str()) == 0 ? 1 : 0;
}

BREVOTAN_EXPORT int PrintBitmap(const char* title, SDL_Surface* picture, int copies) {
    if (!picture)
        return 0;
    // The job supplies the path of the file to print and must stay in scope until Submit has
    // returned. An empty path means there is no file to write to.
    const PrintJob job(".png");
    if (job.Path().empty() || IMG_SavePNG(picture, job.Path().c_str()) != 0)
        return 0;
    return job.Submit(Latin1ToUtf8(title ? title : ""), copies) ? 1 : 0;
}

BREVOTAN_EXPORT int PrintAsciiText(const char* title, const char* const* lines, int copies) {
    if (!lines)
        return 0;
    std::string text;
    // Stops at the null pointer, not at an empty text, so blank lines are printed. Each line is
    // converted by itself: the single byte E9 for "é" becomes C3 A9.
    for (const char* const* line = lines; *line; ++line) {
        text += Latin1ToUtf8(*line);
        text += '\n';
    }
    const PrintJob job(".txt");
    if (job.Path().empty() || !WriteTextFile(job.Path(), text))
        return 0;
    return job.Submit(Latin1ToUtf8(title ? title : ""), copies) ? 1 : 0;
}

// The exported functions must keep the types the program looks them up with.
static_assert(std::is_same_v<decltype(&GetSpecialFolderPath), GetSpecialFolderPathFn>);
// The program casts the address it looks up, so a changed parameter would otherwise compile and go
// wrong only when called.
static_assert(std::is_same_v<decltype(&CreateIconOnDesktop), CreateIconOnDesktopFn>);
static_assert(std::is_same_v<decltype(&CopyTextFileToClipboard), CopyTextFileToClipboardFn>);
static_assert(std::is_same_v<decltype(&PrintBitmap), PrintBitmapFn>);
static_assert(std::is_same_v<decltype(&PrintAsciiText), PrintAsciiTextFn>);
