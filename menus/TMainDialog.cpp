/*
 * Runs the main menu: it builds the controls, keeps them in step with currentProfile and turns
 * commands into sub-dialogs. The radio buttons and check boxes get pointers to the profile's own
 * fields, and Idle polls the mode to swap the carrier controls for the list controls. The chosen
 * list comes from the list box: TakeSelectedList derives m_listName and m_listPath from it, and an
 * empty path means no usable choice. Deleting and editing finish later: a sub-dialog is opened,
 * m_pending is set, and a following HandleEvent does the rest through DoPending.
 */
#include "menus/TMainDialog.h"

#include "authoring/ExerciseFiles.h"
#include "base/FileAccess.h"
#include "base/Latin1.h"
#include "base/TStringTable.h"
#include "core/CommandQueue.h"
#include "core/Commands.h"
#include "core/KeyCodes.h"
#include "core/Scale.h"
#include "core/TEvent.h"
#include "game/session/TPelzoContext.h"
#include "gui/TCheckBoxes.h"
#include "gui/TFileListBox.h"
#include "gui/TInputLine.h"
#include "gui/TLabel.h"
#include "gui/TMessageDialog.h"
#include "gui/TQueryDialog.h"
#include "gui/TRadioButtons.h"
#include "gui/TTextButton.h"
#include "menus/NoticeMessages.h"
#include "menus/TCarrierPicture.h"
#include "menus/TOptionsDialog.h"
#include "users/CurrentProfile.h"

#include <algorithm>
#include <cstring>

