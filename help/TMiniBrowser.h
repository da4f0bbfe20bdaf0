#pragma once

// The dialog that shows a help page or an exported text: a title, the viewer
// and, when asked for, buttons that copy the file to the clipboard, print
// the text and save it under a name the user types. Saving runs through the
// dialog stack: the browser waits under the name, question or message dialog
// and takes the next step with the first event that reaches it again.

#include "gui/TDialog.h"
#include "help/TTextLines.h"
#include "hostlib/THostLibrary.h"

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace pelzo {

class THTMLViewer;

enum MiniBrowserOptions : std::uint32_t {
    mbPlainText = 0x20000,   // passed on to the viewer
    mbFileButtons = 0x40000, // copy, print and save buttons
};

class TMiniBrowser final : public TDialog {
public:
    static constexpr int kSaveNameChars = 20;

    // `path` is a stored path. The host library does the copying and
    // printing (the program folder's, unless one is handed in).
    TMiniBrowser(int x1, int y1, int x2, int y2, std::string_view title, std::string_view path,
                 std::uint32_t options, THostLibrary host = THostLibrary::InProgramFolder());
    // A text held in memory, shown as plain text; nothing is read or written
    // until the teacher saves it.
    TMiniBrowser(int x1, int y1, int x2, int y2, std::string_view title, TTextLines text,
                 std::uint32_t options, THostLibrary host = THostLibrary::InProgramFolder());
    ~TMiniBrowser() override;

    void HandleEvent(TEvent& event) override;

    [[nodiscard]] THTMLViewer& Viewer() const noexcept { return *viewer; }
    // Where texts are saved: the folder "txt" of the data folder.
    [[nodiscard]] static std::filesystem::path SaveFolder();

private:
    enum class SaveStep {
        None,
        Naming,    // the name dialog is open
        Refused,   // a message said the name cannot be a file name
        Asking,    // the overwrite question is open
        Reporting, // the result message is open
    };

    // The title, the viewer's place and the buttons; the viewer goes in
    // through `makeViewer`.
    template <typename MakeViewer> void Build(std::string_view title, MakeViewer&& makeViewer);
    void CopyToClipboard();
    void Print();
    void AskForName();
    void ContinueSave();
    void TrySave(bool replace);
    void Report(std::string_view title, const std::filesystem::path& file);
    void ReportText(std::string_view title, std::string_view message);

    std::string path; // empty for a text held in memory
    std::string m_title;
    std::unique_ptr<std::array<char, kSaveNameChars + 1>> saveName;
    std::uint8_t overwrite = 0;
    SaveStep m_step = SaveStep::None;
    THTMLViewer* viewer = nullptr;
    THostLibrary m_host;
};

} // namespace pelzo
