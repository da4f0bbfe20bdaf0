/*
 * Runs a menu of four profile actions. Storing acts at once on the current profile; the other
 * three open the user chooser, keep their command in m_pending and resume in FinishPending on a
 * later event with a chosen name. Deleting adds a question and waits a second time. Once m_pending
 * is back at 0, the name left in m_chosenName has no further effect.
 */
#include "userdialogs/TProfileDialog.h"

#include "base/TStringTable.h"
#include "core/Commands.h"
#include "core/Scale.h"
#include "core/TEvent.h"
#include "core/TMenuContext.h"
#include "userdialogs/UserDialogParts.h"
#include "users/CurrentProfile.h"
#include "users/TDataFile.h"

#include <cstring>

namespace pelzo {

namespace {

constexpr int kLines = 4;
constexpr int kProfileGroup = 7;
// Texts of group 7.
constexpr int kLoaded = 10;
constexpr int kStored = 11;
constexpr int kDeleteQuestion = 12;
constexpr int kShortcutMade = 14;
constexpr int kShortcutTitle = 15;
constexpr int kShortcutComment = 17;
constexpr int kStoreFailed = 18;
constexpr int kDeleteKept = 19;
constexpr int kDeleted = 20;
constexpr int kShortcutFailed = 21;
constexpr int kRegistryNotWritten = 22;
// Waiting for the answer to the delete question.
constexpr int kDeleteAsked = 17;

const char* Text(int index) {
    return GetText(kProfileGroup, index);
}

// The length is bounded by the array, so a name that fills it without a terminating zero is still
// read correctly. The view points into the global buffer and follows its changes.
std::string_view CurrentName() {
    return {profileName, ::strnlen(profileName, sizeof profileName)};
}

} // namespace

TProfileDialog::TProfileDialog(THostLibrary host)
    : TDialog(ScaleLen(350), ScaleLen(200), ScaleLen(620), ScaleLen(200 + MenuDialogHeight(kLines)),
              0),
      m_host(std::move(host)) {
    for (int i = 1; i <= kLines; ++i)
        InsertMenuLine(*this, i, Text(i), cmLoadProfile + i - 1);
    const TDrawingLock lock;
    SelectChild(ChildAt(1));
}

void TProfileDialog::HandleEvent(TEvent& event) {
    TDialog::HandleEvent(event);
    // A waiting step is finished first, as a new command would overwrite m_pending.
    if (!m_chosenName.empty())
        FinishPending();
    switch (event.command) {
    case cmLoadProfile:
    case cmProfileShortcut:
    case cmDeleteProfile:
        // Reverses the numbering of the constructor to caption the chooser with the menu line's
        // own text. A chooser that did not open leaves nothing pending.
        m_pending = ChooseUser(*this, Text(event.command - cmLoadProfile + 1), m_chosenName)
                        ? event.command
                        : 0;
        break;
    case cmStoreProfile:
        Store();
        break;
    default:
        break;
    }
}

void TProfileDialog::FinishPending() {
    switch (m_pending) {
    case cmLoadProfile:
        Load();
        m_pending = 0;
        break;
    case cmProfileShortcut:
        MakeShortcut();
        m_pending = 0;
        break;
    case cmDeleteProfile:
        // Nothing is deleted yet; the answer is looked at on a later event, under kDeleteAsked.
        AskAbout(*this, Text(kDeleteQuestion), m_chosenName, m_answer);
        m_pending = kDeleteAsked;
        break;
    case kDeleteAsked:
        if (m_answer != 0)
            Delete();
        m_pending = 0;
        break;
    default:
        break;
    }
}

void TProfileDialog::Load() {
    // A name no longer registered changes nothing and says nothing.
    if (!LookupProfile(m_chosenName))
        return;
    // The main dialog below shows the loaded values at once.
    if (TStackedDialog* below = Below())
        below->Idle();
    if (TMenuContext* context = Context())
        context->RedrawDialogs();
    // Takes the name from the profile now current, not from the chooser.
    ShowMessage(*this, Text(kLoaded), CurrentName());
}

void TProfileDialog::MakeShortcut() {
    // The shortcut starts the profile the teacher picked, under its name.
    const std::string title = std::string(Text(kShortcutTitle)) + " " + m_chosenName;
    if (m_host.CreateIconOnDesktop(title, Text(kShortcutComment), m_chosenName))
        ShowMessage(*this, Text(kShortcutMade), m_chosenName);
    else
        ShowMessage(*this, Text(kShortcutFailed), m_chosenName);
}

// Goes from the results to the entry to the saved registry, and each failure stops the rest with
// its own message.
void TProfileDialog::Delete() {
    const auto registry = OpenProfileRegistry();
    // The entry goes only with its results: a new child would otherwise get
    // the freed number and inherit the deleted child's records.
    if (!registry || !registry->DeleteUserLog(m_chosenName)) {
        ShowMessage(*this, Text(kDeleteKept), m_chosenName);
        return;
    }
    registry->Remove(m_chosenName);
    // Remove alone is not enough, the registry must also be written. If that fails, the results
    // are already gone, hence a message different from kDeleteKept.
    if (!registry->Save()) {
        ShowMessage(*this, Text(kRegistryNotWritten), m_chosenName);
        return;
    }
    ShowMessage(*this, Text(kDeleted), m_chosenName);
}

void TProfileDialog::Store() {
    // The profile is stored under its name, so without one there is nothing to store it under.
    if (CurrentName().empty()) {
        ShowMessage(*this, GetText(0, 11), GetText(4, 22));
        return;
    }
    if (!StoreProfile(false)) {
        ShowMessage(*this, Text(kStoreFailed), CurrentName());
        return;
    }
    ShowMessage(*this, Text(kStored), CurrentName());
}

} // namespace pelzo