namespace pelzo {

namespace {

constexpr std::uint32_t kSaveBackground = 0x20;
constexpr std::uint32_t kCentred = 3;
constexpr std::uint32_t kLabelOptions = 6;
constexpr int kNameLength = 20;
constexpr int kNameCharset = csProfileName;
constexpr std::uint32_t kListFlags = flFiles | flCutAtDot;
// A list's name must fit the profile's field with its terminator.
constexpr std::size_t kMaxListName = TProfileSettings::kActivityListSize - 1;

// One button of the right-hand column: group and index pick its caption through GetText. The
// position in kColumn is also the position in m_column and in the availability table of
// AddButtonColumn, so the three must keep the same order.
struct ColumnEntry {
    int group, index, command, hotKey;
};
// Top to bottom: help, devices, profiles, options, results, start.
constexpr std::array<ColumnEntry, 6> kColumn{{
    {4, 1, cmHelp, key::F1},
    {4, 6, cmControl, key::F1 + 5},
    {4, 7, cmProfiles, key::F1 + 6},
    {4, 8, cmOptions, key::F1 + 7},
    {4, 9, cmResults, key::F1 + 8},
    {4, 10, cmStart, key::F1 + 9},
}};

// Sets or clears a state bit only when it changes, so idle turns paint
// nothing when all is as it was.
void SetBit(TView* view, std::uint32_t bit, bool on) {
    if (view != nullptr && view->Has(bit) != on) {
        view->SetState(bit, on);
    }
}

// The length is bounded by the field size, so a stored name without a terminator is not read past
// its end. An empty result means no list.
std::string ProfileListName() {
    const char* name = currentProfile.activityList;
    std::string stored(name, ::strnlen(name, TProfileSettings::kActivityListSize));
    // A stored name that could lead outside the list folder names no list.
    return IsPlainName(stored) ? stored : std::string();
}

// The whole field is zeroed first and at most kMaxListName bytes are copied, so a terminator
// always remains and nothing of a longer old name is left behind.
void SetProfileListName(const std::string& name) {
    std::memset(currentProfile.activityList, 0, sizeof currentProfile.activityList);
    std::memcpy(currentProfile.activityList, name.data(), std::min(name.size(), kMaxListName));
}

} // namespace

TMainDialog::TMainDialog(const TMenuServices& services)
    : m_services(services), m_unitW(ScaleLen(200)), m_unitH(ScaleLen(40)), m_gap(ScaleLen(30)),
      m_margin(ScaleLen(20)), m_listName(ProfileListName()), m_lookedUpName(profileName) {
    AddNameLine();
    AddModeControls();
    AddButtonColumn();
    const TDrawingLock lock;
    // Only in list mode, because UpdateListChoice writes the selection into the profile; in
    // carrier mode the stored list name must stay untouched.
    if (currentProfile.Mode() == GameMode::ActivityList) {
        UpdateListChoice();
    }
    ShowMode(static_cast<std::uint32_t>(currentProfile.Mode()));
    // Without a name the first thing to do is type it, and a letter typed
    // anywhere else is a hot key (it would tick a carrier or jump to a
    // control): so the name line waits with the focus.
    if (profileName[0] == '\0') {
        SelectChild(m_nameLine);
    } else {
        // Focus goes to the control that ShowMode has just made visible for this mode.
        SelectChild(currentProfile.Mode() == GameMode::Carriers
                        ? static_cast<TView*>(m_carrierBoxes)
                        : m_listBox);
    }
}

TMainDialog::~TMainDialog() = default;

void TMainDialog::AddNameLine() {
    const Rect line = RelativeRect(m_margin + m_unitW / 3, m_margin, m_margin + m_unitW * 3 / 2,
                                   m_margin + m_unitH);
    auto* name = Insert(std::make_unique<TInputLine>(line.x1, line.y1, line.x2, line.y2, 0U,
                                                     profileName, kNameLength, kNameCharset));
    m_nameLine = name;
    const Rect label = RelativeRect(m_margin, m_margin, m_unitW / 3, m_margin + m_unitH);
    Insert(std::make_unique<TLabel>(label.x1, label.y1, label.x2, label.y2, GetText(4, 20), -1,
                                    name, kLabelOptions));
}

void TMainDialog::AddModeControls() {
    const auto scaled = [this](int a, int b, int c, int d) {
        return RelativeRect(ScaleLen(a), ScaleLen(b), ScaleLen(c), ScaleLen(d));
    };
    Rect r = scaled(20, 100, 320, 180);
    m_modeButtons = Insert(std::make_unique<TRadioButtons>(
        r.x1, r.y1, r.x2, r.y2, "", 0U, reinterpret_cast<std::int32_t*>(&currentProfile.gameMode),
        NewItem(GetText(4, 40), -1, NewItem(GetText(4, 41), -1))));

    r = scaled(20, 200, 190, -20);
    std::unique_ptr<TItemNode> items;
    // NewItem takes the rest of the chain as its last argument, so the chain is built from the
    // back: text 35 is made first and text 30 ends up at its head.
    for (int i = 35; i >= 30; --i) {
        items = NewItem(GetText(4, i), -1, std::move(items));
    }
    m_carrierBoxes = Insert(std::make_unique<TCheckBoxes>(
        r.x1, r.y1, r.x2, r.y2, "", 0U, currentProfile.carriers, std::move(items)));
    // The carriers' pictures on cards beside the boxes, two by two: each
    // pair of cards stands level with the pair of rows of its carriers (the
    // selector centres item k of six at h * k / 7).
    const int h = r.y2 - r.y1;
    const int row = h / 7;
    const Rect column = scaled(200, 0, 390, 0);
    const int cardGap = ScaleLen(8);
    const int cardW = (column.x2 - column.x1 + 1 - cardGap) / 2;
    for (int k = 0; k < 6; ++k) {
        const int pair = k / 2;
        // With h = 350, row is 50 and the first two rows are centred at 50 and 100. The first pair
        // of cards then runs from 50 - 25 + 2 = 27 to 100 + 25 - 2 = 123, and the second starts at
        // 127, which leaves a small gap between them.
        const int y1 = r.y1 + h * (2 * pair + 1) / 7 - row / 2 + 2;
        const int y2 = r.y1 + h * (2 * pair + 2) / 7 + row / 2 - 2;
        const int x1 = column.x1 + (k % 2) * (cardW + cardGap);
        m_carrierPictures[static_cast<std::size_t>(k)] = Insert(std::make_unique<TCarrierPicture>(
            x1, y1, x1 + cardW - 1, y2, k, &currentProfile.carriers[k], m_carrierBoxes));
    }

    r = scaled(20, 200, 320, -80);
    m_listBox = Insert(std::make_unique<TFileListBox>(r.x1, r.y1, r.x2, r.y2, 0U, nullptr, 0,
                                                      ListDirectoryName(), ListExtension(),
                                                      kListFlags, kMaxListName));
    // m_listName still holds the profile's list here, so the box opens on that list if it exists.
    SelectList(m_listName);
    const auto listButton = [&](int x1, int x2, int index, int command) {
        const Rect b = scaled(x1, -60, x2, -20);
        return Insert(std::make_unique<TTextButton>(b.x1, b.y1, b.x2, b.y2, GetText(4, index), 0,
                                                    command, kCentred));
    };
    m_newListButton = listButton(20, 100, 42, cmNewList);
    m_editListButton = listButton(110, 210, 43, cmEditList);
    m_deleteListButton = listButton(220, 320, 44, cmDeleteList);
    if (!m_services.makeListEditor) {
        // The list editor is not part of this program yet.
        m_newListButton->state &= ~sfEnabled;
    }
}

void TMainDialog::AddButtonColumn() {
    for (std::size_t i = 0; i < kColumn.size(); ++i) {
        const ColumnEntry& entry = kColumn[i];
        const int steps = static_cast<int>(kColumn.size() - 1 - i);
        // The column is laid out from its last button upwards. With the unscaled lengths (margin
        // 20, height 40, gap 30) the last entry gets y1 = -60, the one above it -130 and the first
        // -410.
        const int y1 = -(m_margin + m_unitH) - steps * (m_unitH + m_gap);
        const Rect r = RelativeRect(-(m_margin + m_unitW), y1, -m_margin, y1 + m_unitH);
        m_column[i] = Insert(std::make_unique<TTextButton>(r.x1, r.y1, r.x2, r.y2,
                                                           GetText(entry.group, entry.index),
                                                           entry.hotKey, entry.command, 0U));
    }
    // A button whose dialog this program does not have yet is greyed.
    const std::array<bool, 6> available{
        static_cast<bool>(m_services.makeHelp),
        static_cast<bool>(m_services.makeControlDialog),
        static_cast<bool>(m_services.makeProfileMenu),
        true,
        static_cast<bool>(m_services.makeResultsArchive),
        true,
    };
    for (std::size_t i = 0; i < m_column.size(); ++i) {
        if (!available[i]) {
            m_column[i]->state &= ~sfEnabled;
        }
    }
}

TTextButton* TMainDialog::ColumnButton(int command) const noexcept {
    for (std::size_t i = 0; i < kColumn.size(); ++i) {
        if (kColumn[i].command == command) {
            return m_column[i];
        }
    }
    return nullptr;
}

// Unfinished work from a closed sub-dialog comes first, so the event meets an up-to-date list.
// HandleCommand follows the base class because it acts on the command the event holds after that
// handling.
void TMainDialog::HandleEvent(TEvent& event) {
    DoPending();
    TMenu::HandleEvent(event);
    HandleCommand(event);
    // The flag is set back before the message opens, so later events do not repeat it.
    if (!exerciseLoaded) {
        // The last game found no exercise: say so once.
        exerciseLoaded = true;
        ShowMessage(4, 24);
    }
    // Failures nobody could be told of when they happened (a full disk
    // during the game, a folder that cannot be written).
    ShowTeacherNotices(*this);
    if (m_quitAnswer != 0) {
        PostCommand(cmQuit);
    }
}

void TMainDialog::HandleCommand(TEvent& event) {
    switch (event.command) {
    case cmLeaveGame:
        OpenSubDialog(std::make_unique<TQueryDialog>(ScaleLen(320), ScaleLen(400), GetText(0, 5),
                                                     &m_quitAnswer, kSaveBackground));
        break;
    case cmHelp:
        if (m_services.makeHelp) {
            const Rect r = RelativeRect(ScaleLen(10), ScaleLen(10), ScaleLen(-10), ScaleLen(-10));
            OpenSubDialog(m_services.makeHelp(r, GetText(4, 21), GetText(3, 2)));
        }
        break;
    case cmItemChosen: // Enter in the name line
        LookUpTypedName();
        break;
    // CheckStart replaces the command with cmNone when something is missing. Otherwise cmStart
    // stays in the event for the caller of HandleEvent.
    case cmStart:
        CheckStart(event);
        break;
    case cmOptions: {
        const Rect r = ScaleRect(80, 70, 560, 450);
        OpenSubDialog(std::make_unique<TOptionsDialog>(r.x1, r.y1, r.x2, r.y2));
        break;
    }
    case cmResults:
        if (m_services.makeResultsArchive) {
            OpenSubDialog(m_services.makeResultsArchive());
        }
        break;
    case cmProfiles:
        if (m_services.makeProfileMenu) {
            OpenSubDialog(m_services.makeProfileMenu());
        }
        break;
    case cmControl:
        if (m_services.makeControlDialog) {
            OpenSubDialog(m_services.makeControlDialog());
        }
        break;
    case cmNewList:
    case cmEditList:
        OpenEditor(event.command == cmNewList);
        break;
    case cmDeleteList:
        AskDelete();
        break;
    default:
        break;
    }
}

// The pending step is copied and cleared first, so it runs at most once. A delete needs both a
// nonzero answer and a path; with the answer still 0 it is dropped and the lists stay as they are.
void TMainDialog::DoPending() {
    const Pending pending = m_pending;
    m_pending = Pending::None;
    if (pending == Pending::DeleteList && m_deleteAnswer != 0 && !m_listPath.empty()) {
        // The path is made from a plain name, so it stays inside the list
        // folder; only the user's own copy can go.
        (void)RemoveUserFile(m_listPath);
        // With the name cleared, ReloadLists selects nothing instead of searching for the removed
        // list.
        m_listName.clear();
        ReloadLists();
    } else if (pending == Pending::ReloadLists) {
        ReloadLists();
    }
}

// The lookup comes first, because a name typed without Enter may belong to a stored profile, and
// the checks below must see that profile's mode, carriers and list. TakeSelectedList then
// refreshes m_listPath for the list check.
void TMainDialog::CheckStart(TEvent& event) {
    LookUpTypedName();
    TakeSelectedList();
    if (profileName[0] == '\0') {
        ShowMessage(4, 22);
        event.command = cmNone;
    }
    const bool listMode = currentProfile.Mode() == GameMode::ActivityList;
    bool anyCarrier = false;
    for (const std::uint8_t ticked : currentProfile.carriers) {
        anyCarrier = anyCarrier || ticked != 0;
    }
    // List mode needs a usable path, carrier mode at least one tick: carriers of 0,0,1,0,0,0 pass,
    // six zeros do not.
    if (listMode ? m_listPath.empty() : !anyCarrier) {
        ShowMessage(4, 23);
        event.command = cmNone;
    }
}

void TMainDialog::ShowMessage(int group, int index) {
    OpenSubDialog(std::make_unique<TMessageDialog>(ScaleLen(320), ScaleLen(240), GetText(0, 10),
                                                   GetText(group, index), kSaveBackground));
}

// Only asks; the file is removed later by DoPending. The answer is reset first, or a yes to an
// earlier question would count for this one. Without a usable selection, or for a shipped list, no
// delete becomes pending.
void TMainDialog::AskDelete() {
    m_deleteAnswer = 0;
    TakeSelectedList();
    if (m_listPath.empty()) {
        return;
    }
    if (IsShippedOnly(m_listPath)) {
        // A list that comes with the program cannot be deleted.
        ShowMessage(4, 25);
        return;
    }
    // List names are held in UTF-8, while dialog texts are Latin-1.
    const std::string question = std::string(GetText(14, 6)) + " " + Utf8ToLatin1(m_listName) + "?";
    OpenSubDialog(std::make_unique<TQueryDialog>(ScaleLen(320), ScaleLen(240), question,
                                                 &m_deleteAnswer, kSaveBackground));
    m_pending = Pending::DeleteList;
}

// A new list hands the editor an empty name, an edit the selected one; an edit with nothing
// selected does nothing. The reload is left pending so that the box is read again once this dialog
// handles events after the editor was opened.
void TMainDialog::OpenEditor(bool newList) {
    if (!m_services.makeListEditor) {
        return;
    }
    TakeSelectedList();
    if (newList) {
        m_listName.clear();
    } else if (m_listName.empty()) {
        return;
    }
    const Rect r = RelativeRect(ScaleLen(10), ScaleLen(10), ScaleLen(500), ScaleLen(-10));
    OpenSubDialog(m_services.makeListEditor(r, m_listName));
    m_pending = Pending::ReloadLists;
}

void TMainDialog::ReloadLists() {
    // Copied before anything else, because TakeSelectedList below overwrites m_listName from the
    // selection. The order matters: reload the files, find the name among the new entries, then
    // read the selection back. If the list is gone, name and path both end up empty.
    const std::string wanted = IsPlainName(m_listName) ? m_listName : std::string();
    m_listBox->Reload(ListDirectoryName(), ListExtension(), kListFlags, kMaxListName);
    SelectList(wanted);
    TakeSelectedList();
    m_listBox->Redraw();
}

void TMainDialog::SelectList(const std::string& name) {
    const TFileList& files = m_listBox->Files();
    // Raw names carry the extension, so the length check demands an exact name. With a
    // four-character extension "farm" needs a raw name of 8 characters; "farm2" has 9 and is not
    // taken for it.
    const std::size_t extension = files.Extension().size();
    int found = 0;
    for (int i = 0; i < files.Count() && !name.empty(); ++i) {
        const std::string& raw = files.RawName(i);
        if (raw.size() == name.size() + extension && raw.compare(0, name.size(), name) == 0) {
            // Selections count from 1; 0 means that nothing is chosen, which is also the result
            // for an empty or unknown name.
            found = i + 1;
            break;
        }
    }
    const TDrawingLock lock;
    m_listBox->Select(found);
}

void TMainDialog::TakeSelectedList() {
    const int selected = m_listBox->Selection();
    const TFileList& files = m_listBox->Files();
    std::string name;
    if (selected > 0) {
        const std::string& raw = files.RawName(selected - 1);
        name = raw.substr(0, raw.size() - files.Extension().size());
    }
    // A name that is not plain or is too long for the profile field counts as no selection. Name
    // and path are always set together here, so callers can test either for a usable choice.
    m_listName = IsPlainName(name) && name.size() <= kMaxListName ? name : std::string();
    m_listPath = m_listName.empty() ? std::string() : ActivityListPath(m_listName);
}

void TMainDialog::LookUpTypedName() {
    const std::string typed = profileName;
    if (typed == m_lookedUpName) {
        return;
    }
    // Remembered before the lookup, so an unknown name is tried once and not again on each idle
    // turn.
    m_lookedUpName = typed;
    if (typed.empty() || !LookupProfile(typed)) {
        return;
    }
    // The box must be moved to the profile's list before TakeSelectedList reads it back. Otherwise
    // the previous profile's selection would replace the name, and UpdateListChoice would write it
    // into this profile.
    m_listName = ProfileListName();
    SelectList(m_listName);
    TakeSelectedList();
    ShowMode(static_cast<std::uint32_t>(currentProfile.Mode()));
    Redraw();
}

void TMainDialog::Idle() {
    TMenu::Idle();
    // While the name line has the focus, the name may be half typed, and its beginning could match
    // another profile. Enter and the start command look it up without waiting for the focus to
    // move.
    if (!m_nameLine->Focused()) {
        LookUpTypedName();
    }
    if (currentProfile.Mode() == GameMode::ActivityList) {
        UpdateListChoice();
    }
    // Nothing reports a change of the radio buttons here, so the profile's mode is compared with
    // the one last shown. Repainting only on a difference keeps idle turns quiet.
    const auto mode = static_cast<std::uint32_t>(currentProfile.Mode());
    if (mode != m_shownMode) {
        ShowMode(mode);
        Redraw();
    }
}

// Copies the selection into the profile, so an empty selection also clears the stored name. Call
// it in list mode only. Editing needs a chosen list and an editor service, deleting only a chosen
// list.
void TMainDialog::UpdateListChoice() {
    TakeSelectedList();
    SetProfileListName(m_listName);
    const bool chosen = !m_listPath.empty();
    SetBit(m_editListButton, sfEnabled, chosen && static_cast<bool>(m_services.makeListEditor));
    SetBit(m_deleteListButton, sfEnabled, chosen);
}

// The check boxes and the list box share the same area of the dialog, so one group is hidden
// whenever the other is shown. Any mode other than Carriers shows the list controls. Callers that
// switch the mode of a dialog already on screen call Redraw afterwards.
void TMainDialog::ShowMode(std::uint32_t mode) {
    const TDrawingLock lock;
    const bool carriers = mode == static_cast<std::uint32_t>(GameMode::Carriers);
    SetBit(m_carrierBoxes, sfVisible, carriers);
    for (TCarrierPicture* picture : m_carrierPictures) {
        SetBit(picture, sfVisible, carriers);
    }
    for (TView* view :
         {static_cast<TView*>(m_listBox), static_cast<TView*>(m_newListButton),
          static_cast<TView*>(m_editListButton), static_cast<TView*>(m_deleteListButton)}) {
        SetBit(view, sfVisible, !carriers);
    }
    m_shownMode = mode;
}

} // namespace pelzo
