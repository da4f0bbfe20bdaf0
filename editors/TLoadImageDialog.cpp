/*
 * Three members drive the chooser: the folder, the entries read from it and a selection number
 * that the list box shares by pointer. A change of folder reads the entries again and drops the
 * selection; Idle notices a new number and loads the preview, so no event handler loads a picture.
 * Commands from the buttons reach HandleEvent, which moves to a folder or hands the selection to
 * ChooseSelected. Since the folder is the caller's own string, each move shows there at once,
 * while the file name is written when a picture is chosen.
 */
#include "editors/TLoadImageDialog.h"

#include "base/FileAccess.h"
#include "base/TStringTable.h"
#include "core/Commands.h"
#include "core/KeyCodes.h"
#include "core/Scale.h"
#include "core/TEvent.h"
#include "editors/TPicturePreview.h"
#include "graphics/TScreen.h"
#include "graphics/Text.h"
#include "gui/TImageButton.h"
#include "gui/TListBox.h"
#include "gui/TTextButton.h"

#include <cstdio>

namespace pelzo {

// The folder line above the list: the path as the teacher reads it, cut in
// the middle with "..." when it is wider than the line. It paints its own
// background, since it changes with every move.
class TPathText final : public TView {
public:
    TPathText(int x1, int y1, int x2, int y2) : TView(x1, y1, x2, y2, 0) {
        // A text line takes no part in selection and draws no frame or outline.
        state &= ~(sfSelectable | sfFramed | sfOutlined);
    }

    void Draw() override {
        TScreen* screen = GuiScreen();
        if (screen == nullptr) {
            return;
        }
        screen->FillArea(Rect{left, top, right, bottom}, BackgroundColor());
        screen->SetFont(font);
        screen->SetColourPixel(screen->UiColour(roText));
        screen->SetAlignment(HAlign::Left, VAlign::Centre);
        DrawText(*screen, left + 1, (top + bottom) / 2, Fitted(*screen));
    }
    // What the line shows of the text.
    [[nodiscard]] std::string Shown() const {
        // Without a screen there is no font to measure with, so the whole text is returned.
        const TScreen* screen = GuiScreen();
        return screen != nullptr ? Fitted(*screen) : m_text;
    }
    void SetText(std::string text) {
        m_text = std::move(text);
        Redraw();
    }
    [[nodiscard]] const std::string& Text() const noexcept { return m_text; }

private:
    // The first and the last characters in equal parts around "..." so that
    // the text fits, or the whole text when it does.
    [[nodiscard]] std::string Fitted(const TScreen& screen) const {
        // Both edges belong to the view, so it is right - left + 1 wide; one pixel is kept free at
        // each side. With left 140 and right 339 that is 200 - 2 = 198 for the text, which Draw
        // starts at left + 1.
        const int width = right - left - 1;
        if (TextWidth(screen, m_text) <= width) {
            return m_text;
        }
        // At least one character gives way to the dots: of 10 characters the first try keeps 4 +
        // 4, of 11 it keeps 5 + 5. Each further try drops one more at both ends, so the first cut
        // that fits is the longest of this form.
        for (std::size_t keep = (m_text.size() - 1) / 2; keep > 0; --keep) {
            std::string cut = m_text.substr(0, keep) + "..." + m_text.substr(m_text.size() - keep);
            if (TextWidth(screen, cut) <= width) {
                return cut;
            }
        }
        // Reached when not even one character at each end fits, or when the text has fewer than
        // three characters; the dots are not measured.
        return "...";
    }

    std::string m_text;
};

// The drawing lock lives until the constructor returns, so the inserts, the first reading of the
// folder and the preselection all run under it. The views must be inserted before ReadEntries,
// which uses both the list and the folder line.
TLoadImageDialog::TLoadImageDialog(int x1, int y1, int x2, int y2, std::string_view okText,
                                   std::string& directory, std::string& fileName, THostLibrary host,
                                   std::vector<std::filesystem::path> mediaParents)
    : TDialog(x1, y1, x2, y2, dfSaveBackground), m_directory(directory), m_fileName(fileName),
      m_host(std::move(host)), m_mediaParents(std::move(mediaParents)) {
    const TDrawingLock lock;
    const auto s = [](int n) { return ScaleLen(n); };
    const auto button = [this](Rect r, int picture, int hot, int command) {
        Insert(std::make_unique<TImageButton>(r.x1, r.y1, r.x2, r.y2, 4, picture, hot, command, 0));
    };
    button(RelativeRect(s(80), s(20), s(120), s(60)), 10, key::Backspace, cmFolderUp);
    // The folder's text stops short of the close button, which it would
    // otherwise paint over.
    const Rect folder = RelativeRect(s(140), s(20), -s(60), s(60));
    m_folderText = Insert(std::make_unique<TPathText>(folder.x1, folder.y1, folder.x2, folder.y2));
    button(RelativeRect(s(20), s(80), s(60), s(120)), 17, 0, cmDocumentsFolder);
    button(RelativeRect(s(20), s(140), s(60), s(180)), 16, 0, cmDesktopFolder);
    button(RelativeRect(s(20), s(200), s(60), s(240)), 18, 0, cmPlacesList);

    // The list takes the left half of what the buttons leave, the preview
    // and the OK button the right half.
    const int middle = s(80) + (right - left + 1 - s(80)) / 2;
    // In a dialog 640 wide, with lengths unscaled, middle is 80 + 560 / 2 = 360: the list reaches
    // from 80 to 360 and the preview begins at 380.
    const Rect list = RelativeRect(s(80), s(80), middle, -s(20));
    m_list = Insert(
        std::make_unique<TListBox>(list.x1, list.y1, list.x2, list.y2, 0, &m_selection, &m_lines));
    const Rect preview = RelativeRect(middle + s(20), s(80), -s(20), -s(80));
    m_preview =
        Insert(std::make_unique<TPicturePreview>(preview.x1, preview.y1, preview.x2, preview.y2));
    const Rect ok = RelativeRect(middle + s(20), -s(60), -s(20), -s(20));
    Insert(std::make_unique<TTextButton>(ok.x1, ok.y1, ok.x2, ok.y2, okText, 0, cmItemChosen, 3));

    // The start folder replaces the caller's string and has to be settled first, because
    // ReadEntries lists whatever m_directory names.
    m_directory = ChooserStartFolder(m_directory);
    ReadEntries();
    // Folders are passed over, so one that has the picture's name is not selected. List numbers
    // begin at 1, hence i + 1; without a match the selection stays 0, as ReadEntries left it.
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        if (!m_entries[i].isFolder && m_entries[i].target == m_fileName) {
            m_list->Select(static_cast<int>(i) + 1);
            break;
        }
    }
    SelectChild(m_list);
}

