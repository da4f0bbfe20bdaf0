/*
 * Wraps a viewer in a dialog and carries out what its buttons ask for. Both constructors end in
 * Build, which leaves `viewer` pointing at the inserted child; copying a memory text, printing and
 * saving later read their text from it. HandleEvent starts an action for each button command and
 * passes every other event to ContinueSave, which acts only while m_step says a dialog was opened.
 * The name and the overwrite answer come back through saveName and `overwrite`, so both must
 * outlive the dialogs that write to them.
 */
#include "help/TMiniBrowser.h"

#include "base/FileAccess.h"
#include "base/Latin1.h"
#include "base/TStringList.h"
#include "base/TStringTable.h"
#include "core/Commands.h"
#include "core/Scale.h"
#include "core/TEvent.h"
#include "gui/TGetNameDialog.h"
#include "gui/TMessageDialog.h"
#include "gui/TQueryDialog.h"
#include "gui/TStaticText.h"
#include "gui/TTextButton.h"
#include "help/THTMLViewer.h"

#include <system_error>
#include <utility>

namespace pelzo {

// `path` must not be empty here: CopyToClipboard takes an empty path to mean a text held in
// memory. The viewer is made from the member, not from the argument.
TMiniBrowser::TMiniBrowser(int x1, int y1, int x2, int y2, std::string_view title,
                           std::string_view shownPath, std::uint32_t opts, THostLibrary host)
    : TDialog(x1, y1, x2, y2, opts), path(shownPath), m_title(title), m_host(std::move(host)) {
    Build(title, [&](const Rect& area, std::uint32_t viewerOptions) {
        return std::make_unique<THTMLViewer>(area.x1, area.y1, area.x2, area.y2, path,
                                             viewerOptions);
    });
}

TMiniBrowser::TMiniBrowser(int x1, int y1, int x2, int y2, std::string_view title, TTextLines text,
                           std::uint32_t opts, THostLibrary host)
    : TDialog(x1, y1, x2, y2, opts | mbPlainText), m_title(title), m_host(std::move(host)) {
    // The text is moved out inside the callback, which works because Build calls makeViewer
    // exactly once. `path` stays empty, and that marks the text as one without a file.
    Build(title, [&](const Rect& area, std::uint32_t viewerOptions) {
        return std::make_unique<THTMLViewer>(area.x1, area.y1, area.x2, area.y2, std::move(text),
                                             viewerOptions);
    });
}

template <typename MakeViewer>
void TMiniBrowser::Build(std::string_view title, MakeViewer&& makeViewer) {
    const Rect caption = RelativeRect(ScaleLen(20), 0, ScaleLen(-20), ScaleLen(40));
    Insert(std::make_unique<TStaticText>(caption.x1, caption.y1, caption.x2, caption.y2, title,
                                         tfCentred | tfVCentred));
    const bool buttons = (options & mbFileButtons) != 0;
    const Rect area =
        RelativeRect(ScaleLen(20), ScaleLen(40), ScaleLen(-20), ScaleLen(buttons ? -80 : -20));
    // The viewer inherits the dialog's own options, mbPlainText included, apart from the
    // dfSaveBackground bit.
    viewer = Insert(makeViewer(area, options & ~std::uint32_t{dfSaveBackground}));
    if (buttons) {
        // Three buttons share the row: copy on the left, save on the right as
        // always, print between them.
        const int gap = ScaleLen(20);
        // Four gaps surround three buttons. With a dialog 640 wide and a gap of 20, each button is
        // (640 - 80) / 3 = 186 wide and they start at 20, 226 and 432 from the left; the 2 pixels
        // lost in the division widen the gap on the right.
        const int width = (right - left + 1 - 4 * gap) / 3;
        const int y1b = bottom + ScaleLen(-60);
        const int y2b = bottom + ScaleLen(-20);
        const auto button = [&](int k, const char* text, int command) {
            const int bx = left + gap + k * (width + gap);
            Insert(
                std::make_unique<TTextButton>(bx, y1b, bx + width - 1, y2b, text, -1, command, 3));
        };
        button(0, GetText(9, 13), cmCopyText);
        button(1, GetText(9, 43), cmPrintText);
        button(2, GetText(9, 14), cmSaveText);
    }
    const TDrawingLock lock;
    SelectChild(viewer);
}

// This has to happen in the body, because the members are destroyed after it ends.
TMiniBrowser::~TMiniBrowser() {
    // The dialogs above borrow saveName and overwrite.
    DestroyAbove();
}

// Without a data folder the current folder takes its place. The folder is only named here; TrySave
// creates it.
std::filesystem::path TMiniBrowser::SaveFolder() {
    const std::filesystem::path data = DataDir();
    return (data.empty() ? std::filesystem::current_path() : data) / "txt";
}

// The base class sees the event first. The default branch is what drives saving forward: any event
// that is not one of the three commands takes the pending step, and with none pending ContinueSave
// returns at once.
void TMiniBrowser::HandleEvent(TEvent& event) {
    TDialog::HandleEvent(event);
    switch (event.command) {
    case cmCopyText:
        CopyToClipboard();
        return;
    case cmPrintText:
        Print();
        return;
    case cmSaveText:
        AskForName();
        return;
    default:
        ContinueSave();
        return;
    }
}

// A memory text is copied line by line in shown order, without the viewer's wrapping. A text with
// a path is copied as the file itself, so a help page keeps its tags; when FindForRead finds
// nothing, nothing is copied.
void TMiniBrowser::CopyToClipboard() {
    // Without the host library nothing happens, as with a clipboard that is
    // not there.
    if (path.empty()) {
        m_host.CopyTextToClipboard(viewer->Text().ShownText());
    } else if (const auto file = FindForRead(path)) {
        m_host.CopyTextFileToClipboard(*file);
    }
}

void TMiniBrowser::Print() {
    // Printing takes a moment to show on paper: the teacher is told it left.
    if (m_host.PrintTitledText(m_title, viewer->Lines()))
        ReportText(GetText(9, 62), m_title);
    else
        ReportText(GetText(0, 11), GetText(9, 42));
}

// The buffer is made once and then reused, so its address stays the same while a dialog holds it.
// It has one character more than the name may have, for the closing zero, and clearing it means
// that a second question starts with an empty field.
void TMiniBrowser::AskForName() {
    if (!saveName) {
        saveName = std::make_unique<std::array<char, kSaveNameChars + 1>>();
    }
    saveName->fill('\0');
    OpenSubDialog(std::make_unique<TGetNameDialog>(ScaleLen(320), ScaleLen(200), GetText(9, 15),
                                                   saveName->data(), kSaveNameChars, 0));
    m_step = SaveStep::Naming;
}

void TMiniBrowser::ContinueSave() {
    // The step is cleared before it is handled, since AskForName, TrySave and the message below
    // set the next one. Clearing it afterwards would wipe that out and stop the save halfway.
    const SaveStep step = std::exchange(m_step, SaveStep::None);
    switch (step) {
    case SaveStep::None:
        return;
    case SaveStep::Naming: {
        const std::string_view name = saveName ? saveName->data() : "";
        // An empty buffer ends the save without a message, whether nothing was typed or the dialog
        // left it untouched.
        if (name.empty()) {
            saveName.reset();
            return;
        }
        if (!IsPlainFileName(name)) {
            // A name never leads out of the folder: it is asked for again.
            OpenSubDialog(std::make_unique<TMessageDialog>(ScaleLen(320), ScaleLen(240),
                                                           GetText(0, 11), GetText(9, 40), 0));
            m_step = SaveStep::Refused;
            return;
        }
        TrySave(false);
        return;
    }
    case SaveStep::Refused:
        AskForName();
        return;
    case SaveStep::Asking:
        // Any answer but 1 leads back to the name question, so the existing file stays as it is.
        if (overwrite == 1) {
            TrySave(true);
        } else {
            AskForName();
        }
        return;
    case SaveStep::Reporting:
        return;
    }
}

// Writes the shown lines to the typed name plus ".txt" in SaveFolder, so "anna" becomes
// txt/anna.txt. Each path through it opens a dialog and sets m_step: the overwrite question if the
// file exists and `replace` is false, otherwise a result message.
void TMiniBrowser::TrySave(bool replace) {
    const std::filesystem::path folder = SaveFolder();
    const std::filesystem::path file =
        folder / (Latin1ToUtf8(saveName ? saveName->data() : "") + ".txt");
    std::error_code error;
    // The error is not looked at, because the check that follows decides: a folder that was
    // already there is as good as a new one.
    std::filesystem::create_directories(folder, error);
    if (!std::filesystem::is_directory(folder, error)) {
        // Something that is not a folder has the folder's name.
        Report(GetText(9, 41), folder);
        return;
    }
    // symlink_status does not follow links, so a link under this name counts as something other
    // than a regular file and is refused, even with `replace` set.
    const auto status = std::filesystem::symlink_status(file, error);
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
        Report(GetText(9, 41), file);
        return;
    }
    if (std::filesystem::exists(status) && !replace) {
        overwrite = 0;
        OpenSubDialog(std::make_unique<TQueryDialog>(ScaleLen(320), ScaleLen(280), GetText(9, 17),
                                                     &overwrite, 0));
        m_step = SaveStep::Asking;
        return;
    }
    TStringList lines;
    // The lines come from the viewer, so what is saved is the text as shown and not a copy of the
    // file at `path`.
    for (const std::string& line : viewer->Lines()) {
        lines.AppendText(line);
    }
    const bool saved = lines.SaveLines(StoredPath(file));
    Report(GetText(9, saved ? 16 : 41), file);
    if (saved) {
        saveName.reset();
        overwrite = 0;
    }
}

void TMiniBrowser::Report(std::string_view title, const std::filesystem::path& file) {
    // File names are UTF-8 while the dialog texts are Latin-1, so the path is converted back for
    // display.
    ReportText(title, Utf8ToLatin1(file.string()));
}

void TMiniBrowser::ReportText(std::string_view title, std::string_view message) {
    OpenSubDialog(
        std::make_unique<TMessageDialog>(ScaleLen(320), ScaleLen(240), title, message, 0));
    // ContinueSave does nothing for this step; the event after the message merely uses it up.
    // Print ends here too.
    m_step = SaveStep::Reporting;
}

} // namespace pelzo
