// The exercise editors gallery: a developer tool that opens the exercise
// manager, the generic and the correspondence editor, the three-picture
// dialog and the editors' questions and messages on the program's shipped
// exercises, and saves the screen of each as a PNG picture, in the language
// given. Run it from the program folder.
//
// Usage: exercise_editors_gallery OUTPUT_FOLDER [it|en]

#include "base/FileAccess.h"
#include "base/TJoinFile.h"
#include "base/TStringTable.h"
#include "core/Commands.h"
#include "core/Scale.h"
#include "core/TEvent.h"
#include "core/TMenuContext.h"
#include "editors/EditorParts.h"
#include "editors/TCorrDialog.h"
#include "editors/TExerDialog.h"
#include "editors/TExerGenDialog.h"
#include "editors/TThreeImageDialog.h"
#include "graphics/TFont.h"
#include "graphics/TScreen.h"
#include "gui/CentredDialogs.h"
#include "gui/TListBox.h"
#include "tests/support/TempFolder.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

namespace pelzo {
namespace {

class Gallery {
public:
    Gallery(TScreen& screen, std::filesystem::path folder, std::string language)
        : m_screen(screen), m_folder(std::move(folder)), m_language(std::move(language)) {}

    bool Save(TMenuContext& menu, const char* name) {
        menu.Idle();
        const std::string path =
            (m_folder / (std::string(name) + "-" + m_language + ".png")).string();
        if (!m_screen.SavePng(path)) {
            std::fprintf(stderr, "exercise_editors_gallery: cannot write %s\n", path.c_str());
            return false;
        }
        std::printf("%s\n", path.c_str());
        return true;
    }
    void Clear() { m_screen.Clear(m_screen.MapColour(22)); }

private:
    TScreen& m_screen;
    std::filesystem::path m_folder;
    std::string m_language;
};

// Sends one command to the top dialog, as a button would.
void Send(TMenuContext& menu, int command) {
    TEvent event;
    event.command = command;
    menu.HandleEvent(event);
    menu.Idle();
}

int Run(const std::filesystem::path& folder, const std::string& language) {
    std::filesystem::create_directories(folder);
    const std::filesystem::path program = std::filesystem::current_path();
    test::TempFolder user;
    test::EnvVar home("PELZO_HOME", user.Path().string());
    test::EnvVar shipped("PELZO_PROGRAM_DIR", program.string());
    auto screen = TScreen::Create();
    if (!screen) {
        return 1;
    }
    const ActiveScreenScope scope(*screen);
    const auto font = TFont::OpenTrueType((program / "fonts" / "menu.ttf").string(), ScaleLen(16));
    if (!font) {
        std::fprintf(stderr, "exercise_editors_gallery: no font\n");
        return 1;
    }
    screen->SetFont(font.get());
    auto archive = TJoinFile::Load((program / "resource.bin").string());
    SetMainArchive(archive.get());
    SetStringTable(TStringTable::FromFile((program / language / "pelzo.str").string()));
    Gallery gallery(*screen, folder, language);
    bool ok = true;
    const Rect full{0, 0, screen->Width() - 1, screen->Height() - 1};
    {
        gallery.Clear();
        TMenuContext menu(0);
        menu.PushDialog(
            std::make_unique<TExerDialog>(0, 0, ScaleLen(600), ScaleLen(400), "animali"));
        ok = gallery.Save(menu, "exercise-manager") && ok;
    }
    {
        gallery.Clear();
        TMenuContext menu(0);
        std::string name = "frutta";
        menu.PushDialog(std::make_unique<TExerGenDialog>(
            ScaleLen(10), ScaleLen(10), full.x2 - ScaleLen(10), full.y2 - ScaleLen(10), 4, name));
        ok = gallery.Save(menu, "generic-editor") && ok;
        std::string none;
        menu.PushDialog(std::make_unique<TExerGenDialog>(
            ScaleLen(10), ScaleLen(10), full.x2 - ScaleLen(10), full.y2 - ScaleLen(10), 6, none));
        ok = gallery.Save(menu, "generic-editor-new") && ok;
        Send(menu, cmSaveFile);
        ok = gallery.Save(menu, "generic-editor-too-few") && ok;
    }
    {
        gallery.Clear();
        TMenuContext menu(0);
        std::string name = "animali";
        menu.PushDialog(std::make_unique<TCorrDialog>(ScaleLen(10), ScaleLen(10), ScaleLen(600),
                                                      full.y2 - ScaleLen(10), name));
        ok = gallery.Save(menu, "correspondence-editor") && ok;
        Send(menu, cmEditObject);
        ok = gallery.Save(menu, "three-pictures") && ok;
        Send(menu, cmClose);
        Send(menu, cmNewObject);
        Send(menu, cmConfirmObject);
        ok = gallery.Save(menu, "three-pictures-missing") && ok;
    }
    {
        gallery.Clear();
        TMenuContext menu(0);
        std::string name;
        auto owned = std::make_unique<TExerGenDialog>(
            ScaleLen(10), ScaleLen(10), full.x2 - ScaleLen(10), full.y2 - ScaleLen(10), 2, name);
        TExerGenDialog* editor = owned.get();
        menu.PushDialog(std::move(owned));
        std::uint8_t answer = 0;
        AskAbout(*editor, GetText(14, 41), "frutta", answer);
        ok = gallery.Save(menu, "replace-question") && ok;
        Send(menu, cmClose);
        ReportNotWritten(*editor, "tipo2\\frutta.ese");
        ok = gallery.Save(menu, "save-failed") && ok;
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