TLoadImageDialog::~TLoadImageDialog() = default;

const std::string& TLoadImageDialog::FolderText() const noexcept {
    return m_folderText->Text();
}

std::string TLoadImageDialog::ShownFolderText() const {
    return m_folderText->Shown();
}

void TLoadImageDialog::ReadEntries() {
    // An empty folder string stands for the list of places, both here and for the folder line
    // below.
    m_entries = m_directory.empty() ? RootFolderEntries(GetText(14, 51), m_mediaParents)
                                    : PictureFolderEntries(m_directory);
    // The lines are rebuilt in the order of m_entries, one for each, so that line n of the list
    // belongs to m_entries[n - 1].
    m_lines.DeleteAll();
    for (const TPictureEntry& entry : m_entries) {
        m_lines.AppendText(entry.shown);
    }
    m_list->SetLines(&m_lines);
    // The old number would point at an unrelated entry of the new folder.
    m_list->Select(0);
    m_folderText->SetText(m_directory.empty() ? std::string(GetText(14, 50))
                                              : ShownPath(m_directory));
    m_list->Redraw();
}

// The folder is taken by value because callers may pass the target of an entry, and ReadEntries
// replaces the entries.
void TLoadImageDialog::MoveTo(std::string folder) {
    m_directory = std::move(folder);
    ReadEntries();
}

// With 5 entries the selections 1 to 5 give the indexes 0 to 4, while 0 and 6 give null. The
// pointer holds until ReadEntries runs again.
const TPictureEntry* TLoadImageDialog::SelectedEntry() const noexcept {
    if (m_selection < 1 || static_cast<std::size_t>(m_selection) > m_entries.size()) {
        return nullptr;
    }
    return &m_entries[static_cast<std::size_t>(m_selection) - 1];
}

void TLoadImageDialog::ChooseSelected() {
    const TPictureEntry* entry = SelectedEntry();
    // Once a picture is chosen, another choose command must not change the name or call
    // CloseTopDialog a second time.
    if (entry == nullptr || m_closing) {
        return;
    }
    if (entry->isFolder) {
        // A place's target is used as the folder itself, whereas inside a folder the target is a
        // name to join to it. The move replaces the entries, so entry must not be used after it.
        MoveTo(m_directory.empty() ? entry->target : JoinStored(m_directory, entry->target));
        return;
    }
    m_fileName = entry->target;
    m_closing = true;
    CloseTopDialog();
}

void TLoadImageDialog::HandleEvent(TEvent& event) {
    // The base class handles the event first; the switch then reads the command as that call
    // leaves it.
    TDialog::HandleEvent(event);
    switch (event.command) {
    case cmFolderUp:
        MoveTo(ParentFolder(m_directory));
        break;
    case cmDesktopFolder:
    case cmDocumentsFolder: {
        // Without the host library the chooser stays where it is.
        std::string folder;
        std::error_code ec;
        // The overload with an error code makes a folder that cannot be examined count as no
        // directory instead of throwing.
        if (m_host.GetSpecialFolderPath(event.command == cmDesktopFolder ? 0 : 5, folder) &&
            std::filesystem::is_directory(folder, ec)) {
            MoveTo(StoredPath(std::filesystem::path(folder).lexically_normal()));
        }
        break;
    }
    case cmPlacesList:
        MoveTo({});
        break;
    case cmItemChosen:
        ChooseSelected();
        break;
    default:
        // A command not handled here keeps its value for the caller; those above are cleared, even
        // when no move came of them.
        return;
    }
    event.command = cmNone;
}

void TLoadImageDialog::Idle() {
    TDialog::Idle();
    // m_shownSelection starts at -1, which no selection equals, so the first Idle brings the
    // preview up to date even with nothing selected.
    if (m_selection == m_shownSelection) {
        return;
    }
    // Noted before loading, so a picture that cannot be shown is tried once and not again at each
    // idle call.
    m_shownSelection = m_selection;
    const TPictureEntry* entry = SelectedEntry();
    if (entry == nullptr || entry->isFolder) {
        m_preview->Clear();
        return;
    }
    const std::string path = JoinStored(m_directory, entry->target);
    if (!m_preview->Show(path)) {
        std::printf("Cannot display %s\n", path.c_str());
    }
}

} // namespace pelzo
