#pragma once

// The galleries' one set-up: the developer tools that open dialogs on a
// screen and save what they show as PNG pictures for a person to look at.
// A gallery runs from the program folder (or names it in PELZO_PROGRAM_DIR)
// and is called as: GALLERY OUTPUT_FOLDER [it|en].

#include "base/FileAccess.h"
#include "base/TJoinFile.h"
#include "base/TStringTable.h"
#include "core/Scale.h"
#include "graphics/SavePng.h"
#include "graphics/TFont.h"
#include "graphics/TScreen.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace pelzo::test {

// The output folder and the language a gallery was asked for.
struct GalleryArgs {
    std::filesystem::path folder;
    std::string language;

    static GalleryArgs Read(int argc, char** argv) {
        return {argc > 1 ? argv[1] : ".", argc > 2 ? argv[2] : "en"};
    }
};

// The screen with the menu font, the program's archive and the texts of one
// language, installed while the object lives, and the saving of pictures
// into the output folder (each path written is printed on standard output).
class GalleryScreen {
public:
    // `tool` names the gallery in its messages on standard error.
    GalleryScreen(std::string tool, const GalleryArgs& args)
        : m_tool(std::move(tool)), m_folder(args.folder), m_language(args.language) {
        // The program folder is the current one unless the caller named one.
        setenv("PELZO_PROGRAM_DIR", std::filesystem::current_path().c_str(), 0);
        std::error_code ignored;
        std::filesystem::create_directories(m_folder, ignored);
        m_screen = TScreen::Create();
        if (!m_screen) {
            std::fprintf(stderr, "%s: no screen\n", m_tool.c_str());
            return;
        }
        m_scope.emplace(*m_screen);
        m_font = OpenMenuFont();
        if (!m_font) {
            std::fprintf(stderr, "%s: no menu font\n", m_tool.c_str());
            return;
        }
        m_screen->SetFont(m_font.get());
        m_archive = TJoinFile::Load((ShippedDir() / "resource.bin").string());
        if (!m_archive) {
            std::fprintf(stderr, "%s: no resource.bin in %s\n", m_tool.c_str(),
                         ShippedDir().c_str());
            return;
        }
        SetMainArchive(m_archive.get());
        SetStringTable(TStringTable::FromFile(m_language + "\\pelzo.str"));
    }
    ~GalleryScreen() {
        SetStringTable(nullptr);
        SetMainArchive(nullptr);
    }
    GalleryScreen(const GalleryScreen&) = delete;
    GalleryScreen& operator=(const GalleryScreen&) = delete;

    // False when the screen, the font or the archive is missing (already told).
    [[nodiscard]] bool Ready() const { return m_archive != nullptr; }
    [[nodiscard]] TScreen& Screen() { return *m_screen; }
    [[nodiscard]] TFont& Font() { return *m_font; }
    [[nodiscard]] const std::string& Language() const { return m_language; }

    // Saves the whole screen as `fileName` in the output folder.
    bool Save(std::string_view fileName) {
        const std::string path = PathOf(fileName);
        return Written(m_screen->SavePng(path), path);
    }
    // Saves the screen as "<stem>-<language>.png".
    bool SaveNamed(std::string_view stem) { return Save(NamedFile(stem)); }
    // Saves a picture drawn off the screen as "<stem>-<language>.png".
    bool SaveSurfaceNamed(SDL_Surface& surface, std::string_view stem) {
        const std::string path = PathOf(NamedFile(stem));
        return Written(SaveSurfacePng(surface, path), path);
    }
    // Saves a picture drawn off the screen as `fileName`.
    bool SaveSurface(SDL_Surface& surface, std::string_view fileName) {
        const std::string path = PathOf(fileName);
        return Written(SaveSurfacePng(surface, path), path);
    }
    // The desktop colour the program shows behind its dialogs.
    void Clear() { m_screen->Clear(m_screen->MapColour(22)); }

private:
    static std::unique_ptr<TFont> OpenMenuFont() {
        const auto file = FindForRead("fonts\\menu.ttf");
        return file ? TFont::OpenTrueType(file->string(), ScaleLen(16)) : nullptr;
    }
    [[nodiscard]] std::string NamedFile(std::string_view stem) const {
        return std::string(stem) + "-" + m_language + ".png";
    }
    [[nodiscard]] std::string PathOf(std::string_view fileName) const {
        return (m_folder / fileName).string();
    }
    bool Written(bool saved, const std::string& path) const {
        if (!saved) {
            std::fprintf(stderr, "%s: cannot write %s\n", m_tool.c_str(), path.c_str());
            return false;
        }
        std::printf("%s\n", path.c_str());
        return true;
    }

    std::string m_tool;
    std::filesystem::path m_folder;
    std::string m_language;
    std::unique_ptr<TScreen> m_screen;
    std::optional<ActiveScreenScope> m_scope;
    std::unique_ptr<TFont> m_font;
    std::unique_ptr<TJoinFile> m_archive;
};

} // namespace pelzo::test
