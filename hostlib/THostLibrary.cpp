/*
 * Calls functions of a shared library that is opened anew for each call. The public methods turn
 * the program's types into C types, and WithFunction loads, looks up, calls and unloads. Since the
 * library is gone when WithFunction returns, results must be copied out inside the callback.
 */
#include "hostlib/THostLibrary.h"

#include "base/FileAccess.h"
#include "base/FileDescriptor.h"
#include "hostlib/BrevotanApi.h"

#include <dlfcn.h>
#include <stdlib.h>

#include <memory>
#include <system_error>
#include <vector>

namespace pelzo {

namespace {

struct LibraryCloser {
    // unique_ptr skips the deleter for a null handle, so dlclose only gets handles that dlopen
    // returned.
    void operator()(void* handle) const noexcept { ::dlclose(handle); }
};
using LibraryHandle = std::unique_ptr<void, LibraryCloser>;

} // namespace

THostLibrary THostLibrary::InProgramFolder() {
    return THostLibrary(LibraryDir() / kBrevotanLibraryName);
}

// `name` and Fn must belong together: the symbol is an untyped address and the cast cannot check
// it. RTLD_NOW makes a library with unresolved functions fail at loading, which returns false,
// instead of in the middle of a call.
template <typename Fn, typename Call>
bool THostLibrary::WithFunction(const char* name, Call&& call) const {
    // RTLD_LOCAL keeps the library's names out of the program's; it is gone
    // again when the handle closes at the end of this call.
    const LibraryHandle library(::dlopen(m_libraryPath.c_str(), RTLD_NOW | RTLD_LOCAL));
    if (!library)
        return false;
    void* symbol = ::dlsym(library.get(), name);
    if (!symbol)
        return false;
    return call(reinterpret_cast<Fn>(symbol));
}

bool THostLibrary::GetSpecialFolderPath(int folderId, std::string& path) const {
    return WithFunction<GetSpecialFolderPathFn>(
        "GetSpecialFolderPath", [&](GetSpecialFolderPathFn fn) {
            // The library fills a separate buffer, so `path` changes only on success. The last
            // byte is set to zero so that reading the buffer as a text stops inside it.
            std::vector<char> buffer(kBrevotanFolderBufferSize, '\0');
            if (fn(folderId, buffer.data()) == 0)
                return false;
            buffer.back() = '\0';
            path = buffer.data();
            return true;
        });
}

bool THostLibrary::CreateIconOnDesktop(std::string_view title, std::string_view comment,
                                       std::string_view profileName) const {
    // A string_view need not end with a zero, so each text is copied into a string before its
    // pointer is handed over.
    const std::string titleText(title), commentText(comment), nameText(profileName);
    return WithFunction<CreateIconOnDesktopFn>(
        "CreateIconOnDesktop", [&](CreateIconOnDesktopFn fn) {
            return fn(titleText.c_str(), commentText.c_str(), nameText.c_str()) != 0;
        });
}

bool THostLibrary::CopyTextFileToClipboard(const std::filesystem::path& file) const {
    return WithFunction<CopyTextFileToClipboardFn>(
        "CopyTextFileToClipboard",
        [&](CopyTextFileToClipboardFn fn) { return fn(file.c_str()) != 0; });
}

// The library only takes a file path, so the text is written to a temporary file that is removed
// once the call returns, whether or not the copying worked.
bool THostLibrary::CopyTextToClipboard(std::string_view text) const {
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::temp_directory_path(error);
    if (error)
        return false;
    std::string name = (folder / "pelzo-clipboard-XXXXXX").string();
    // mkstemp replaces the six X in `name` itself, creates the file and opens it, so `name` holds
    // the real path from here on.
    FileDescriptor fd(::mkstemp(name.data()));
    if (!fd.IsOpen())
        return false;
    const bool written =
        WriteAll(fd.Get(), std::as_bytes(std::span(text.data(), text.size()))) && fd.Close();
    const bool copied = written && CopyTextFileToClipboard(name);
    std::filesystem::remove(name, error);
    return copied;
}

bool THostLibrary::PrintBitmap(std::string_view title, SDL_Surface* picture, int copies) const {
    const std::string titleText(title);
    return WithFunction<PrintBitmapFn>("PrintBitmap", [&](PrintBitmapFn fn) {
        return fn(titleText.c_str(), picture, copies) != 0;
    });
}

bool THostLibrary::PrintAsciiText(std::string_view title, std::span<const std::string> lines,
                                  int copies) const {
    const std::string titleText(title);
    // The pointers refer to the caller's strings, which stay alive during the call. The null at
    // the end is how the library finds the end of the list.
    std::vector<const char*> pointers;
    pointers.reserve(lines.size() + 1);
    for (const std::string& line : lines)
        pointers.push_back(line.c_str());
    pointers.push_back(nullptr);
    return WithFunction<PrintAsciiTextFn>("PrintAsciiText", [&](PrintAsciiTextFn fn) {
        return fn(titleText.c_str(), pointers.data(), copies) != 0;
    });
}

bool THostLibrary::PrintTitledText(std::string_view title,
                                   std::span<const std::string> lines) const {
    // Two lines become a page of four: the title, an empty line and the two lines.
    std::vector<std::string> page{std::string(title), std::string()};
    page.insert(page.end(), lines.begin(), lines.end());
    return PrintAsciiText(title, page, 1);
}

} // namespace pelzo
