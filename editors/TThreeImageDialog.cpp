/*
 * Edits the three pictures of one object on copies and hands them back together. Each slot has a
 * folder, the file system's name and the 8-bit text in its input line; the name is kept apart
 * because the text may not be able to spell it. A chooser opened for a slot leaves its answer in
 * m_chosenName, which is taken over at a later event. Confirm works out what each line means,
 * checks all three files and then fills the caller's structure.
 */
#include "editors/TThreeImageDialog.h"

#include "authoring/ExerciseFiles.h"
#include "authoring/TPictureLines.h"
#include "base/FileAccess.h"
#include "base/Latin1.h"
#include "base/TStringTable.h"
#include "core/Commands.h"
#include "core/Scale.h"
#include "core/TEvent.h"
#include "editors/EditorParts.h"
#include "editors/ExerciseEditors.h"
#include "editors/PictureFolders.h"
#include "gui/TInputLine.h"
#include "gui/TLabel.h"
#include "gui/TTextButton.h"

#include <algorithm>
#include <cstring>

namespace pelzo {

namespace {

// Text longer than the line is cut to leave room for the closing zero.
void CopyToLine(std::array<char, kMaxPictureName + 1>& line, std::string_view text) {
    const std::size_t n = std::min(text.size(), line.size() - 1);
    std::memcpy(line.data(), text.data(), n);
    line[n] = '\0';
}

} // namespace

TThreeImageDialog::TThreeImageDialog(int x1, int y1, int x2, int y2, TObjectPictures& pictures)
    : TDialog(x1, y1, x2, y2, dfSaveBackground), m_pictures(pictures) {
    // Cleared at the start, so closing the dialog without a successful Confirm leaves it false for
    // the caller.
    m_pictures.confirmed = false;
    const auto at = [&](int a, int b, int c, int d) {
        return RelativeRect(ScaleLen(a), ScaleLen(b), ScaleLen(c), ScaleLen(d));
    };
    Rect r = at(-170, -60, -50, -20);
    Insert(std::make_unique<TTextButton>(r.x1, r.y1, r.x2, r.y2, GetText(4, 45), 0, cmConfirmObject,
                                         kTextButtonOptions));
    // The rows are 110 apart: before scaling, the input lines begin at 60, 170 and 280.
    for (std::size_t k = 0; k < 3; ++k) {
        const int y = 110 * static_cast<int>(k);
        m_directories[k] = m_pictures.directories[k];
        std::replace(m_directories[k].begin(), m_directories[k].end(), '/', '\\');
        m_rawNames[k] = m_pictures.names[k];
        CopyToLine(m_typed[k], Utf8ToLatin1(m_rawNames[k]));
        r = at(30, 60 + y, -50, 90 + y);
        auto line = std::make_unique<TInputLine>(r.x1, r.y1, r.x2, r.y2, 0U, m_typed[k].data(),
                                                 kMaxPictureName, kPictureNameCharset);
        r = at(30, 10 + y, -10, 50 + y);
        // The label needs the input line's address, so it is made before the line is moved into
        // Insert. The move passes on ownership and the address stays the same.
        Insert(std::make_unique<TLabel>(r.x1, r.y1, r.x2, r.y2,
                                        GetText(14, 24 + static_cast<int>(k)), 0, line.get(), 2U));
        m_lines[k] = Insert(std::move(line));
        r = at(-90, 20 + y, -50, 50 + y);
        // The slot is coded in the command, and HandleEvent subtracts the same base to get it
        // back. The three chooser commands must therefore stay consecutive and in slot order.
        Insert(std::make_unique<TTextButton>(r.x1, r.y1, r.x2, r.y2, "...", 0,
                                             cmChooseObjectPicture + static_cast<int>(k),
                                             kTextButtonOptions));
    }
    SelectChild(m_lines[0]);
}

TThreeImageDialog::~TThreeImageDialog() {
    // The chooser writes into this dialog's members.
    DestroyAbove();
}

void TThreeImageDialog::HandleEvent(TEvent& event) {
    TDialog::HandleEvent(event);
    // A slot of 0 or more means a chooser was opened and its answer not yet taken. This comes
    // before the switch, so that a confirm in the same event already sees the chosen picture and a
    // new chooser does not overwrite the slot first.
    if (m_chooserSlot >= 0) {
        TakeChosenPicture();
    }
    switch (event.command) {
    case cmChooseObjectPicture:
    case cmChoosePlacePicture:
    case cmChooseSecondPicture:
        OpenChooser(event.command - cmChooseObjectPicture);
        break;
    case cmConfirmObject:
        Confirm(event);
        break;
    default:
        break;
    }
}

void TThreeImageDialog::OpenChooser(int slot) {
    m_chooserSlot = slot;
    // A name still empty when the answer is taken means nothing was chosen, and the slot's name
    // and text stay as they were.
    m_chosenName.clear();
    // A reference into m_directories: the folder filled in below, and the one the chooser is given
    // to work on, is the slot's own.
    std::string& directory = m_directories[static_cast<std::size_t>(slot)];
    if (directory.empty()) {
        // The three pictures of an object usually sit in one folder.
        for (const std::string& other : m_directories) {
            if (!other.empty()) {
                directory = other;
                break;
            }
        }
    }
    if (directory.empty()) {
        directory = m_pictures.startFolder;
    }
    OpenPictureChooser(*this, directory, m_chosenName);
}

void TThreeImageDialog::TakeChosenPicture() {
    const auto slot = static_cast<std::size_t>(m_chooserSlot);
    m_chooserSlot = -1;
    if (m_chosenName.empty()) {
        return;
    }
    m_rawNames[slot] = m_chosenName;
    CopyToLine(m_typed[slot], Utf8ToLatin1(m_chosenName));
    m_lines[slot]->Redraw();
}

std::pair<std::string, std::string> TThreeImageDialog::Entered(int slot) const {
    const auto k = static_cast<std::size_t>(slot);
    const std::string typed = m_typed[k].data();
    // A line that still reads as the known name gives that name unchanged. Converting the text
    // back could lose characters that Latin-1 lacks.
    if (!m_rawNames[k].empty() && typed == Utf8ToLatin1(m_rawNames[k])) {
        return {m_directories[k], m_rawNames[k]};
    }
    // Typed text is in the program's 8-bit texts; the file system spells
    // names in UTF-8.
    const std::string text = Latin1ToUtf8(typed);
    // A bare name belongs to the slot's folder.
    if (text.find_first_of("\\/") == std::string::npos) {
        return {m_directories[k], text};
    }
    // A path with a leading separator stands alone; another, such as "sub\cat.bmp", is first
    // joined to the slot's folder. Splitting then separates the folder from the file name.
    const bool absolute = text.front() == '\\' || text.front() == '/';
    const TPictureRef ref =
        SplitPictureRef(absolute ? text : JoinPictureRef(m_directories[k], text));
    return {ref.directory, ref.name};
}

void TThreeImageDialog::Confirm(TEvent& event) {
    std::array<std::pair<std::string, std::string>, 3> entered;
    for (int k = 0; k < 3; ++k) {
        entered[static_cast<std::size_t>(k)] = Entered(k);
    }
    // Every picture must be there: a mistyped path would only show as a
    // question mark in the game.
    const bool complete = std::all_of(entered.begin(), entered.end(), [](const auto& picture) {
        return !picture.first.empty() && IsPlainName(picture.second) &&
               StoredExists(JoinPictureRef(picture.first, picture.second));
    });
    // After the note the dialog stays open with its lines as typed, and the caller's pictures are
    // untouched.
    if (!complete) {
        ShowNote(*this, 14, 21);
        event.command = cmNone;
        return;
    }
    // Reached when all three have passed, so the caller never gets a mixture of old and new
    // pictures.
    for (std::size_t k = 0; k < 3; ++k) {
        m_pictures.directories[k] = FolderForExercise(entered[k].first);
        m_pictures.names[k] = entered[k].second;
    }
    m_pictures.confirmed = true;
    CloseTopDialog();
}

} // namespace pelzo
