#pragma once

// What the generic and the correspondence editor share: an exercise's
// pictures read from its file, shown one object a line in a list box,
// moved up and down or removed as whole objects, and saved through the
// shared save steps once the count of objects is right. Each editor adds
// its own controls and how a picture is picked.

#include "authoring/TExercise.h"
#include "authoring/TPictureLines.h"
#include "base/TStringList.h"
#include "editors/TSaveSteps.h"
#include "gui/TDialog.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace pelzo {

class TListBox;

class TPictureListEditor : public TDialog {
public:
    ~TPictureListEditor() override;

    [[nodiscard]] const TPictureLines& Pictures() const noexcept { return m_pictures; }
    // The selected object, from 1; 0 for none.
    [[nodiscard]] int SelectedObject() const noexcept { return m_selection; }
    [[nodiscard]] TListBox* ListView() const noexcept { return m_listView; }

protected:
    // `name` is borrowed (it must outlive the dialog): the exercise to edit,
    // as the file system spells it, or empty for a new one; it receives the
    // name a new exercise is saved under.
    TPictureListEditor(int x1, int y1, int x2, int y2, int type, std::string& name);

    // Inserts the list of objects on the rectangle.
    void InsertListView(const Rect& bounds);
    // Goes on with a save waiting for a question; true when the file was
    // written and the editor closes. First thing at each event.
    bool FinishSave();
    // Saves: a wrong count of objects is told, an opened exercise written
    // under its name, a new one asks for a name.
    void Save();
    // Moves the selected object by one place (-1 up, +1 down).
    void MoveSelected(int step);
    void RemoveSelected();
    // The list's own buttons (remove, move down, move up): true when
    // `command` was one of them and is done.
    bool HandleListCommand(int command);
    // Shows the pictures again after a change, with the selection.
    void ShowLines();
    // The folder a picture chooser for a new picture opens on, so that a
    // reopened exercise goes on from where its pictures come from: the
    // folder of the selected object's first picture, else `lastFolder`
    // (where the chooser was last left), else that of the exercise's first
    // picture; empty for a new exercise never chosen from.
    [[nodiscard]] std::string ChooserFolder(std::string_view lastFolder) const;

    [[nodiscard]] int Type() const noexcept { return m_type; }
    [[nodiscard]] const std::string& Name() const noexcept { return m_name; }

    TPictureLines m_pictures;
    std::int32_t m_selection = 0;

private:
    [[nodiscard]] SaveResult Write(std::string_view name) const;

    int m_type;
    std::string& m_name;
    TStringList m_display;
    TSaveSteps m_save;
    TListBox* m_listView = nullptr;
};

} // namespace pelzo
