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
#include "core/CommandQueue.h"
#include "core/Commands.h"
#include "core/KeyCodes.h"
#include "core/Scale.h"
#include "core/TEvent.h"
#include "core/TMenuContext.h"
#include "editors/TBigLowDialog.h"
#include "editors/TLoadImageDialog.h"
#include "gui/TInputLine.h"
#include "tests/support/GalleryScreen.h"
#include "tests/support/TempFolder.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace pelzo {
namespace {

namespace fs = std::filesystem;

// Hands records to the menu context the way the main loop does.
class Driver {
public:
    explicit Driver(TMenuContext& menu) : m_menu(menu) {}

    // A turn without a command of its own takes the next one from the queue. An event that brings
    // a command leaves the queue alone until a later turn.
    void Turn(TEvent event = {}) {
        if (event.command == 0) {
            event.command = TakeCommand();
        }
        m_menu.HandleEvent(event);
        m_menu.Idle();
    }
    // The command goes straight into the event, as if its button had been pressed, without passing
    // through the queue.
    void Command(int command) {
        TEvent event;
        event.command = command;
        Turn(event);
        Settle();
    }
    // sym is the key and key is what it types. Without a typed character both are the same, as for
    // Return or Tab. The release carries the plain key again, so the character is entered by the
    // press alone.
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
            // Through unsigned char, because a plain char may be signed and letters beyond ASCII
            // would become negative key numbers.
            Key(static_cast<unsigned char>(c), static_cast<unsigned char>(c));
        }
    }
    // A turn takes at most one command from the queue, and handling it may post another or open a
    // dialog. Ten empty turns let such a chain run out before the screen is saved.
    void Settle() {
        for (int i = 0; i < 10; ++i) {
            Turn();
        }
    }
    // Opens the helicopter editor on `name` (borrowed while it is open).
    TBigLowDialog& OpenEditor(std::string& name) {
        auto dialog = std::make_unique<TBigLowDialog>(ScaleLen(10), ScaleLen(10), ScaleLen(600),
                                                      ScaleLen(400), name);
        // The reference is taken before the dialog is moved into the menu context. It is good only
        // as long as the editor stays open.
        TBigLowDialog& editor = *dialog;
        m_menu.PushDialog(std::move(dialog));
        Settle();
        return editor;
    }

private:
    TMenuContext& m_menu;
};

void CopySamples(const fs::path& pictures) {
    // Creates the pictures folder too, which the copies below need. The empty "holidays" folder
    // gives the chooser a folder line to show.
    fs::create_directories(pictures / "holidays");
    for (const char* name : {"mela.png", "orsetto.png", "palla.png", "pulcino.png", "razzo.png"}) {
        // A sample that is not found is skipped and a failed copy is ignored through ec, so the
        // gallery goes on with fewer pictures.
        if (const auto sample = FindForRead(std::string("immagini\\") + name)) {
            std::error_code ec;
            fs::copy_file(*sample, pictures / name, fs::copy_options::overwrite_existing, ec);
        }
    }
}

