// The toolkit gallery: a developer tool that opens one dialog holding every
// control of the toolkit and saves the screen as PNG pictures, once with the
// dialog active and once greyed under a message dialog, plus the standard
// dialogs. It reads the program's fonts, pictures and texts the way the
// program does (user folder, then the shipped folder; PELZO_PROGRAM_DIR
// points at a built program folder).
//
// Usage: gui_gallery [OUTPUT_FOLDER]

#include "base/FileAccess.h"
#include "base/Shapes.h"
#include "core/TMenuContext.h"
#include "graphics/TScreen.h"
#include "gui/TAnalogSel.h"
#include "gui/TCheckBox.h"
#include "gui/TCheckBoxes.h"
#include "gui/TColorSelector.h"
#include "gui/TDialog.h"
#include "gui/TFileListBox.h"
#include "gui/TGetNameDialog.h"
#include "gui/TImage.h"
#include "gui/TImageButton.h"
#include "gui/TInputLine.h"
#include "gui/TLabel.h"
#include "gui/TListBox.h"
#include "gui/TMenuLine.h"
#include "gui/TMessageDialog.h"
#include "gui/TQueryDialog.h"
#include "gui/TRadioButtons.h"
#include "gui/TScrollBar.h"
#include "gui/TStaticText.h"
#include "gui/TTextButton.h"
#include "tests/support/GalleryScreen.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

