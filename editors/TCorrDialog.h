#pragma once

// The editor of a correspondence exercise (the little man): one line per
// object showing its three pictures, each object made or changed in the
// three-picture dialog, moved up and down or deleted as a whole. Saving
// writes three lines per object.

#include "editors/TPictureListEditor.h"
#include "editors/TThreeImageDialog.h"

#include <cstdint>
#include <string>

namespace pelzo {

class TImageButton;
class TTextButton;

class TCorrDialog final : public TPictureListEditor {
public:
    // `name` is borrowed (it must outlive the dialog): the exercise to edit,
    // as the file system spells it, or empty for a new one; it receives the
    // name a new exercise is saved under.
    TCorrDialog(int x1, int y1, int x2, int y2, std::string& name);

    void HandleEvent(TEvent& event) override;
    void Idle() override;

private:
    // What waits for the three-picture dialog to close.
    enum class PictureStep { None, NewObject, EditObject };

    void OpenObject(PictureStep step);
    void FinishPictureStep();

    TObjectPictures m_object;
    PictureStep m_pictureStep = PictureStep::None;
    TImageButton* m_upButton = nullptr;
    TImageButton* m_downButton = nullptr;
    TTextButton* m_editButton = nullptr;
    TTextButton* m_deleteButton = nullptr;
};

} // namespace pelzo
