// The editors gallery: a developer tool that opens the activity-list editor
// over the main menu, the exercise-type choice, the exercise list, the name
// question, the replace question and the failed-save message, and saves each
// screen as a PNG picture. It reads the program's archive, texts and fonts
// the way the program does (PELZO_PROGRAM_DIR points at a built program
// folder); PELZO_HOME should name a scratch folder, where it writes a few
// sample exercises and a list.
//
// Usage: editors_gallery OUTPUT_FOLDER [it|en]

#include "base/FileAccess.h"
#include "base/TStringTable.h"
#include "core/Commands.h"
#include "core/Scale.h"
#include "core/TContext.h"
#include "core/TEvent.h"
#include "core/TMenuContext.h"
#include "editors/EditorMakers.h"
#include "editors/EditorParts.h"
#include "editors/TActListDialog.h"
#include "editors/TExerListDialog.h"
#include "editors/TTypeExerDialog.h"
#include "gui/CentredDialogs.h"
#include "gui/TFileListBox.h"
#include "gui/TListBox.h"
#include "menus/TMainMenuContext.h"
#include "tests/support/GalleryScreen.h"
#include "users/CurrentProfile.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

namespace pelzo {
namespace {

// The bytes go out exactly as given, so the caller's text has to carry its own \r\n line ends. The
// cast to void drops the result: a sample that could not be written does not stop the run or
// change its exit code.
void WriteSample(std::string_view stored, std::string_view text) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    (void)SaveFileAtomically(stored, {bytes, text.size()});
}

// The five lines of the list name samples as folder and name without the ending: tipo1\casa stands
// for tipo1\casa.ese. The sixth sample, whose name holds an accented letter written as two UTF-8
// bytes, is in no list. The list is stored under giochi, the same name that Run puts in the
// profile and gives to the list editor.
void MakeSamples() {
    for (const char* name : {"tipo2\\mare.ese", "tipo2\\bosco.ese", "tipo2\\citt\xC3\xA0.ese",
                             "tipo1\\casa.ese", "tipo6\\frutta.ese", "tipo5\\animali.ese"}) {
        WriteSample(name, "a\r\nb\r\nc\r\n");
    }
    WriteSample(
        "liste\\giochi.lst",
        "tipo1\\casa\r\ntipo2\\mare\r\ntipo6\\frutta\r\ntipo5\\animali\r\ntipo2\\bosco\r\n");
}

// Returns 1 when the gallery is not ready or when a picture could not be saved, and main passes
// that on as the exit code. In each step Save stands to the left of && ok, so a failed picture
// does not keep the later ones from being taken.
int Run(const test::GalleryArgs& args) {
    test::GalleryScreen gallery("editors_gallery", args);
    if (!gallery.Ready()) {
        return 1;
    }
    MakeSamples();
    // With the language it, the first picture is named it-list-editor.png, so runs in both
    // languages can share one output folder.
    const std::string p = args.language + "-";
    bool ok = true;
    {
        TContext root;
        ResetCurrentProfile();
        std::strcpy(profileName, "Giulia");
        currentProfile.gameMode = static_cast<std::uint32_t>(GameMode::ActivityList);
        std::strcpy(currentProfile.activityList, "giochi");
        TMenuServices services;
        services.makeListEditor = MakeListEditor;
        SetInner(root, std::make_unique<TMainMenuContext>(services, LastProfile::Keep));
        auto& menu = *static_cast<TMenuContext*>(root.Inner());
        auto* mainDialog = dynamic_cast<TDialog*>(menu.TopDialog());
        std::string listName = "giochi";
        const Rect bounds =
            mainDialog->RelativeRect(ScaleLen(10), ScaleLen(10), ScaleLen(500), ScaleLen(-10));
        auto editor = std::make_unique<TActListDialog>(bounds, listName);
        // Taken before the move, since editor is empty after it. The pointer is good only while
        // the menu holds the dialog, which ends at the PopDialog just before fresh is pushed.
        auto* list = editor.get();
        menu.PushDialog(std::move(editor));
        list->ListView()->Select(2);
        list->Idle();
        ok = gallery.Save(p + "list-editor.png") && ok;

        std::uint32_t type = 2;
        bool confirmed = false;
        menu.PushDialog(std::make_unique<TTypeExerDialog>(
            list->RelativeRect(ScaleLen(20), ScaleLen(20), ScaleLen(-20), ScaleLen(300)), type,
            confirmed));
        ok = gallery.Save(p + "type-choice.png") && ok;
        menu.PopDialog();

        std::string line;
        // Type 2 is the type with three of the samples, so there is a second line to select.
        auto exercises = std::make_unique<TExerListDialog>(
            list->RelativeRect(ScaleLen(20), ScaleLen(20), ScaleLen(300), ScaleLen(400)), line, 2);
        auto* exerciseList = exercises.get();
        menu.PushDialog(std::move(exercises));
        exerciseList->Files()->Select(2);
        exerciseList->Files()->Redraw();
        exerciseList->Idle();
        ok = gallery.Save(p + "exercise-list.png") && ok;
        menu.PopDialog();

        std::string newName;
        auto fresh = std::make_unique<TActListDialog>(bounds, newName);
        auto* freshList = fresh.get();
        // The choice and the exercise list were popped after their pictures, so this pop takes off
        // the first list editor. The bounds come from the main dialog and still hold for the new
        // one.
        menu.PopDialog();
        menu.PushDialog(std::move(fresh));
        // One byte more than the longest name, for the closing zero.
        char typed[kMaxEditorName + 1] = "spesa";
        AskName(*freshList, GetText(14, 34), typed);
        ok = gallery.Save(p + "name-question.png") && ok;
        menu.PopDialog();
        // Nothing reads the answer, because the question is popped once its picture is taken.
        std::uint8_t answer = 0;
        AskAbout(*freshList, GetText(14, 41), "giochi", answer);
        ok = gallery.Save(p + "replace-question.png") && ok;
        menu.PopDialog();
        ReportNotWritten(*freshList, "liste\\spesa.lst");
        ok = gallery.Save(p + "not-saved.png") && ok;
        menu.PopDialog();
        ShowNote(*freshList, 14, 42);
        ok = gallery.Save(p + "bad-name.png") && ok;
        // Locals go in reverse order, so newName, typed and answer would be gone before root is
        // destroyed. Taking the menu out of root here ends its use while the variables handed to
        // its dialogs still exist.
        SetInner(root, nullptr);
    }
    return ok ? 0 : 1;
}

} // namespace
} // namespace pelzo

int main(int argc, char** argv) {
    return pelzo::Run(pelzo::test::GalleryArgs::Read(argc, argv));
}