namespace pelzo {
namespace {

// The variables the controls edit, alive as long as the dialogs.
struct GalleryState {
    // The controls write through pointers to these fields, so a GalleryState must outlive the
    // dialogs made from it. The starting values fit the ranges given below: speed 3 in 1 to 6,
    // volume 40 in 5 to 200.
    std::uint8_t sound = 1;
    // One byte for each of the three items in the check box group; another item needs another
    // byte.
    std::uint8_t options[3] = {1, 0, 1};
    std::int32_t carrier = 2;
    std::int32_t speed = 3;
    std::int32_t volume = 40;
    std::int32_t scroll = 30;
    std::int32_t colour = 21;
    std::int32_t selected = 3;
    // The text buffers have one byte more than the length handed to their controls, for the
    // terminating zero: 41 for 40, 1025 for 1024.
    char name[41] = "Giulia";
    char picture[1025] = "";
    char typed[41] = "";
    char listed[64] = "";
    std::uint8_t answer = 0;
    TStringList lines;
};

// Every control on one dialog, placed with RelativeRect in three columns.
std::unique_ptr<TDialog> MakeGallery(GalleryState& s) {
    auto d = std::make_unique<TDialog>(10, 10, 789, 589, 0);
    // Makes a control on the rectangle (a, b, c, e) relative to the dialog.
    const auto add = [&d]<typename T, typename... Args>(std::type_identity<T>, int a, int b, int c,
                                                        int e, Args&&... args) {
        const Rect r = d->RelativeRect(a, b, c, e);
        // The dialog owns the control. The returned pointer lets a caller link it to another
        // control or change its state bits before anything is shown.
        return d->Insert(std::make_unique<T>(r.x1, r.y1, r.x2, r.y2, std::forward<Args>(args)...));
    };
    // These empty tags carry the control's type into the lambda as an ordinary argument; otherwise
    // each call would have to spell out its template operator.
    constexpr auto text = std::type_identity<TStaticText>{};
    constexpr auto input = std::type_identity<TInputLine>{};
    constexpr auto button = std::type_identity<TTextButton>{};
    constexpr auto imageButton = std::type_identity<TImageButton>{};
    constexpr auto slider = std::type_identity<TAnalogSel>{};
    constexpr auto menuLine = std::type_identity<TMenuLine>{};

    add(text, 20, 14, 300, 40, "Toolkit gallery", std::uint32_t{tfVCentred});
    // The input line is made before its label, because the label takes a pointer to it.
    auto* name = add(input, 110, 50, 300, 78, 0U, s.name, 40, int{csProfileName});
    add(std::type_identity<TLabel>{}, 16, 50, 105, 78, "~N~ame:", -1, name,
        std::uint32_t{tfVCentred});
    add(input, 16, 86, 300, 114, std::uint32_t{ilOverwrite}, s.picture, 1024, int{csPath});
    add(std::type_identity<TCheckBox>{}, 16, 120, 300, 146, "~S~ounds", -1, &s.sound);
    add(std::type_identity<TCheckBoxes>{}, 16, 150, 300, 250, "", 0U, s.options,
        NewItem("~D~emonstration", -1, NewItem("~M~usic", -1, NewItem("S~w~itches", -1))));
    auto* radios =
        add(std::type_identity<TRadioButtons>{}, 16, 256, 300, 396, "Carrier", 0U, &s.carrier,
            NewItem("~H~elicopter", -1,
                    NewItem("~U~FO", -1, NewItem("~E~levator", -1, NewItem("M~a~gnet", -1)))));
    add(std::type_identity<TScrollBar>{}, 16, 408, 300, 428, 0U, &s.scroll, 0, 100, 5, 20);
    add(slider, 16, 440, 250, 460, 0U, &s.speed, 1, 6, 1);
    auto* volume = add(slider, 16, 472, 250, 492, 0U, &s.volume, 5, 200, 5);
    // The bit can be changed directly here because the dialog is not on the screen yet and is
    // drawn later in its new state.
    volume->state &= ~sfEnabled;
    add(text, 16, 510, 300, 540, "A disabled slider above", std::uint32_t{tfVCentred});

    // The lines are appended to the caller's state, so a second gallery made from the same state
    // would list them twice.
    for (int i = 1; i <= 12; ++i) {
        s.lines.AppendText("Exercise list " + std::to_string(i));
    }
    add(std::type_identity<TListBox>{}, 320, 50, 520, 200, 0U, &s.selected, &s.lines);
    add(std::type_identity<TFileListBox>{}, 320, 212, 520, 340, 0U, s.listed, sizeof s.listed, "",
        "", std::uint32_t{flFolders | flFiles});
    add(std::type_identity<TColorSelector>{}, 320, 352, 520, 452, 0U, &s.colour);
    add(menuLine, 320, 470, 520, 500, "~P~lay", -1, 300, 1U);
    add(menuLine, 320, 500, 520, 530, "~O~ptions", -1, 301, 1U);

    add(button, 540, 50, -20, 86, "~O~K", -1, 4, 1U);
    add(button, 540, 94, -20, 130, "~L~eft", -1, 4, 0U);
    add(button, 540, 138, -20, 174, "~D~isabled", -1, 4, 1U)->state &= ~sfEnabled;
    // Sets the pressed look by hand, since no mouse or key record reaches the gallery.
    add(button, 540, 182, -20, 218, "~P~ressed", -1, 4, 1U)->state |= sfPressed;
    // Buttons 40 pixels apart from edge to edge with a step of 44 leave small gaps: the last one,
    // i = 4, starts at 540 + 176 = 716. Picture and command numbers rise together, 14 with 1014 up
    // to 18 with 1018.
    for (int i = 0; i < 5; ++i) {
        add(imageButton, 540 + 44 * i, 228, 580 + 44 * i, 268, 4, 14 + i, -1, 1014 + i, 0U);
    }
    add(imageButton, 540, 276, 580, 316, 4, 10, -1, 1010, 0U)->state &= ~sfEnabled;
    add(imageButton, 584, 276, 624, 316, 4, 11, -1, 1011, std::uint32_t{bfNoBevel});
    add(std::type_identity<TImage>{}, 540, 328, -20, 420, 0U, 4, 16);

    // Keeps the selection from drawing while the dialog is still being built. The lock is released
    // when the function returns, before the dialog is pushed.
    const TDrawingLock lock;
    d->SelectChild(radios);
    return d;
}

// A part of the screen enlarged three times without smoothing, to look at
// single pixels of bevels, frames and letters.
bool SaveDetail(test::GalleryScreen& gallery, const char* name, const Rect& area) {
    TScreen& screen = gallery.Screen();
    // Rect includes both corners, so 540 to 789 is 250 pixels wide and 40 to 330 is 291 high;
    // enlarged three times that gives a picture of 750 x 873.
    SurfacePtr part = screen.NewSurface(area.Width(), area.Height());
    if (!part) {
        return false;
    }
    screen.SaveArea(area.x1, area.y1, *part);
    SurfacePtr big = ZoomImage(part.get(), 3.0, 3.0, false);
    // The test of big comes first, so a failed enlargement gives false and is never dereferenced.
    return big && gallery.SaveSurface(*big, name);
}

int Run(const test::GalleryArgs& args) {
    // The gallery and the state below are declared before the menu contexts, so they are destroyed
    // after them and the dialogs never outlive the screen or the variables they edit.
    test::GalleryScreen gallery("gui_gallery", args);
    if (!gallery.Ready()) {
        return 1;
    }
    gallery.Clear();

    GalleryState state;
    bool ok = true;
    {
        TMenuContext menu(0);
        menu.PushDialog(MakeGallery(state));
        // The save stands to the left of && so that it runs even after an earlier failure; with ok
        // first, one failed picture would suppress the ones after it.
        ok = gallery.Save("gallery-active.png") && ok;
        ok = SaveDetail(gallery, "gallery-detail-buttons.png", Rect{540, 40, 789, 330}) && ok;
        ok = SaveDetail(gallery, "gallery-detail-selectors.png", Rect{20, 120, 320, 420}) && ok;
        // Pushing a second dialog takes the gallery off the top, which greys it. The same button
        // area as before is saved again, so the two states can be compared.
        menu.PushDialog(std::make_unique<TMessageDialog>(400, 300, "Gallery",
                                                         "Every control, greyed below", 0));
        ok = gallery.Save("gallery-inactive.png") && ok;
        ok = SaveDetail(gallery, "gallery-detail-inactive.png", Rect{540, 40, 789, 330}) && ok;
        menu.PopDialog();
        // With the message gone the gallery is on top again; this picture shows whether it was
        // restored and made active.
        ok = gallery.Save("gallery-popped.png") && ok;
    }
    // The first context has ended with its block, so the screen is emptied before the next group
    // of dialogs is drawn.
    gallery.Clear();
    {
        TMenuContext menu(0);
        // Three dialogs are pushed at heights 120, 300 and 480 so that one picture shows them
        // together. The last one pushed is on top.
        menu.PushDialog(
            std::make_unique<TQueryDialog>(400, 120, "Delete the exercise?", &state.answer, 0));
        menu.PushDialog(std::make_unique<TGetNameDialog>(
            400, 300, "Name of the new list:", state.typed, 40, 0));
        menu.PushDialog(
            std::make_unique<TMessageDialog>(400, 480, "Saved", "The list was saved.", 0));
        ok = gallery.Save("gallery-dialogs.png") && ok;
    }
    // The exit code is 0 only if each picture was saved; a screen that is not ready has already
    // returned 1 above.
    return ok ? 0 : 1;
}

} // namespace
} // namespace pelzo

int main(int argc, char** argv) {
    return pelzo::Run(pelzo::test::GalleryArgs::Read(argc, argv));
}
