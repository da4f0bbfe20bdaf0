// The exercise editors gallery: a developer tool that opens the exercise
// manager, the generic and the correspondence editor, the picture chooser of
// a reopened exercise, the three-picture dialog and the editors' questions
// and messages on the program's shipped exercises, and saves the screen of
// each as a PNG picture, in the language given. Run it from the program
// folder.
//
// Usage: exercise_editors_gallery OUTPUT_FOLDER [it|en]

#include "base/FileAccess.h"
#include "core/Commands.h"
#include "core/Scale.h"
#include "core/TEvent.h"
#include "core/TMenuContext.h"
#include "editors/EditorParts.h"
#include "editors/TCorrDialog.h"
#include "editors/TExerDialog.h"
#include "editors/TExerGenDialog.h"
#include "editors/TThreeImageDialog.h"
#include "gui/CentredDialogs.h"
#include "gui/TListBox.h"
#include "tests/support/GalleryScreen.h"
#include "tests/support/TempFolder.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

namespace pelzo {
namespace {

// Saves the screen once the menu has drawn what it waits to draw.
bool Save(test::GalleryScreen& gallery, TMenuContext& menu, const char* name) {
    menu.Idle();
    return gallery.SaveNamed(name);
}

// Sends one command to the top dialog, as a button would.
void Send(TMenuContext& menu, int command) {
    TEvent event;
    event.command = command;
    menu.HandleEvent(event);
    menu.Idle();
}

int Run(const test::GalleryArgs& args) {
    test::TempFolder user;
    test::EnvVar home("PELZO_HOME", user.Path().string());
    test::GalleryScreen gallery("exercise_editors_gallery", args);
    if (!gallery.Ready()) {
        return 1;
    }
    bool ok = true;
    const Rect full{0, 0, gallery.Screen().Width() - 1, gallery.Screen().Height() - 1};
    {
        gallery.Clear();
        TMenuContext menu(0);
        menu.PushDialog(
            std::make_unique<TExerDialog>(0, 0, ScaleLen(600), ScaleLen(400), "animali"));
        ok = Save(gallery, menu, "exercise-manager") && ok;
    }
    {
        gallery.Clear();
        TMenuContext menu(0);
        std::string name = "frutta";
        menu.PushDialog(std::make_unique<TExerGenDialog>(
            ScaleLen(10), ScaleLen(10), full.x2 - ScaleLen(10), full.y2 - ScaleLen(10), 4, name));
        ok = Save(gallery, menu, "generic-editor") && ok;
        // The chooser of a reopened exercise opens where its pictures are.
        Send(menu, cmChoosePicture);
        ok = Save(gallery, menu, "generic-editor-chooser") && ok;
        Send(menu, cmClose);
        std::string none;
        menu.PushDialog(std::make_unique<TExerGenDialog>(
            ScaleLen(10), ScaleLen(10), full.x2 - ScaleLen(10), full.y2 - ScaleLen(10), 6, none));
        ok = Save(gallery, menu, "generic-editor-new") && ok;
        Send(menu, cmSaveFile);
        ok = Save(gallery, menu, "generic-editor-too-few") && ok;
    }
    {
        gallery.Clear();
        TMenuContext menu(0);
        std::string name = "animali";
        menu.PushDialog(std::make_unique<TCorrDialog>(ScaleLen(10), ScaleLen(10), ScaleLen(600),
                                                      full.y2 - ScaleLen(10), name));
        ok = Save(gallery, menu, "correspondence-editor") && ok;
        Send(menu, cmEditObject);
        ok = Save(gallery, menu, "three-pictures") && ok;
        Send(menu, cmClose);
        Send(menu, cmNewObject);
        Send(menu, cmConfirmObject);
        ok = Save(gallery, menu, "three-pictures-missing") && ok;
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
        ok = Save(gallery, menu, "replace-question") && ok;
        Send(menu, cmClose);
        ReportNotWritten(*editor, "tipo2\\frutta.ese");
        ok = Save(gallery, menu, "save-failed") && ok;
    }
    return ok ? 0 : 1;
}

} // namespace
} // namespace pelzo

int main(int argc, char** argv) {
    return pelzo::Run(pelzo::test::GalleryArgs::Read(argc, argv));
}
