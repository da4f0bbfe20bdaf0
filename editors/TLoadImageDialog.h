#pragma once

// The picture chooser of the exercise editors: the folders of the computer
// with their picture files, a preview of the selected picture, buttons for
// one folder up, the documents and desktop folders and the list of places
// above "/" (home, pictures, the program's sample pictures, USB sticks).
// Choosing a picture copies its file name into the caller's string and
// leaves the folder it was found in in the caller's folder string.

#include "base/TStringList.h"
#include "editors/PictureFolders.h"
#include "gui/TDialog.h"
#include "hostlib/THostLibrary.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace pelzo {

class TListBox;
class TPathText;
class TPicturePreview;

class TLoadImageDialog final : public TDialog {
public:
    // `directory` (a stored folder, "" for the list of places) and
    // `fileName` (the file system's name of the picture) are the caller's
    // and must outlive the dialog. The chooser opens on `directory` (see
    // ChooserStartFolder) with `fileName` selected when it is there.
    TLoadImageDialog(int x1, int y1, int x2, int y2, std::string_view okText,
                     std::string& directory, std::string& fileName, THostLibrary host,
                     std::vector<std::filesystem::path> mediaParents = DefaultMediaParents());
    ~TLoadImageDialog() override;

    void HandleEvent(TEvent& event) override;
    // Shows the selected picture once the selection has changed.
    void Idle() override;

    [[nodiscard]] const std::string& Directory() const noexcept { return m_directory; }
    [[nodiscard]] const TStringList& Lines() const noexcept { return m_lines; }
    [[nodiscard]] int Selection() const noexcept { return m_selection; }
    [[nodiscard]] const std::string& FolderText() const noexcept;
    // The folder line as drawn: cut in the middle when it is too wide.
    [[nodiscard]] std::string ShownFolderText() const;
    [[nodiscard]] TListBox* List() const noexcept { return m_list; }
    [[nodiscard]] TPicturePreview* Preview() const noexcept { return m_preview; }

private:
    // Lists the current folder (or the places) and redraws.
    void ReadEntries();
    // Goes to another folder: the list is read again with nothing selected.
    void MoveTo(std::string folder);
    void ChooseSelected();
    [[nodiscard]] const TPictureEntry* SelectedEntry() const noexcept;

    std::string& m_directory;
    std::string& m_fileName;
    THostLibrary m_host;
    std::vector<std::filesystem::path> m_mediaParents;
    std::vector<TPictureEntry> m_entries;
    TStringList m_lines;
    std::int32_t m_selection = 0;
    int m_shownSelection = -1;
    bool m_closing = false;
    TPathText* m_folderText = nullptr;
    TListBox* m_list = nullptr;
    TPicturePreview* m_preview = nullptr;
};

} // namespace pelzo
