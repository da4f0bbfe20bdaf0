#pragma once

// The program's side of the host utility library (printing, clipboard, the
// user's folders, desktop shortcuts). The library, libbrevotan.so, is loaded
// from the program folder at each call, the function is looked up by name,
// called, and the library unloaded again; nothing stays loaded. When the
// library or the function is missing the call does nothing and returns false.

#include <SDL.h>

#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace pelzo {

class THostLibrary final {
public:
    // The program's own copy of the library (LibraryDir: next to the
    // executable in a build, the private library folder when installed).
    [[nodiscard]] static THostLibrary InProgramFolder();
    explicit THostLibrary(std::filesystem::path libraryPath)
        : m_libraryPath(std::move(libraryPath)) {}

    // 0 the desktop, 5 the documents folder. `path` keeps its text on failure.
    bool GetSpecialFolderPath(int folderId, std::string& path) const;
    // A desktop launcher that starts the program for `profileName`.
    bool CreateIconOnDesktop(std::string_view title, std::string_view comment,
                             std::string_view profileName) const;
    bool CopyTextFileToClipboard(const std::filesystem::path& file) const;
    // A text held in memory goes through a private temporary file of the
    // system's temporary folder (never the data folder), gone again at once.
    bool CopyTextToClipboard(std::string_view text) const;
    bool PrintBitmap(std::string_view title, SDL_Surface* picture, int copies = 1) const;
    bool PrintAsciiText(std::string_view title, std::span<const std::string> lines,
                        int copies = 1) const;
    // One copy of the lines with the title standing above them on the page
    // (a teacher printing several children's results tells the sheets apart),
    // and as the job's title.
    bool PrintTitledText(std::string_view title, std::span<const std::string> lines) const;

    [[nodiscard]] const std::filesystem::path& LibraryPath() const { return m_libraryPath; }

private:
    // Loads the library, finds `name` and runs `call` with it; false when the
    // library or the function is missing, else what `call` returned.
    template <typename Fn, typename Call> bool WithFunction(const char* name, Call&& call) const;

    std::filesystem::path m_libraryPath;
};

} // namespace pelzo
