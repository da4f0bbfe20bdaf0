#pragma once

// The exercises of one type, to choose one for an activity list. "Make or
// edit" opens the type's editor on the selected exercise (a new one when
// none is selected); when it closes, the list is read again and the exercise
// it saved is selected. Choosing gives the caller the list line of the
// selected exercise and closes.

#include "gui/TDialog.h"

#include <array>
#include <string>

namespace pelzo {

class TFileListBox;
class TTextButton;

class TExerListDialog final : public TDialog {
public:
    // `result` is borrowed until the dialog is destroyed; it receives the
    // list line of the chosen exercise. `type` is 1..6.
    TExerListDialog(const Rect& bounds, std::string& result, int type);
    ~TExerListDialog() override;

    void HandleEvent(TEvent& event) override;
    void Idle() override;

    [[nodiscard]] TFileListBox* Files() const noexcept { return m_fileList; }
    // The file name (without extension) of the selected exercise; "" for none.
    [[nodiscard]] std::string SelectedName() const;

private:
    void Choose();
    void OpenEditor();
    void Reload();

    std::string& m_result;
    int m_type;
    // The shown line of the selection, as the file list writes it.
    std::array<char, 256> m_selectedName{};
    // The exercise the open editor works on; it leaves the saved name here.
    std::string m_editedName;
    bool m_refresh = false;
    TFileListBox* m_fileList = nullptr;
    TTextButton* m_chooseButton = nullptr;
    TTextButton* m_editButton = nullptr;
};

} // namespace pelzo
