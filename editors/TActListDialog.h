#pragma once

// The activity-list editor: the exercises of a list, one a line, in the
// order the game takes them. "Add" asks the exercise type, then offers the
// exercises of that type (where the teacher can also make or change one);
// the chosen exercise becomes the list's last line. Lines move up and down
// and are removed; nothing reaches the disk until the list is saved, which
// closes the editor. A list opened by name is saved under it without a
// question; a new one asks its name (TSaveSteps).

#include "editors/TSaveSteps.h"
#include "gui/TDialog.h"

#include <cstdint>
#include <string>
#include <vector>

namespace pelzo {

class TImageButton;
class TListBox;
class TStringList;

class TActListDialog final : public TDialog {
public:
    // `listName` is borrowed until the dialog is destroyed: empty for a new
    // list, else the name (without folder and extension) of the list to
    // edit. A saved list leaves its name there.
    TActListDialog(const Rect& bounds, std::string& listName);
    ~TActListDialog() override;

    void HandleEvent(TEvent& event) override;
    void Idle() override;

    [[nodiscard]] const std::vector<std::string>& Lines() const noexcept { return m_lines; }
    [[nodiscard]] int Selection() const noexcept { return m_selection; }
    [[nodiscard]] TListBox* ListView() const noexcept { return m_listView; }
    [[nodiscard]] TImageButton* UpButton() const noexcept { return m_upButton; }
    [[nodiscard]] TImageButton* DownButton() const noexcept { return m_downButton; }
    [[nodiscard]] TImageButton* RemoveButton() const noexcept { return m_removeButton; }

private:
    enum class Pending { None, ChoosingType, ChoosingExercise };

    void ContinuePending();
    void AskType();
    void OpenManager();
    void Append(const std::string& line);
    void RemoveSelected();
    void MoveSelected(int by);
    void Save();
    // Shows the lines again after a change; `selection` from 1, 0 for none.
    void ShowLines(int selection);
    [[nodiscard]] SaveResult Write(std::string_view name) const;

    std::string& m_listName;
    // The list name the editor opened, "" for a new list.
    std::string m_openedName;
    // The file's lines as stored; m_shown holds them as the teacher reads them.
    std::vector<std::string> m_lines;
    std::unique_ptr<TStringList> m_shown;
    std::int32_t m_selection = 0;
    std::uint32_t m_exerciseType = 1;
    bool m_typeConfirmed = false;
    std::string m_exerciseLine;
    Pending m_pending = Pending::None;
    TSaveSteps m_save;
    TListBox* m_listView = nullptr;
    TImageButton* m_upButton = nullptr;
    TImageButton* m_downButton = nullptr;
    TImageButton* m_removeButton = nullptr;
    TView* m_managerButton = nullptr;
};

} // namespace pelzo