int Run(const test::GalleryArgs& args) {
    // Declared first and so destroyed last: the folder outlives the variables that point into it
    // and the screen opened later.
    test::TempFolder scratch;
    // The variables are set before the gallery and the dialogs start, so that home, settings and
    // user files all lead into the scratch folder.
    test::EnvVar home("HOME", (scratch.Path() / "home").string());
    test::EnvVar config("XDG_CONFIG_HOME", (scratch.Path() / "config").string());
    test::EnvVar user("PELZO_HOME", (scratch.Path() / "user").string());
    test::EnvVar data("PELZO_DATA_DIR", (scratch.Path() / "data").string());
    const fs::path pictures = scratch.Path() / "home" / "Pictures";
    fs::create_directories(scratch.Path() / "home" / "Desktop");
    CopySamples(pictures);

    test::GalleryScreen gallery("picture_editors_gallery", args);
    if (!gallery.Ready()) {
        return 1;
    }
    bool ok = true;

    {
        gallery.Clear();
        // Every scene has a menu context of its own, so dialogs left open in one scene do not
        // appear in the next.
        TMenuContext menu(0);
        Driver driver(menu);
        std::string directory = StoredPath(pictures);
        std::string file = "orsetto.png";
        menu.PushDialog(std::make_unique<TLoadImageDialog>(
            ScaleLen(10), ScaleLen(10), ScaleLen(630), ScaleLen(470), GetText(14, 9), directory,
            file, THostLibrary::InProgramFolder(), std::vector<fs::path>{}));
        driver.Settle();
        // The save stands before "&& ok" on purpose: in the other order one failed picture would
        // keep all later ones from being saved.
        ok = gallery.SaveNamed("picture-chooser") && ok;
        driver.Command(cmPlacesList);
        ok = gallery.SaveNamed("picture-chooser-places") && ok;
    }
    {
        gallery.Clear();
        TMenuContext menu(0);
        Driver driver(menu);
        std::string name;
        TBigLowDialog& editor = driver.OpenEditor(name);
        ok = gallery.SaveNamed("helicopter-new") && ok;
        driver.Command(cmSaveFile);
        ok = gallery.SaveNamed("helicopter-picture-missing") && ok;
        // Closes the message first; otherwise the text typed below would go to the message and not
        // to the editor.
        driver.Key(key::Return);

        editor.Field()->Focus();
        driver.Type(pictures.string() + "/razzo.png");
        // Leaving the field makes the preview load the typed picture.
        driver.Key(key::Tab);
        driver.Key(key::Right);
        driver.Key(key::Right);
        driver.Command(cmSaveFile);
        ok = gallery.SaveNamed("helicopter-name") && ok;
        // This save has a use beyond its picture: the next scene opens "razzo" and later needs the
        // name to be taken.
        driver.Type("razzo");
        driver.Key(key::Return);
    }
    {
        gallery.Clear();
        TMenuContext menu(0);
        Driver driver(menu);
        std::string name = "razzo";
        driver.OpenEditor(name);
        ok = gallery.SaveNamed("helicopter-editor") && ok;

        std::string other;
        // A second editor on top of the first, this one on a new exercise, so that its save has to
        // ask for a name.
        TBigLowDialog& editor = driver.OpenEditor(other);
        driver.Command(cmChoosePicture);
        ok = gallery.SaveNamed("helicopter-chooser") && ok;
        driver.Key(key::Escape);
        editor.Field()->Focus();
        driver.Type(pictures.string() + "/palla.png");
        driver.Command(cmSaveFile);
        // The name of the exercise saved in the scene before, which brings up the question about
        // replacing it.
        driver.Type("razzo");
        driver.Key(key::Return);
        ok = gallery.SaveNamed("helicopter-replace") && ok;
        // Answers yes, so the second editor saves and closes; the first one is still open beneath.
        driver.Key('y', 'y');

        // The exercise folder cannot be made: a file stands in its place.
        fs::remove_all(scratch.Path() / "user" / "tipo1");
        std::FILE* blocker = std::fopen((scratch.Path() / "user" / "tipo1").c_str(), "w");
        // fclose() must not be given a null pointer, so a file that could not be opened is
        // skipped.
        if (blocker != nullptr) {
            std::fclose(blocker);
        }
        std::string third = "razzo";
        driver.OpenEditor(third);
        driver.Command(cmSaveFile);
        ok = gallery.SaveNamed("helicopter-not-saved") && ok;
    }
    // The exit code is 0 only if every picture was saved, so a script can tell when one is
    // missing.
    return ok ? 0 : 1;
}

} // namespace
} // namespace pelzo

int main(int argc, char** argv) {
    return pelzo::Run(pelzo::test::GalleryArgs::Read(argc, argv));
}
