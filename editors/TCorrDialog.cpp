/*
 * Edits an exercise whose objects have three pictures each, using the list, selection and saving
 * of TPictureListEditor. New and Edit both fill m_object and open the three-picture dialog on it,
 * and m_pictureStep remembers which of the two is waiting. HandleEvent later passes the result to
 * FinishPictureStep, which stores a confirmed one in m_pictures and shows the lines again. The
 * selection counts from 1 and the objects in m_pictures from 0, so the code converts between them
 * by subtracting 1.
 */
#include "editors/TCorrDialog.h"

#include "authoring/ExerciseFiles.h"
#include "authoring/TExercise.h"
#include "base/TStringTable.h"
#include "core/Commands.h"
#include "core/Scale.h"
#include "core/TEvent.h"
#include "editors/EditorParts.h"
#include "gui/TImageButton.h"
#include "gui/TListBox.h"
#include "gui/TStaticText.h"
#include "gui/TTextButton.h"

#include <optional>

namespace pelzo {

namespace {

constexpr std::uint32_t kImageButton = 0x10000;

} // namespace

TCorrDialog::TCorrDialog(int x1, int y1, int x2, int y2, std::string& name)
    : TPictureListEditor(x1, y1, x2, y2, kCorrespondenceType, name) {
    const auto at = [&](int a, int b, int c, int d) {
        return RelativeRect(ScaleLen(a), ScaleLen(b), ScaleLen(c), ScaleLen(d));
    };
    const std::string title = EditorTitle(GetText(14, 23), Name());
    Rect r = at(20, 20, -60, 40);
    Insert(std::make_unique<TStaticText>(r.x1, r.y1, r.x2, r.y2, title, tfCentred | tfVCentred));
    InsertListView(at(20, 60, -80, -80));
    r = at(-60, 60, -20, 100);
    m_upButton = Insert(std::make_unique<TImageButton>(r.x1, r.y1, r.x2, r.y2, 4, 14, 0,
                                                       cmMoveLineUp, kImageButton));
    r = at(-60, 120, -20, 160);
    m_downButton = Insert(std::make_unique<TImageButton>(r.x1, r.y1, r.x2, r.y2, 4, 15, 0,
                                                         cmMoveLineDown, kImageButton));
    // Places a button in the bottom row; callers give its left and right edges, a text index and a
    // command. Edit and Delete are kept in members because Idle greys them, while New and Save are
    // not touched again.
    const auto textButton = [&](int a, int c, int index, int command) {
        const Rect b = at(a, -60, c, -20);
        return Insert(std::make_unique<TTextButton>(b.x1, b.y1, b.x2, b.y2, GetText(14, index), 0,
                                                    command, kTextButtonOptions));
    };
    textButton(20, 120, 1, cmNewObject);
    m_editButton = textButton(140, 240, 2, cmEditObject);
    m_deleteButton = textButton(260, 360, 3, cmRemoveLine);
    textButton(-120, -20, 7, cmSaveCorrespondence);
    SelectChild(ListView());
}

void TCorrDialog::HandleEvent(TEvent& event) {
    TDialog::HandleEvent(event);
    // A save waiting for its name and a three-picture dialog's result are
    // separate steps: one closed without OK drops only its own.
    if (FinishSave()) {
        // Ends the handling here, so neither a waiting picture step nor the command is looked at.
        return;
    }
    if (m_pictureStep != PictureStep::None) {
        // The result must be taken before the switch, since a New or Edit command would overwrite
        // m_object.
        FinishPictureStep();
    }
    switch (event.command) {
    case cmNewObject:
        OpenObject(PictureStep::NewObject);
        break;
    case cmEditObject:
        OpenObject(PictureStep::EditObject);
        break;
    case cmSaveCorrespondence:
        Save();
        break;
    default:
        HandleListCommand(event.command);
        break;
    }
}

void TCorrDialog::OpenObject(PictureStep step) {
    // Selection 1 is object 0. With nothing selected this is -1, which stops an edit but does not
    // matter for a new object.
    const int object = m_selection - 1;
    if (step == PictureStep::EditObject && (object < 0 || object >= m_pictures.ObjectCount())) {
        return;
    }
    // An edit starts from the object's present pictures; a new object starts with three blank
    // slots, which also clears what the last use left in m_object.
    for (int k = 0; k < 3; ++k) {
        const TPictureRef picture =
            step == PictureStep::EditObject ? m_pictures.Picture(object, k) : TPictureRef{};
        m_object.directories[static_cast<std::size_t>(k)] = picture.directory;
        m_object.names[static_cast<std::size_t>(k)] = picture.name;
    }
    m_object.startFolder = ChooserFolder({});
    // A true value left from an earlier use would make a dialog closed without OK count as
    // confirmed.
    m_object.confirmed = false;
    const Rect r = RelativeRect(ScaleLen(10), ScaleLen(10), ScaleLen(-10), ScaleLen(400));
    OpenSubDialog(std::make_unique<TThreeImageDialog>(r.x1, r.y1, r.x2, r.y2, m_object));
    m_pictureStep = step;
}

void TCorrDialog::FinishPictureStep() {
    const PictureStep step = m_pictureStep;
    // Reset before any return, so a result is handled once whether it was confirmed, cancelled or
    // refused.
    m_pictureStep = PictureStep::None;
    if (!m_object.confirmed) {
        return;
    }
    m_object.confirmed = false;
    if (step == PictureStep::NewObject) {
        std::vector<TPictureRef> pictures;
        for (std::size_t k = 0; k < 3; ++k) {
            pictures.push_back({m_object.directories[k], m_object.names[k]});
        }
        // A refused object is reported and the selection stays where it was.
        if (!m_pictures.AppendObject(pictures)) {
            ShowNote(*this, 14, 21);
            return;
        }
        // Selects the object just appended: if it is the fourth, the selection becomes 4.
        m_selection = m_pictures.ObjectCount();
    } else {
        // Writes to the object selected now, so the selection must not change while the
        // three-picture dialog is open.
        for (int k = 0; k < 3; ++k) {
            const auto slot = static_cast<std::size_t>(k);
            (void)m_pictures.SetPicture(m_selection - 1, k,
                                        {m_object.directories[slot], m_object.names[slot]});
        }
    }
    ShowLines();
}

void TCorrDialog::Idle() {
    TDialog::Idle();
    const int count = m_pictures.ObjectCount();
    const bool selected = m_selection >= 1 && m_selection <= count;
    SetEnabled(m_editButton, selected);
    SetEnabled(m_deleteButton, selected);
    // Moving needs a second object to change places with. The buttons stay enabled on the first
    // and last lines too, as the position is not tested.
    SetEnabled(m_upButton, selected && count >= 2);
    SetEnabled(m_downButton, selected && count >= 2);
}

} // namespace pelzo
