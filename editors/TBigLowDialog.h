#pragma once

// The helicopter exercise editor: one picture, shown at growing sizes, and
// the number of objects (3 to 6). The picture is typed or chosen with the
// picture chooser and previewed beside its name; the exercise file holds the
// picture's line once per object.

#include "editors/EditorParts.h"
#include "editors/TSaveSteps.h"
#include "gui/TDialog.h"
#include "hostlib/THostLibrary.h"

#include <array>
#include <string>

namespace pelzo {

class TInputLine;
class TPicturePreview;
class TStaticText;

class TBigLowDialog final : public TDialog {
public:
    // `name` is the exercise to change (the file system's name without
    // folder or extension) or empty for a new one; it is the caller's and
    // receives the name saved under. `host` finds the desktop and documents
    // folders for the picture chooser.
    TBigLowDialog(int x1, int y1, int x2, int y2, std::string& name,
                  THostLibrary host = THostLibrary::InProgramFolder());
    ~TBigLowDialog() override;

    void HandleEvent(TEvent& event) override;
    // Shows a typed picture in the preview once the field has lost the focus.
    void Idle() override;

    [[nodiscard]] int Count() const noexcept { return m_count; }
    [[nodiscard]] const std::string& PictureFolder() const noexcept { return m_pictureDir; }
    [[nodiscard]] std::string PictureText() const { return m_picture.data(); }
    [[nodiscard]] TPicturePreview* Preview() const noexcept { return m_preview; }
    [[nodiscard]] TInputLine* Field() const noexcept { return m_nameInput; }

private:
    void OpenChooser();
    // Takes the chooser's picture once it has closed.
    void TakeChosenPicture();
    void Save();
    // The stored path of the picture the folder and the name field give
    // (a typed path brings its own folder); empty when it names no file.
    [[nodiscard]] std::string ResolvedPicture() const;
    // The same, telling the teacher when a picture is missing.
    [[nodiscard]] std::string PictureLine();
    void ShowPicture();
    void SetPicture(std::string folder, std::string fileName);

    std::string& m_name;
    THostLibrary m_host;
    TSaveSteps m_save;
    // The name field shows the picture's file name in the program's texts;
    // m_fileName keeps the file system's bytes of the picture last chosen or
    // read, used while the field still shows it unchanged.
    std::array<char, kMaxPictureName + 1> m_picture{};
    std::string m_fileName;
    std::string m_pictureDir;
    std::int32_t m_count = 3;
    std::string m_exerciseLine;
    // The field's text the preview shows.
    std::string m_previewedText;
    // The chooser's folder and file while it is open.
    bool m_choosing = false;
    std::string m_chooserFolder;
    std::string m_chooserFile;
    TStaticText* m_title = nullptr;
    TInputLine* m_nameInput = nullptr;
    TPicturePreview* m_preview = nullptr;
};

} // namespace pelzo
