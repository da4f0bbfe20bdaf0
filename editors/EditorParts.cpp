#include "editors/EditorParts.h"

#include "authoring/ExerciseFiles.h"
#include "base/FileAccess.h"
#include "base/Latin1.h"
#include "base/TStringTable.h"
#include "core/Scale.h"
#include "gui/CentredDialogs.h"
#include "gui/TGetNameDialog.h"
#include "gui/TView.h"

#include <algorithm>

namespace pelzo {

void ShowNote(TDialog& owner, int group, int index) {
    ShowMessage(owner, GetText(0, 10), GetText(group, index));
}

void ReportNotWritten(TDialog& owner, std::string_view storedPath) {
    // The full path as this system writes it, so the teacher can tell where
    // the file was meant to go.
    const std::string shown = Utf8ToLatin1(WriteDestination(storedPath).string());
    ShowMessage(owner, GetText(0, 10), std::string(GetText(14, 40)) + " " + shown);
}

void ReportSaveResult(TDialog& owner, SaveResult result, std::string_view storedPath,
                      int wrongCountText) {
    switch (result) {
    case SaveResult::Saved:
        return;
    case SaveResult::WrongCount:
        ShowNote(owner, 14, wrongCountText);
        return;
    case SaveResult::BadName:
        ShowNote(owner, 14, 42);
        return;
    case SaveResult::BadLine:
        ShowNote(owner, 14, 43);
        return;
    case SaveResult::NotWritten:
        ReportNotWritten(owner, storedPath);
        return;
    }
}

std::optional<std::string> FileNameFromTyped(std::string_view latin1) {
    if (latin1.size() > static_cast<std::size_t>(kMaxEditorName)) {
        return std::nullopt;
    }
    // Blanks at either end cannot be seen in a list of names, so they are
    // left out; a name of blanks alone is no name.
    const std::size_t first = latin1.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return std::nullopt;
    }
    latin1 = latin1.substr(first, latin1.find_last_not_of(' ') - first + 1);
    // Latin-1's second block of control characters is no more a name than
    // the first.
    const bool control = std::any_of(latin1.begin(), latin1.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u >= 0x7F && u <= 0x9F;
    });
    std::string name = Latin1ToUtf8(latin1);
    if (control || !IsPlainName(name)) {
        return std::nullopt;
    }
    return name;
}

void AskName(TDialog& owner, std::string_view prompt, char* buffer) {
    owner.OpenSubDialog(std::make_unique<TGetNameDialog>(ScaleLen(320), ScaleLen(240), prompt,
                                                         buffer, kMaxEditorName, 0, csFileName));
}

void SetEnabled(TView* view, bool on) {
    if (view != nullptr && view->Enabled() != on) {
        view->SetState(sfEnabled, on);
    }
}

std::string EditorTitle(std::string_view text, std::string_view fileName) {
    std::string title(text);
    if (!fileName.empty()) {
        title += ": " + Utf8ToLatin1(fileName);
    }
    return title;
}

} // namespace pelzo
