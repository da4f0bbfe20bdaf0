/*
 * Edits an activity list in memory and writes it out on saving. m_lines holds the stored lines and
 * is the master copy; ShowLines rebuilds the readable copy in m_shown after each change, line for
 * line, so one selection number, counted from 1, serves both. Sub-dialogs give no direct answer:
 * they fill borrowed fields, and HandleEvent picks the result up on a later event, through
 * m_pending for adding an exercise and through m_save for naming the file. The destructor must
 * therefore remove the dialogs above before those fields go.
 */
#include "editors/TActListDialog.h"

#include "authoring/ExerciseFiles.h"
#include "authoring/TActivityList.h"
#include "base/Latin1.h"
#include "base/TStringList.h"
#include "base/TStringTable.h"
#include "core/Commands.h"
#include "core/TEvent.h"
#include "editors/EditorMakers.h"
#include "editors/EditorParts.h"
#include "editors/TExerListDialog.h"
#include "editors/TTypeExerDialog.h"
#include "gui/CentredDialogs.h"
#include "gui/TImageButton.h"
#include "gui/TListBox.h"
#include "gui/TStaticText.h"
#include "gui/TTextButton.h"

#include <utility>

namespace pelzo {

namespace {

// Archive pictures of the line buttons.
constexpr int kPictureGroup = 4;
constexpr int kRemovePicture = 11;
constexpr int kUpPicture = 14;
constexpr int kDownPicture = 15;

// A list line as the teacher reads it: the carrier and the exercise
// ("Helicopter: house"); a line of another form as it stands.
std::string ShownLine(const std::string& line) {
    if (const auto entry = ParseListLine(line)) {
        // The carrier names follow one another from text 12.10: type 1 reads 12.10 and type 6
        // reads 12.15.
        return std::string(GetText(12, 9 + entry->type)) + ": " + Utf8ToLatin1(entry->name);
    }
    return Utf8ToLatin1(line);
}

} // namespace

TActListDialog::TActListDialog(const Rect& bounds, std::string& listName)
    : TDialog(bounds.x1, bounds.y1, bounds.x2, bounds.y2, dfSaveBackground), m_listName(listName),
      m_shown(std::make_unique<TStringList>()),
      m_save({.pathOf = [](std::string_view name) { return ActivityListPath(name); },
              .write = [this](std::string_view name) { return Write(name); },
              .namePrompt = 34,
              .wrongCountText = 32}) {
    // A name that is not plain names no list of the list folder: the editor
    // starts a new one instead.
    if (IsPlainName(listName)) {
        // When loading fails, m_openedName stays empty, so the editor acts as for a new list: the
        // title is the one for a new list and saving starts without a name.
        if (auto list = TActivityList::Load(listName)) {
            m_openedName = listName;
            m_lines = list->Lines();
        }
    }
    const bool opened = !m_openedName.empty();
    PlaceControl<TStaticText>(*this, 20, 20, -60, 40,
                              EditorTitle(GetText(14, opened ? 30 : 18), m_openedName),
                              tfCentred | tfVCentred);
    // The list box is given the addresses of m_selection and m_shown, so both fields must stay in
    // place while it exists. The other methods read the selected line from m_selection.
    m_listView = PlaceControl<TListBox>(*this, 20, 60, -140, -70, 0U, &m_selection, m_shown.get());
    const auto imageButton = [this](int y, int picture, int command) {
        return PlaceControl<TImageButton>(*this, -120, y, -20, y + 40, kPictureGroup, picture, 0,
                                          command, 0U);
    };
    m_upButton = imageButton(60, kUpPicture, cmMoveLineUp);
    m_downButton = imageButton(120, kDownPicture, cmMoveLineDown);
    PlaceControl<TTextButton>(*this, -120, 180, -20, 220, GetText(14, 15), 0, cmAddExercise,
                              kTextButtonOptions);
    m_removeButton = imageButton(240, kRemovePicture, cmRemoveLine);
    m_managerButton = PlaceControl<TTextButton>(*this, 20, -60, -140, -20, GetText(14, 17), 0,
                                                cmManageExercises, kTextButtonOptions);
    PlaceControl<TTextButton>(*this, -120, -60, -20, -20, GetText(14, 7), 0, cmSaveFile,
                              kTextButtonOptions);
    const TDrawingLock lock;
    SetEnabled(m_managerButton, HasExerciseManager());
    ShowLines(opened && !m_lines.empty() ? 1 : 0);
    SelectChild(m_listView);
}

// Members are destroyed before the base class destructor runs, so leaving this to TDialog would be
// too late.
TActListDialog::~TActListDialog() {
    // The dialogs above borrow this one's fields (the name question, the
    // type, the chosen line).
    DestroyAbove();
}

void TActListDialog::HandleEvent(TEvent& event) {
    TDialog::HandleEvent(event);
    // A save that was waiting for a name is finished first. Once it succeeds the editor closes, so
    // the event must not go on to change lines.
    if (m_save.Continue(*this)) {
        m_listName = m_save.SavedName();
        CloseTopDialog();
        return;
    }
    // This comes before the commands, so a dialog opened by the switch below is not taken for
    // answered during the same event.
    ContinuePending();
    switch (event.command) {
    case cmAddExercise:
        AskType();
        break;
    case cmManageExercises:
        OpenManager();
        break;
    case cmRemoveLine:
        RemoveSelected();
        break;
    case cmMoveLineDown:
        MoveSelected(1);
        break;
    case cmMoveLineUp:
        MoveSelected(-1);
        break;
    case cmSaveFile:
        Save();
        break;
    default:
        break;
    }
}

void TActListDialog::ContinuePending() {
    // The state is cleared before it is acted on, so a question closed without an answer leaves
    // nothing pending. This counts on no event arriving here while the sub-dialog is still open.
    switch (std::exchange(m_pending, Pending::None)) {
    case Pending::None:
        return;
    case Pending::ChoosingType:
        if (m_typeConfirmed) {
            // The line is emptied before the exercise list opens, so that a closed list leaves it
            // empty and Append then adds nothing.
            m_exerciseLine.clear();
            const Rect r = RelativeRect(ScaleLen(20), ScaleLen(20), ScaleLen(300), ScaleLen(400));
            OpenSubDialog(std::make_unique<TExerListDialog>(r, m_exerciseLine,
                                                            static_cast<int>(m_exerciseType)));
            m_pending = Pending::ChoosingExercise;
        }
        return;
    case Pending::ChoosingExercise:
        Append(std::exchange(m_exerciseLine, {}));
        return;
    }
}

void TActListDialog::AskType() {
    m_exerciseLine.clear();
    const Rect r = RelativeRect(ScaleLen(20), ScaleLen(20), ScaleLen(-20), ScaleLen(300));
    OpenSubDialog(std::make_unique<TTypeExerDialog>(r, m_exerciseType, m_typeConfirmed));
    m_pending = Pending::ChoosingType;
}

// No pending step is set, because nothing the manager does comes back into this list. A null
// manager opens nothing.
void TActListDialog::OpenManager() {
    m_exerciseLine.clear();
    const Rect r = RelativeRect(0, 0, ScaleLen(600), ScaleLen(400));
    if (auto manager = MakeExerciseManager(r, m_listName)) {
        OpenSubDialog(std::move(manager));
    }
}

// An empty line means that no exercise was chosen. Duplicates are not looked for, so the same
// exercise can stand in a list more than once.
void TActListDialog::Append(const std::string& line) {
    if (line.empty()) {
        return;
    }
    m_lines.push_back(line);
    // The new line is selected, so the teacher sees where it went.
    ShowLines(static_cast<int>(m_lines.size()));
}

void TActListDialog::RemoveSelected() {
    const int at = m_selection;
    if (at < 1 || at > static_cast<int>(m_lines.size())) {
        return;
    }
    m_lines.erase(m_lines.begin() + (at - 1));
    // The line above takes the selection; removing the first line selects
    // the new first line while there is one.
    ShowLines(m_lines.empty() ? 0 : std::max(1, at - 1));
}

void TActListDialog::MoveSelected(int by) {
    const int from = m_selection;
    const int to = from + by;
    const int count = static_cast<int>(m_lines.size());
    if (from < 1 || from > count || to < 1 || to > count) {
        return;
    }
    std::swap(m_lines[static_cast<std::size_t>(from - 1)],
              m_lines[static_cast<std::size_t>(to - 1)]);
    ShowLines(to);
}

void TActListDialog::Save() {
    // An empty list is refused here, before a name could be asked for in vain.
    if (m_lines.empty()) {
        ShowNote(*this, 14, 32);
        return;
    }
    // True means the file is already written. Otherwise the editor stays open, and if a name is
    // being asked, HandleEvent completes the save through Continue.
    if (m_save.Save(*this, m_openedName)) {
        m_listName = m_save.SavedName();
        CloseTopDialog();
    }
}

// Builds the list afresh from m_lines at each call, so a repeated attempt writes the lines as they
// stand then. The result goes back to m_save.
SaveResult TActListDialog::Write(std::string_view name) const {
    TActivityList list;
    for (const std::string& line : m_lines) {
        list.AppendLine(line);
    }
    return list.Save(name);
}

// The caller must change m_lines first and pass a selection that fits the new count, since the
// number is handed on unchecked.
void TActListDialog::ShowLines(int selection) {
    m_shown->DeleteAll();
    for (const std::string& line : m_lines) {
        m_shown->AppendText(ShownLine(line));
    }
    m_listView->SetLines(m_shown.get());
    m_listView->Select(selection);
    m_listView->Redraw();
}

void TActListDialog::Idle() {
    TDialog::Idle();
    const int count = static_cast<int>(m_lines.size());
    const bool selected = m_selection >= 1 && m_selection <= count;
    SetEnabled(m_removeButton, selected);
    SetEnabled(m_upButton, selected && count > 1 && m_selection > 1);
    SetEnabled(m_downButton, selected && count > 1 && m_selection < count);
}

} // namespace pelzo
