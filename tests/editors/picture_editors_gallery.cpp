// The picture editors gallery: a developer tool that opens the picture
// chooser (a folder of pictures with one previewed, and the places above
// "/") and the helicopter exercise editor with each of its questions and
// messages, and saves the screen of each as a PNG picture, in the language
// given. It reads the program's archive, texts, fonts and sample pictures
// from PELZO_PROGRAM_DIR; the home and user folders are scratch folders.
//
// Usage: picture_editors_gallery OUTPUT_FOLDER [it|en]

#include "base/FileAccess.h"
#include "base/Shapes.h"
#include "base/TJoinFile.h"
#include "base/TStringTable.h"
#include "core/CommandQueue.h"
#include "core/Commands.h"
#include "core/KeyCodes.h"
#include "core/Scale.h"
#include "core/TEvent.h"
#include "core/TMenuContext.h"
#include "editors/TBigLowDialog.h"
#include "editors/TLoadImageDialog.h"
#include "graphics/TFont.h"
#include "graphics/TScreen.h"
#include "gui/TInputLine.h"
#include "tests/support/TempFolder.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace pelzo {
namespace {

namespace fs = std::filesystem;

class Gallery {
public:
    Gallery(TScreen& screen, fs::path folder, std::string language)
        : m_screen(screen), m_folder(std::move(folder)), m_language(std::move(language)) {}

    bool Save(const char* name) {
        const std::string path =
            (m_folder / (std::string(name) + "-" + m_language + ".png")).string();
        if (!m_screen.SavePng(path)) {
            std::fprintf(stderr, "picture_editors_gallery: cannot write %s\n", path.c_str());
            return false;
        }
        std::printf("%s\n", path.c_str());
        return true;
    }
    void Clear() { m_screen.Clear(m_screen.MapColour(22)); }

private:
    TScreen& m_screen;
    fs::path m_folder;
    std::string m_language;
};

// Hands records to the menu context the way the main loop does.
class Driver {
public:
    explicit Driver(TMenuContext& menu) : m_menu(menu) {}

