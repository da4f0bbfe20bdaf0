#pragma once

// The exercise manager: the exercises of one type (chosen with radio buttons
// next to the type's schematic), made with New, changed with Edit in the
// type's editor, and deleted after a question. An exercise that comes with
// the program cannot be deleted; one the teacher changed is her own copy.

#include "gui/TDialog.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace pelzo {

class TFileListBox;
class TRadioButtons;
class TTextButton;

class TExerDialog final : public TDialog {
public:
    // `caller` is shown after the title (the name of the list being edited).
    TExerDialog(int x1, int y1, int x2, int y2, std::string_view caller);
    ~TExerDialog() override;

    void HandleEvent(TEvent& event) override;
    void Idle() override;

    [[nodiscard]] std::int32_t Type() const noexcept { return m_type; }
    // The selected exercise as the file system spells it ("" for none).
    [[nodiscard]] std::string SelectedName() const;
    [[nodiscard]] TFileListBox* FileList() const noexcept { return m_fileList; }
    [[nodiscard]] TRadioButtons* Types() const noexcept { return m_types; }

private:
    void OpenEditor(bool newExercise);
    void AskDelete();
    void DeleteSelected();
    void ReadList();

    std::int32_t m_type = 1;
    std::int32_t m_shownType = -1;
    std::uint32_t m_previewType = 1;
    int m_previewCount = 3;
    char m_selectedName[256] = {};
    // The name the open editor works on (it outlives the editor).
    std::string m_editedName;
    // The exercise the delete question is about.
    std::string m_deleteName;
    std::uint8_t m_deleteAnswer = 0;
    bool m_deletePending = false;
    TRadioButtons* m_types = nullptr;
    TFileListBox* m_fileList = nullptr;
    TTextButton* m_newButton = nullptr;
    TTextButton* m_editButton = nullptr;
    TTextButton* m_deleteButton = nullptr;
};

} // namespace pelzo
