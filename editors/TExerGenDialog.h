#pragma once

// The editor of an exercise of type 2, 3, 4 or 6 (UFO, elevator, magnet,
// wizard): an ordered list of 3 to 6 pictures, one per object, picked with
// the picture chooser, moved up and down or removed, next to the schematic
// of the type.

#include "editors/TPictureListEditor.h"

#include <cstdint>
#include <string>

namespace pelzo {

class TImageButton;

class TExerGenDialog final : public TPictureListEditor {
public:
    // `name` is borrowed (it must outlive the dialog): the exercise to edit,
    // as the file system spells it, or empty for a new one; it receives the
    // name a new exercise is saved under.
    TExerGenDialog(int x1, int y1, int x2, int y2, int type, std::string& name);

    void HandleEvent(TEvent& event) override;
    void Idle() override;

private:
    void OpenChooser();
    void AddChosenPicture();

    std::uint32_t m_shownType;
    int m_previewCount = 3;
    // The chooser's folder and its chosen file name; the folder is kept
    // between choices so the next one starts where the last ended, unless a
    // picture of the exercise is selected (see ChooserFolder).
    std::string m_currentDir;
    std::string m_chosenName;
    bool m_chooserOpen = false;
    TImageButton* m_upButton = nullptr;
    TImageButton* m_downButton = nullptr;
    TImageButton* m_removeButton = nullptr;
};

} // namespace pelzo