    void Turn(TEvent event = {}) {
        if (event.command == 0) {
            event.command = TakeCommand();
        }
        m_menu.HandleEvent(event);
        m_menu.Idle();
    }
    void Command(int command) {
        TEvent event;
        event.command = command;
        Turn(event);
        Settle();
    }
    void Key(int sym, int typed = 0) {
        TEvent down;
        down.keyState = ksPressed;
        down.sym = sym;
        down.key = typed != 0 ? typed : sym;
        Turn(down);
        TEvent up = down;
        up.keyState = ksReleased;
        up.key = sym;
        Turn(up);
        Settle();
    }
    void Type(std::string_view text) {
        for (const char c : text) {
            Key(static_cast<unsigned char>(c), static_cast<unsigned char>(c));
        }
    }
    void Settle() {
        for (int i = 0; i < 10; ++i) {
            Turn();
        }
    }
    // Opens the helicopter editor on `name` (borrowed while it is open).
    TBigLowDialog& OpenEditor(std::string& name) {
        auto dialog = std::make_unique<TBigLowDialog>(ScaleLen(10), ScaleLen(10), ScaleLen(600),
                                                      ScaleLen(400), name);
        TBigLowDialog& editor = *dialog;
        m_menu.PushDialog(std::move(dialog));
        Settle();
        return editor;
    }

private:
    TMenuContext& m_menu;
};

void CopySamples(const fs::path& pictures) {
    fs::create_directories(pictures / "holidays");
    for (const char* name : {"mela.png", "orsetto.png", "palla.png", "pulcino.png", "razzo.png"}) {
        if (const auto sample = FindForRead(std::string("immagini\\") + name)) {
            std::error_code ec;
            fs::copy_file(*sample, pictures / name, fs::copy_options::overwrite_existing, ec);
        }
    }
}

int Run(const fs::path& folder, const std::string& language) {
    fs::create_directories(folder);
    test::TempFolder scratch;
    test::EnvVar home("HOME", (scratch.Path() / "home").string());
    test::EnvVar config("XDG_CONFIG_HOME", (scratch.Path() / "config").string());
    test::EnvVar user("PELZO_HOME", (scratch.Path() / "user").string());
    test::EnvVar data("PELZO_DATA_DIR", (scratch.Path() / "data").string());
    const fs::path pictures = scratch.Path() / "home" / "Pictures";
    fs::create_directories(scratch.Path() / "home" / "Desktop");
    CopySamples(pictures);

    auto screen = TScreen::Create();
    if (!screen) {
        return 1;
    }
    const ActiveScreenScope scope(*screen);
    const auto fontFile = FindForRead("fonts\\menu.ttf");
    const auto font = fontFile ? TFont::OpenTrueType(fontFile->string(), ScaleLen(16)) : nullptr;
    if (!font) {
        std::fprintf(stderr, "picture_editors_gallery: no font\n");
        return 1;
    }
    screen->SetFont(font.get());
    auto archive = TJoinFile::Load("resource.bin");
    SetMainArchive(archive.get());
    SetStringTable(TStringTable::FromFile(language + "\\pelzo.str"));
    Gallery gallery(*screen, folder, language);
    bool ok = true;

    {
        gallery.Clear();
        TMenuContext menu(0);
        Driver driver(menu);
        std::string directory = StoredPath(pictures);
        std::string file = "orsetto.png";
        menu.PushDialog(std::make_unique<TLoadImageDialog>(
            ScaleLen(10), ScaleLen(10), ScaleLen(630), ScaleLen(470), GetText(14, 9), directory,
            file, THostLibrary::InProgramFolder(), std::vector<fs::path>{}));
        driver.Settle();
        ok = gallery.Save("picture-chooser") && ok;
        driver.Command(cmPlacesList);
        ok = gallery.Save("picture-chooser-places") && ok;
    }
    {
        gallery.Clear();
        TMenuContext menu(0);
        Driver driver(menu);
        std::string name;
        TBigLowDialog& editor = driver.OpenEditor(name);
        ok = gallery.Save("helicopter-new") && ok;
        driver.Command(cmSaveFile);
        ok = gallery.Save("helicopter-picture-missing") && ok;
        driver.Key(key::Return);

        editor.Field()->Focus();
        driver.Type(pictures.string() + "/razzo.png");
        driver.Key(key::Tab);
        driver.Key(key::Right);
        driver.Key(key::Right);
        driver.Command(cmSaveFile);
        ok = gallery.Save("helicopter-name") && ok;
        driver.Type("razzo");
        driver.Key(key::Return);
    }
    {
        gallery.Clear();
        TMenuContext menu(0);
        Driver driver(menu);
        std::string name = "razzo";
        driver.OpenEditor(name);
        ok = gallery.Save("helicopter-editor") && ok;

        std::string other;
        TBigLowDialog& editor = driver.OpenEditor(other);
        driver.Command(cmChoosePicture);
        ok = gallery.Save("helicopter-chooser") && ok;
        driver.Key(key::Escape);
        editor.Field()->Focus();
        driver.Type(pictures.string() + "/palla.png");
        driver.Command(cmSaveFile);
        driver.Type("razzo");
        driver.Key(key::Return);
        ok = gallery.Save("helicopter-replace") && ok;
        driver.Key('y', 'y');

        // The exercise folder cannot be made: a file stands in its place.
        fs::remove_all(scratch.Path() / "user" / "tipo1");
        std::FILE* blocker = std::fopen((scratch.Path() / "user" / "tipo1").c_str(), "w");
        if (blocker != nullptr) {
            std::fclose(blocker);
        }
        std::string third = "razzo";
        driver.OpenEditor(third);
        driver.Command(cmSaveFile);
        ok = gallery.Save("helicopter-not-saved") && ok;
    }
    SetStringTable(nullptr);
    SetMainArchive(nullptr);
    return ok ? 0 : 1;
}

} // namespace
} // namespace pelzo

int main(int argc, char** argv) {
    const std::filesystem::path folder = argc > 1 ? argv[1] : ".";
    const std::string language = argc > 2 ? argv[2] : "en";
    return pelzo::Run(folder, language);
}
