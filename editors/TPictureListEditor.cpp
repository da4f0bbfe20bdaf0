/*
 * Holds the part of an editor that keeps three things in step: the exercise's picture lines, the
 * display lines made from them and the selected object's number. Each change goes to m_pictures
 * first, then adjusts the number, then calls ShowLines to rebuild the display. Saving runs through
 * m_save, which calls back into Write and may need several events, so Save starts it and
 * FinishSave completes it.
 */
#include "editors/TPictureListEditor.h"

#include "authoring/ExerciseFiles.h"
#include "core/Commands.h"
#include "editors/EditorParts.h"
#include "gui/TListBox.h"

#include <optional>

namespace pelzo {

// The write callback captures this, so m_save is tied to this very object. The selection starts on
// the first object, or at 0 when there is none.
TPictureListEditor::TPictureListEditor(int x1, int y1, int x2, int y2, int type, std::string& name)
    : TDialog(x1, y1, x2, y2, dfSaveBackground), m_pictures(TExercise::LinesPerObject(type)),
      m_type(type), m_name(name),
      m_save({[type](std::string_view n) { return ExerciseFilePath(type, n); },
              [this](std::string_view n) { return Write(n); }}) {
    if (!m_name.empty()) {
        if (std::optional<TExercise> exercise = TExercise::Load(type, m_name)) {
            m_pictures.SetLines(exercise->Lines());
        }
    }
    m_pictures.FillDisplay(m_display);
    m_selection = m_pictures.ObjectCount() > 0 ? 1 : 0;
}

TPictureListEditor::~TPictureListEditor() {
    // The questions and the pickers above write into this dialog's members.
    DestroyAbove();
}

void TPictureListEditor::InsertListView(const Rect& bounds) {
    m_listView = Insert(std::make_unique<TListBox>(bounds.x1, bounds.y1, bounds.x2, bounds.y2, 0U,
                                                   &m_selection, &m_display));
    const TDrawingLock lock;
    m_listView->Select(m_selection);
}

bool TPictureListEditor::FinishSave() {
    if (!m_save.Continue(*this)) {
        return false;
    }
    m_name = m_save.SavedName();
    CloseTopDialog();
    return true;
}

void TPictureListEditor::Save() {
    const int count = m_pictures.ObjectCount();
    if (count < TExercise::kMinObjects || count > TExercise::kMaxObjects) {
        ShowNote(*this, 14, 31);
        return;
    }
    // True here means an opened exercise was written at once. For a new one the call returns false
    // with the name question open, and FinishSave closes the editor later.
    if (m_save.Save(*this, m_name)) {
        m_name = m_save.SavedName();
        CloseTopDialog();
    }
}

SaveResult TPictureListEditor::Write(std::string_view name) const {
    TExercise exercise(m_type);
    exercise.SetLines(m_pictures.Lines());
    return exercise.Save(name);
}

void TPictureListEditor::MoveSelected(int step) {
    // The selection counts from 1, the swap from 0. With object 3 selected, up swaps indexes 1 and
    // 2 and selects 2; down swaps 2 and 3 and selects 4. When the swap is refused, the selection
    // stays.
    const int first = step < 0 ? m_selection - 2 : m_selection - 1;
    if (m_pictures.SwapWithNext(first)) {
        m_selection += step;
        ShowLines();
    }
}

bool TPictureListEditor::HandleListCommand(int command) {
    switch (command) {
    case cmRemoveLine:
        RemoveSelected();
        return true;
    case cmMoveLineDown:
        MoveSelected(+1);
        return true;
    case cmMoveLineUp:
        MoveSelected(-1);
        return true;
    default:
        return false;
    }
}

void TPictureListEditor::RemoveSelected() {
    if (m_pictures.RemoveObject(m_selection - 1)) {
        // The object before the removed one becomes selected: removing 3 selects 2, removing 1
        // leaves 0, no selection.
        m_selection -= 1;
        ShowLines();
    }
}

std::string TPictureListEditor::ChooserFolder(std::string_view lastFolder) const {
    if (std::string selected = m_pictures.Picture(m_selection - 1).directory; !selected.empty()) {
        return selected;
    }
    if (!lastFolder.empty()) {
        return std::string(lastFolder);
    }
    return m_pictures.Picture(0).directory;
}

void TPictureListEditor::ShowLines() {
    m_pictures.FillDisplay(m_display);
    m_listView->SetLines(&m_display);
    m_listView->Select(m_selection);
    m_listView->Redraw();
}

} // namespace pelzo
