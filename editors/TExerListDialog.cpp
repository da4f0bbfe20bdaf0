/*
 * Lets the user pick one exercise of a fixed type and hands it back as an activity line in
 * m_result. Choose writes the result and closes the dialog; without a usable selection it does
 * neither. The editor can be opened on the selected exercise or on a new one, and m_refresh then
 * makes Idle reload the list and select the name left in m_editedName.
 */
#include "editors/TExerListDialog.h"

#include "authoring/ExerciseFiles.h"
#include "base/TStringTable.h"
#include "core/Commands.h"
#include "core/TEvent.h"
#include "editors/EditorMakers.h"
#include "editors/EditorParts.h"
#include "gui/CentredDialogs.h"
#include "gui/TFileList.h"
#include "gui/TFileListBox.h"
#include "gui/TStaticText.h"
#include "gui/TTextButton.h"

namespace pelzo {

namespace {

constexpr std::uint32_t kExerciseListFlags = flFiles | flCutAtDot;

} // namespace

TExerListDialog::TExerListDialog(const Rect& bounds, std::string& result, int type)
    : TDialog(bounds.x1, bounds.y1, bounds.x2, bounds.y2, dfSaveBackground), m_result(result),
      m_type(type) {
    // The title is built from the value the caller passed in, which Choose later replaces.
    PlaceControl<TStaticText>(*this, 20, 20, -60, 40,
                              EditorTitle(GetText(14, 19), BaseName(result)),
                              tfCentred | tfVCentred);
    const Rect r = RelativeRect(ScaleLen(20), ScaleLen(60), ScaleLen(-20), ScaleLen(-140));
    m_fileList = Insert(std::make_unique<TFileListBox>(
        r.x1, r.y1, r.x2, r.y2, 0U, m_selectedName.data(), m_selectedName.size(),
        ExerciseDirectory(type), ExerciseExtension(), kExerciseListFlags,
        m_selectedName.size() - 1));
    m_chooseButton = PlaceControl<TTextButton>(*this, 20, -120, -20, -80, GetText(4, 45), 0,
                                               cmChooseExercise, kTextButtonOptions);
    m_editButton = PlaceControl<TTextButton>(*this, 20, -60, -20, -20, GetText(14, 33), 0,
                                             cmManageExercises, kTextButtonOptions);
    const TDrawingLock lock;
    // Starts with nothing selected and Choose greyed; Idle enables it once a usable name is
    // selected.
    m_fileList->Select(0);
    SetEnabled(m_chooseButton, false);
    // Set once, as the type stays the same for the life of the dialog.
    SetEnabled(m_editButton, HasExerciseEditor(type));
    SelectChild(m_fileList);
}

TExerListDialog::~TExerListDialog() {
    // An open editor borrows m_editedName.
    DestroyAbove();
}

std::string TExerListDialog::SelectedName() const {
    const int selected = m_fileList->Selection();
    if (selected <= 0) {
        return {};
    }
    const TFileList& files = m_fileList->Files();
    const std::string& raw = files.RawName(selected - 1);
    // The minimum keeps the subtraction from wrapping below zero: a raw name of 3 characters with
    // an extension of 4 gives an empty name.
    std::string name = raw.substr(0, raw.size() - std::min(raw.size(), files.Extension().size()));
    return IsPlainName(name) ? name : std::string();
}

void TExerListDialog::HandleEvent(TEvent& event) {
    TDialog::HandleEvent(event);
    switch (event.command) {
    case cmManageExercises:
        OpenEditor();
        break;
    case cmChooseExercise:
    // Choosing an item in the list does the same as pressing the button.
    case cmItemChosen:
        Choose();
        break;
    default:
        break;
    }
}

void TExerListDialog::Choose() {
    const std::string name = SelectedName();
    if (name.empty()) {
        return;
    }
    // The result is stored before closing; leaving the dialog any other way keeps the caller's
    // string as it was.
    m_result = ActivityListLine(m_type, name);
    CloseTopDialog();
}

void TExerListDialog::OpenEditor() {
    // With nothing selected the name is empty and the editor starts a new exercise.
    m_editedName = SelectedName();
    const Rect r = RelativeRect(ScaleLen(10), ScaleLen(10), ScaleLen(600), ScaleLen(400));
    if (auto editor = MakeExerciseEditor(r, m_type, m_editedName)) {
        OpenSubDialog(std::move(editor));
        // Set only when an editor was really opened, so a type without one causes no reload.
        m_refresh = true;
    }
}

void TExerListDialog::Reload() {
    const TDrawingLock lock;
    m_fileList->Reload(ExerciseDirectory(m_type), ExerciseExtension(), kExerciseListFlags,
                       m_selectedName.size() - 1);
    const TFileList& files = m_fileList->Files();
    // Skipped altogether when m_editedName is empty. A match at index 0 becomes selection 1, since
    // the list box counts from 1.
    for (int i = 0; i < files.Count() && !m_editedName.empty(); ++i) {
        if (files.RawName(i) == m_editedName + files.Extension()) {
            m_fileList->Select(i + 1);
            break;
        }
    }
}

void TExerListDialog::Idle() {
    TDialog::Idle();
    if (m_refresh) {
        // Cleared first so that one edit leads to one reload, not one on each idle turn.
        m_refresh = false;
        Reload();
        m_fileList->Redraw();
    }
    // Tests the name instead of the selection number, so an entry whose name is not plain also
    // keeps the button grey.
    SetEnabled(m_chooseButton, !SelectedName().empty());
}

} // namespace pelzo
