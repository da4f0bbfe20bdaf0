/*
 * Manages the exercises of the type held in m_type, which the radio buttons write directly. Idle
 * notices when m_type differs from m_shownType and reads the list again; OpenEditor uses the same
 * path by setting m_shownType to -1. The editor works on m_editedName, which ReadList then looks
 * for to select the saved exercise. Deleting takes several steps: AskDelete keeps the name and
 * opens the question, a later HandleEvent reads the answer, and DeleteSelected removes the file
 * and reloads the list.
 */
#include "editors/TExerDialog.h"

#include "authoring/ExerciseFiles.h"
#include "base/FileAccess.h"
#include "base/Latin1.h"
#include "base/TStringTable.h"
#include "core/Commands.h"
#include "core/Scale.h"
#include "core/TEvent.h"
#include "editors/EditorMakers.h"
#include "editors/EditorParts.h"
#include "gui/CentredDialogs.h"
#include "gui/TFileListBox.h"
#include "gui/TItemNode.h"
#include "gui/TRadioButtons.h"
#include "gui/TStaticText.h"
#include "gui/TTextButton.h"
#include "menus/TTypePreviewBox.h"

namespace pelzo {

namespace {

constexpr std::uint32_t kListFlags = flFiles | flCutAtDot;

std::unique_ptr<TItemNode> TypeItems() {
    std::unique_ptr<TItemNode> items;
    // Runs downwards because each new item goes in front of the ones already made, so the finished
    // list starts with the first type. Type 1 takes text 30.
    for (int type = kLastExerciseType; type >= kFirstExerciseType; --type) {
        items = NewItem(GetText(4, 29 + type), type, std::move(items));
    }
    return items;
}

} // namespace

TExerDialog::TExerDialog(int x1, int y1, int x2, int y2, std::string_view caller)
    : TDialog(x1, y1, x2, y2, dfSaveBackground) {
    // Both edges belong to the dialog, hence the + 1: edges 0 and 639 give a half of 320.
    const int half = (right - left + 1) / 2;
    const std::string title = EditorTitle(GetText(14, 19), BaseName(caller));
    Rect r = RelativeRect(ScaleLen(20), ScaleLen(20), ScaleLen(-60), ScaleLen(40));
    Insert(std::make_unique<TStaticText>(r.x1, r.y1, r.x2, r.y2, title, tfCentred | tfVCentred));
    r = RelativeRect(ScaleLen(20), ScaleLen(60), half - ScaleLen(20), ScaleLen(200));
    m_types = Insert(
        std::make_unique<TRadioButtons>(r.x1, r.y1, r.x2, r.y2, "", 0U, &m_type, TypeItems()));
    r = RelativeRect(half, ScaleLen(60), ScaleLen(-20), ScaleLen(-80));
    m_fileList = Insert(std::make_unique<TFileListBox>(r.x1, r.y1, r.x2, r.y2, 0U, nullptr, 0,
                                                       ExerciseDirectory(m_type),
                                                       ExerciseExtension(), kListFlags));
    r = RelativeRect(ScaleLen(20), ScaleLen(220), half - ScaleLen(20), ScaleLen(-20));
    Insert(
        std::make_unique<TTypePreviewBox>(r.x1, r.y1, r.x2, r.y2, &m_previewType, &m_previewCount));
    r = RelativeRect(half, ScaleLen(-60), half + ScaleLen(75), ScaleLen(-20));
    m_newButton = Insert(std::make_unique<TTextButton>(r.x1, r.y1, r.x2, r.y2, GetText(14, 1), 0,
                                                       cmNewExercise, kTextButtonOptions));
    r = RelativeRect(ScaleLen(-215), ScaleLen(-60), ScaleLen(-115), ScaleLen(-20));
    m_editButton = Insert(std::make_unique<TTextButton>(r.x1, r.y1, r.x2, r.y2, GetText(14, 2), 0,
                                                        cmEditExercise, kTextButtonOptions));
    r = RelativeRect(ScaleLen(-105), ScaleLen(-60), ScaleLen(-20), ScaleLen(-20));
    m_deleteButton = Insert(std::make_unique<TTextButton>(r.x1, r.y1, r.x2, r.y2, GetText(14, 3), 0,
                                                          cmDeleteExercise, kTextButtonOptions));
    // The list box was just filled for this type, so the first Idle need not read it again.
    m_shownType = m_type;
    SelectChild(m_types);
}

TExerDialog::~TExerDialog() {
    // The editor and the delete question write into this dialog's members.
    DestroyAbove();
}

std::string TExerDialog::SelectedName() const {
    const int selected = m_fileList->Selection();
    // The selection counts from 1, with 0 for none, while RawName counts from 0.
    if (selected <= 0) {
        return {};
    }
    const TFileList& files = m_fileList->Files();
    const std::string& raw = files.RawName(selected - 1);
    // Raw names still carry their extension: with a four-character extension, a raw name of ten
    // characters leaves the first six.
    std::string name = raw.substr(0, raw.size() - files.Extension().size());
    // A name that is not plain is treated like no selection, so Edit and Delete do nothing with it
    // and it never becomes part of a path.
    return IsPlainName(name) ? name : std::string();
}

void TExerDialog::HandleEvent(TEvent& event) {
    TDialog::HandleEvent(event);
    // The flag is cleared first so that one answer is used once. An answer of 0, which is also the
    // value set before asking, deletes nothing.
    if (m_deletePending) {
        m_deletePending = false;
        if (m_deleteAnswer != 0) {
            DeleteSelected();
        }
    }
    switch (event.command) {
    case cmNewExercise:
        OpenEditor(true);
        break;
    case cmEditExercise:
        OpenEditor(false);
        break;
    case cmDeleteExercise:
        AskDelete();
        break;
    default:
        break;
    }
}

void TExerDialog::OpenEditor(bool newExercise) {
    // An empty name asks the editor for a new exercise, which is why an edit without a usable
    // selection has to stop below.
    m_editedName = newExercise ? std::string() : SelectedName();
    if (!newExercise && m_editedName.empty()) {
        return;
    }
    const Rect r = m_type == kCorrespondenceType
                       ? RelativeRect(ScaleLen(10), ScaleLen(10), ScaleLen(600), ScaleLen(-10))
                       : RelativeRect(ScaleLen(10), ScaleLen(10), ScaleLen(-10), ScaleLen(-10));
    // May be null for a type without an editor; then no dialog opens and the list is just read
    // again.
    if (std::unique_ptr<TDialog> editor = MakeExerciseEditor(r, m_type, m_editedName)) {
        OpenSubDialog(std::move(editor));
    }
    // The list is read again when the editor has closed, with the exercise
    // it saved selected.
    m_shownType = -1;
}

void TExerDialog::AskDelete() {
    // Kept apart from the selection, so the file removed is the one named in the question even if
    // the selection has moved since.
    m_deleteName = SelectedName();
    if (m_deleteName.empty()) {
        return;
    }
    const std::string path = ExerciseFilePath(m_type, m_deleteName);
    // Told apart before asking, so the question does not come up for an exercise that cannot be
    // deleted.
    if (IsShippedOnly(path)) {
        ShowNote(*this, 14, 60);
        return;
    }
    // Must be 0 before the question opens, so that closing it without an answer counts as a no.
    m_deleteAnswer = 0;
    AskAbout(*this, GetText(14, 6), Utf8ToLatin1(m_deleteName), m_deleteAnswer);
    m_deletePending = true;
}

void TExerDialog::DeleteSelected() {
    // The name is plain, so the path stays inside the exercise folder; only
    // the teacher's own copy can go.
    const std::string path = ExerciseFilePath(m_type, m_deleteName);
    // A failed removal is reported, and the list is still read again so that it shows what is
    // really in the folder.
    if (!RemoveUserFile(path)) {
        ShowNote(*this, 14, 61);
    }
    // With no name to look for, ReadList leaves nothing selected.
    m_editedName.clear();
    ReadList();
}

void TExerDialog::ReadList() {
    m_fileList->Reload(ExerciseDirectory(m_type), ExerciseExtension(), kListFlags);
    const TFileList& files = m_fileList->Files();
    // Stays 0, meaning no selection, when the name is empty or not in the folder; a match at index
    // 2 selects entry 3.
    int found = 0;
    for (int i = 0; i < files.Count() && !m_editedName.empty(); ++i) {
        if (files.RawName(i) == m_editedName + files.Extension()) {
            found = i + 1;
            break;
        }
    }
    {
        const TDrawingLock lock;
        m_fileList->Select(found);
    }
    m_fileList->Redraw();
    // Without this Idle would see a difference on each turn and keep reloading.
    m_shownType = m_type;
}

void TExerDialog::Idle() {
    // The schematic follows the type in the idle turn of the children.
    m_previewType = static_cast<std::uint32_t>(m_type);
    TDialog::Idle();
    // Compared after the children's idle turn, and before the buttons are set, so the selection
    // tested below belongs to the type now shown.
    if (m_type != m_shownType) {
        ReadList();
    }
    const bool selected = m_fileList->Selection() > 0;
    // A type whose editor is not in the program greys New and Edit.
    const bool editable = HasExerciseEditor(m_type);
    SetEnabled(m_newButton, editable);
    SetEnabled(m_editButton, selected && editable);
    // Delete does not depend on an editor, so exercises of a type without one can still be
    // removed.
    SetEnabled(m_deleteButton, selected);
}

} // namespace pelzo
