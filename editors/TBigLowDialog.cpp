/*
 * Edits an exercise made of one picture line repeated once per object. The constructor takes the
 * count and the first line of an existing exercise, and saving writes that line m_count times. The
 * picture is held as a folder, a file name in the file system's bytes and the Latin-1 text of the
 * field; ResolvedPicture combines the three into a stored path for both the preview and the save.
 * The chooser and the save questions open above this dialog, so their results are picked up in
 * HandleEvent on a later event, not where they are opened.
 */
#include "editors/TBigLowDialog.h"

#include "authoring/ExerciseFiles.h"
#include "authoring/TExercise.h"
#include "base/FileAccess.h"
#include "base/Latin1.h"
#include "base/TStringTable.h"
#include "core/Commands.h"
#include "core/TEvent.h"
#include "editors/PictureFolders.h"
#include "editors/TLoadImageDialog.h"
#include "editors/TPicturePreview.h"
#include "gui/CentredDialogs.h"
#include "gui/TAnalogSel.h"
#include "gui/TInputLine.h"
#include "gui/TLabel.h"
#include "gui/TStaticText.h"
#include "gui/TTextButton.h"

#include <algorithm>
#include <cstring>

namespace pelzo {
namespace {

constexpr int kHelicopterType = 1;
constexpr char kSeparator = '\\';

} // namespace

TBigLowDialog::TBigLowDialog(int x1, int y1, int x2, int y2, std::string& name, THostLibrary host)
    : TDialog(x1, y1, x2, y2, dfSaveBackground), m_name(name), m_host(std::move(host)),
      m_save(TSaveSteps::TTarget{
          .pathOf = [](std::string_view n) { return ExerciseFilePath(kHelicopterType, n); },
          .write =
              [this](std::string_view n) {
                  // Runs when the save steps write, not during construction, so Save must have set
                  // m_exerciseLine and m_count by then. A count of 4 writes the same line four
                  // times.
                  TExercise exercise(kHelicopterType);
                  exercise.SetLines(
                      std::vector<std::string>(static_cast<std::size_t>(m_count), m_exerciseLine));
                  return exercise.Save(n);
              },
      }) {
    if (!m_name.empty()) {
        if (const auto exercise = TExercise::Load(kHelicopterType, m_name);
            exercise && !exercise->Lines().empty()) {
            // The first line stands for the whole exercise: pictures on later lines are not read,
            // and saving replaces them with this one.
            const std::string& line = exercise->Lines().front();
            // With limits of 3 and 6, an exercise of 8 lines opens with a count of 6 and one of a
            // single line with 3.
            m_count = std::clamp(static_cast<int>(exercise->Lines().size()), TExercise::kMinObjects,
                                 TExercise::kMaxObjects);
            const std::size_t cut = line.find_last_of(kSeparator);
            if (cut != std::string::npos) {
                SetPicture(line.substr(0, cut), line.substr(cut + 1));
            } else {
                // Without a folder ResolvedPicture returns nothing, so such a picture needs a
                // typed path or a new choice before it can be previewed or saved.
                SetPicture({}, line);
            }
        }
    }

    const TDrawingLock lock;
    m_title =
        PlaceControl<TStaticText>(*this, 20, 20, -60, 40, EditorTitle(GetText(14, 27), m_name), 3);
    // The field works directly on m_picture, which has one byte more than kMaxPictureName for the
    // terminator. Code that changes the buffer later has to redraw the field.
    m_nameInput = PlaceControl<TInputLine>(*this, 20, 100, -20, 140, 0, m_picture.data(),
                                           kMaxPictureName, kPictureNameCharset);
    PlaceControl<TLabel>(*this, 20, 60, 100, 100, GetText(14, 29), -1, m_nameInput, 2);
    PlaceControl<TTextButton>(*this, 20, 160, 200, 200, GetText(14, 11), 0, cmChoosePicture,
                              kTextButtonOptions);
    auto* counter = PlaceControl<TAnalogSel>(*this, 20, 270, 200, 310, 0, &m_count,
                                             TExercise::kMinObjects, TExercise::kMaxObjects, 1);
    PlaceControl<TLabel>(*this, 20, 250, 200, 260, GetText(14, 28), -1, counter, 0);
    // The picture as the game will show it, beside the count.
    m_preview = PlaceControl<TPicturePreview>(*this, 240, 160, -20, -80);
    PlaceControl<TTextButton>(*this, -120, -60, -20, -20, GetText(14, 7), 0, cmSaveFile,
                              kTextButtonOptions);
    // Needs m_preview, so it comes after the controls are placed.
    ShowPicture();
    SelectChild(counter);
}

TBigLowDialog::~TBigLowDialog() {
    // The questions and the chooser write into this dialog's members.
    DestroyAbove();
}

void TBigLowDialog::SetPicture(std::string folder, std::string fileName) {
    m_pictureDir = std::move(folder);
    m_fileName = std::move(fileName);
    const std::string shown = Utf8ToLatin1(m_fileName);
    // Zeroing the whole buffer and copying at most size - 1 bytes keeps the text terminated, also
    // when a long name is cut or a shorter one replaces it.
    m_picture.fill('\0');
    std::memcpy(m_picture.data(), shown.data(), std::min(shown.size(), m_picture.size() - 1));
}

void TBigLowDialog::ShowPicture() {
    // Remembered even when the text gives no picture; otherwise Idle would look for the missing
    // file again on each turn.
    m_previewedText = m_picture.data();
    if (const std::string line = ResolvedPicture(); !line.empty()) {
        m_preview->Show(line);
    } else {
        m_preview->Clear();
    }
}

void TBigLowDialog::Idle() {
    TDialog::Idle();
    // A picture typed into the field shows once the teacher leaves it.
    if (!m_nameInput->Focused() && m_previewedText != m_picture.data()) {
        ShowPicture();
    }
}

void TBigLowDialog::OpenChooser() {
    // The chooser gets copies, so closing it without a choice leaves the current picture untouched
    // and TakeChosenPicture can compare the two.
    m_chooserFolder = m_pictureDir;
    m_chooserFile = m_fileName;
    m_choosing = true;
    const Rect r = RelativeRect(ScaleLen(10), ScaleLen(10), -ScaleLen(10), -ScaleLen(10));
    OpenSubDialog(std::make_unique<TLoadImageDialog>(r.x1, r.y1, r.x2, r.y2, GetText(14, 9),
                                                     m_chooserFolder, m_chooserFile, m_host));
}

void TBigLowDialog::TakeChosenPicture() {
    m_choosing = false;
    // The chooser leaves the file empty, or as it was, when closed without a choice.
    if (m_chooserFile.empty() || (m_chooserFile == m_fileName && m_chooserFolder == m_pictureDir)) {
        return;
    }
    SetPicture(FolderForExercise(m_chooserFolder), m_chooserFile);
    // SetPicture changed the buffer behind the field's back, so the field has to be drawn again.
    m_nameInput->Redraw();
    ShowPicture();
}

std::string TBigLowDialog::ResolvedPicture() const {
    const std::string typed(m_picture.data());
    // The field still shows the picture last chosen: its own bytes count.
    std::string file = typed == Utf8ToLatin1(m_fileName) ? m_fileName : Latin1ToUtf8(typed);
    // Both kinds of slash are accepted. "a/b/c.bmp" becomes folder "a\b" and file "c.bmp", while
    // "/c.bmp" keeps "\" as its folder instead of an empty one.
    std::replace(file.begin(), file.end(), '/', kSeparator);
    std::string folder = m_pictureDir;
    // A typed path names its folder too.
    if (const std::size_t cut = file.find_last_of(kSeparator); cut != std::string::npos) {
        folder = cut == 0 ? std::string(1, kSeparator) : file.substr(0, cut);
        file.erase(0, cut + 1);
    }
    const std::string line = JoinStored(folder, file);
    // An empty folder, a name that is not plain and a file that does not exist all give the same
    // empty result, which callers take as "no picture".
    if (folder.empty() || !IsPlainName(file) || !StoredExists(line)) {
        return {};
    }
    return line;
}

std::string TBigLowDialog::PictureLine() {
    std::string line = ResolvedPicture();
    if (line.empty()) {
        ShowNote(*this, 14, 21);
    }
    return line;
}

void TBigLowDialog::Save() {
    m_exerciseLine = PictureLine();
    if (m_exerciseLine.empty()) {
        return;
    }
    // Falls back to the minimum here, where the constructor clamps to the nearer limit: a count of
    // 7 becomes 3, not 6.
    if (m_count < TExercise::kMinObjects || m_count > TExercise::kMaxObjects) {
        m_count = TExercise::kMinObjects;
    }
    // True means the save is already complete. When a question has to be answered first,
    // HandleEvent finishes the job through Continue with the same last two steps.
    if (m_save.Save(*this, m_name)) {
        m_name = m_save.SavedName();
        CloseTopDialog();
    }
}

void TBigLowDialog::HandleEvent(TEvent& event) {
    // Checked before the event is passed on, because a completed save closes the dialog and
    // nothing more should be handled after that.
    if (m_save.Waiting() && m_save.Continue(*this)) {
        m_name = m_save.SavedName();
        CloseTopDialog();
        return;
    }
    TDialog::HandleEvent(event);
    if (m_choosing) {
        TakeChosenPicture();
    }
    switch (event.command) {
    case cmChoosePicture:
        OpenChooser();
        break;
    case cmSaveFile:
        Save();
        break;
    default:
        return;
    }
    // Reached by the two commands handled above, which are used up here; other commands leave
    // through the default case unchanged.
    event.command = cmNone;
}

} // namespace pelzo
