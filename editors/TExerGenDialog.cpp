/*
 * Edits an exercise with one picture per object, adding the picture chooser and a schematic to the
 * list handling of TPictureListEditor. Choosing a picture sets m_chooserOpen, and HandleEvent
 * later calls AddChosenPicture, which appends the result and selects it. The schematic holds
 * pointers to m_shownType and m_previewCount, so Idle updates it just by changing the count before
 * the children take their turn.
 */
#include "editors/TExerGenDialog.h"

#include "base/TStringTable.h"
#include "core/Commands.h"
#include "core/Scale.h"
#include "core/TEvent.h"
#include "editors/EditorParts.h"
#include "editors/ExerciseEditors.h"
#include "editors/PictureFolders.h"
#include "gui/TImageButton.h"
#include "gui/TListBox.h"
#include "gui/TStaticText.h"
#include "gui/TTextButton.h"
#include "menus/TTypePreviewBox.h"

#include <algorithm>

namespace pelzo {

namespace {

constexpr std::uint32_t kImageButton = 0x10000;

} // namespace

TExerGenDialog::TExerGenDialog(int x1, int y1, int x2, int y2, int type, std::string& name)
    : TPictureListEditor(x1, y1, x2, y2, type, name),
      m_shownType(static_cast<std::uint32_t>(type)) {
    // Set before the preview box receives its address: an empty exercise starts with 3 shown
    // objects, one with 5 pictures with 5.
    m_previewCount = std::max(m_pictures.ObjectCount(), TExercise::kMinObjects);
    const int half = (right - left + 1) / 2;
    // Builds a column of square buttons just right of the list. Their tops at 60, 120 and 180 with
    // a height of 40 leave gaps of 20, before scaling.
    const auto imageButton = [&](int y, int index, int command) {
        const Rect r =
            RelativeRect(half + ScaleLen(20), ScaleLen(y), half + ScaleLen(60), ScaleLen(y + 40));
        return Insert(std::make_unique<TImageButton>(r.x1, r.y1, r.x2, r.y2, 4, index, 0, command,
                                                     kImageButton));
    };
    m_upButton = imageButton(60, 14, cmMoveLineUp);
    m_downButton = imageButton(120, 15, cmMoveLineDown);
    m_removeButton = imageButton(180, 11, cmRemoveLine);

    const std::string title = EditorTitle(GetText(14, 22), Name());
    Rect r = RelativeRect(ScaleLen(20), ScaleLen(20), ScaleLen(-60), ScaleLen(40));
    Insert(std::make_unique<TStaticText>(r.x1, r.y1, r.x2, r.y2, title, tfCentred | tfVCentred));
    InsertListView(RelativeRect(ScaleLen(20), ScaleLen(60), half, ScaleLen(-80)));
    r = RelativeRect(ScaleLen(20), ScaleLen(-60), half, ScaleLen(-20));
    Insert(std::make_unique<TTextButton>(r.x1, r.y1, r.x2, r.y2, GetText(14, 11), 0,
                                         cmChoosePicture, kTextButtonOptions));
    r = RelativeRect(half + ScaleLen(80), ScaleLen(60), ScaleLen(-20), ScaleLen(-88));
    Insert(
        std::make_unique<TTypePreviewBox>(r.x1, r.y1, r.x2, r.y2, &m_shownType, &m_previewCount));
    r = RelativeRect(half + ScaleLen(80), ScaleLen(-60), ScaleLen(-20), ScaleLen(-20));
    Insert(std::make_unique<TTextButton>(r.x1, r.y1, r.x2, r.y2, GetText(14, 7), 0, cmSaveFile,
                                         kTextButtonOptions));
    SelectChild(ListView());
}

void TExerGenDialog::HandleEvent(TEvent& event) {
    TDialog::HandleEvent(event);
    if (FinishSave()) {
        return;
    }
    if (m_chooserOpen) {
        // Cleared before the result is used, so the same picture is not appended again on the next
        // event.
        m_chooserOpen = false;
        AddChosenPicture();
    }
    switch (event.command) {
    case cmChoosePicture:
        OpenChooser();
        break;
    case cmSaveFile:
        Save();
        break;
    default:
        HandleListCommand(event.command);
        break;
    }
}

void TExerGenDialog::OpenChooser() {
    // An empty name is the sign for "nothing chosen", so the name of the previous choice must not
    // remain here.
    m_chosenName.clear();
    m_currentDir = ChooserFolder(m_currentDir);
    // Folder and name are members because the chooser's result is read from them later, after this
    // method has returned.
    OpenPictureChooser(*this, m_currentDir, m_chosenName);
    m_chooserOpen = true;
}

void TExerGenDialog::AddChosenPicture() {
    // A chooser closed without a choice leaves the name empty.
    if (m_chosenName.empty() ||
        !m_pictures.AppendObject({{FolderForExercise(m_currentDir), m_chosenName}})) {
        // Also taken when the list refuses the picture: selection and lines then stay as they
        // were, and no note is shown.
        return;
    }
    // The appended picture is the last one, so the count is also its position counted from 1.
    m_selection = m_pictures.ObjectCount();
    ShowLines();
}

void TExerGenDialog::Idle() {
    const int count = m_pictures.ObjectCount();
    // The schematic shows as many objects as the exercise has, at least 3;
    // it redraws itself in the idle turn below when the count changed.
    m_previewCount = std::max(count, TExercise::kMinObjects);
    TDialog::Idle();
    const bool selected = m_selection >= 1 && m_selection <= count;
    SetEnabled(m_removeButton, selected);
    // With a single picture there is nothing to change places with, so moving needs two; removing
    // needs just a selection.
    SetEnabled(m_upButton, selected && count >= 2);
    SetEnabled(m_downButton, selected && count >= 2);
}

} // namespace pelzo
