#pragma once

// The three pictures of one object of a correspondence exercise (the
// object carried, its place, its second picture), each typed or picked with
// the picture chooser. OK hands them to the caller only when every picture
// has a folder and a name; otherwise it says a picture is missing and keeps
// what was entered.

#include "editors/EditorParts.h"
#include "gui/TDialog.h"

#include <array>
#include <string>

namespace pelzo {

class TInputLine;

// The pictures of the object being edited, owned by the correspondence
// editor. Names and folders hold the file system's bytes.
struct TObjectPictures {
    std::array<std::string, 3> directories;
    std::array<std::string, 3> names;
    // Where the chooser opens while none of the three has a folder yet: the
    // folder the exercise's pictures come from, empty when it has none.
    std::string startFolder;
    // Set by OK of the three-picture dialog; the editor clears it before
    // opening one, so a dialog closed any other way changes nothing.
    bool confirmed = false;
};

class TThreeImageDialog final : public TDialog {
public:
    // `pictures` is borrowed and must outlive the dialog.
    TThreeImageDialog(int x1, int y1, int x2, int y2, TObjectPictures& pictures);
    ~TThreeImageDialog() override;

    void HandleEvent(TEvent& event) override;

    [[nodiscard]] TInputLine* NameLine(int slot) const noexcept {
        return m_lines[static_cast<std::size_t>(slot)];
    }

    // The text of a picture's input line.
    [[nodiscard]] const char* Typed(int slot) const noexcept {
        return m_typed[static_cast<std::size_t>(slot)].data();
    }

private:
    void OpenChooser(int slot);
    void TakeChosenPicture();
    void Confirm(TEvent& event);
    // The picture of a slot as entered: the chosen file's own bytes while the
    // line shows it unchanged, else the typed text, split into its folder
    // and name when it holds a path.
    [[nodiscard]] std::pair<std::string, std::string> Entered(int slot) const;

    TObjectPictures& m_pictures;
    std::array<std::string, 3> m_directories;
    std::array<std::string, 3> m_rawNames;
    std::array<std::array<char, kMaxPictureName + 1>, 3> m_typed{};
    std::array<TInputLine*, 3> m_lines{};
    int m_chooserSlot = -1;
    std::string m_chosenName;
};

} // namespace pelzo
