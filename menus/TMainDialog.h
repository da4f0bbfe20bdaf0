#pragma once

// The main menu's dialog, working directly on the current profile: the
// child's name, carriers or activity-list mode, the six carriers (with their
// pictures) or the list of activity lists with New, Edit and Delete, the
// column of F1, F6, F7, F8, F9 and F10 buttons, and the start check.
//
// Dialogs opened from here are not modal: a step that must wait for one to
// close (re-reading the lists after the editor, deleting after the query)
// is kept pending and done at the next event this dialog gets, which is the
// first one after the dialogs above it have closed.

#include "gui/TMenu.h"
#include "menus/TMenuServices.h"

#include <array>
#include <cstdint>
#include <string>

namespace pelzo {

class TCarrierPicture;
class TCheckBoxes;
class TFileListBox;
class TRadioButtons;
class TTextButton;

class TMainDialog final : public TMenu {
public:
    explicit TMainDialog(const TMenuServices& services);
    ~TMainDialog() override;

    void HandleEvent(TEvent& event) override;
    void Idle() override;

    // The chosen list: its name without folder and extension, as the file
    // system spells it ("" for none), and its stored path.
    [[nodiscard]] const std::string& ListName() const noexcept { return m_listName; }
    [[nodiscard]] const std::string& ListPath() const noexcept { return m_listPath; }

    [[nodiscard]] TView* NameLine() const noexcept { return m_nameLine; }
    [[nodiscard]] TCheckBoxes* CarrierBoxes() const noexcept { return m_carrierBoxes; }
    [[nodiscard]] TFileListBox* ListBox() const noexcept { return m_listBox; }
    [[nodiscard]] TTextButton* NewListButton() const noexcept { return m_newListButton; }
    [[nodiscard]] TTextButton* EditListButton() const noexcept { return m_editListButton; }
    [[nodiscard]] TTextButton* DeleteListButton() const noexcept { return m_deleteListButton; }
    // The button of a command of the column (13, 38, 33, 27, 29, 14).
    [[nodiscard]] TTextButton* ColumnButton(int command) const noexcept;

private:
    enum class Pending { None, ReloadLists, DeleteList };

    void AddNameLine();
    void AddModeControls();
    void AddButtonColumn();
    void HandleCommand(TEvent& event);
    void DoPending();
    // Start check: each failing check shows its message and clears the command.
    void CheckStart(TEvent& event);
    void ShowMessage(int group, int index);
    void AskDelete();
    void OpenEditor(bool newList);
    void ReloadLists();
    // The list name of the file list's selection; the stored path from it.
    void TakeSelectedList();
    void SelectList(const std::string& name);
    void ShowMode(std::uint32_t mode);
    // In list mode: the profile names the chosen list, and Edit and Delete
    // are enabled only while one is chosen.
    void UpdateListChoice();
    // When the typed name is a registered child's, that child's settings
    // become the current profile and the controls show them.
    void LookUpTypedName();

    TMenuServices m_services;
    int m_unitW, m_unitH, m_gap, m_margin;
    Pending m_pending = Pending::None;
    std::uint32_t m_shownMode = 0;
    std::string m_listName;
    std::string m_listPath;
    // The name last looked up in the registry (or read with the profile).
    std::string m_lookedUpName;
    TView* m_nameLine = nullptr;
    std::uint8_t m_deleteAnswer = 0;
    std::uint8_t m_quitAnswer = 0;
    TRadioButtons* m_modeButtons = nullptr;
    TCheckBoxes* m_carrierBoxes = nullptr;
    std::array<TCarrierPicture*, 6> m_carrierPictures{};
    TFileListBox* m_listBox = nullptr;
    TTextButton* m_newListButton = nullptr;
    TTextButton* m_editListButton = nullptr;
    TTextButton* m_deleteListButton = nullptr;
    std::array<TTextButton*, 6> m_column{};
};

} // namespace pelzo
