#pragma once

// What every exercise and activity-list editor shares. The editors (this
// library, above the game and the toolkit) are the dialogs in which a teacher
// makes exercises and lists; the files they write, and the rules of their
// names and lines, are the authoring library's (authoring/ExerciseFiles.h,
// TExercise, TActivityList). Saving under a name goes through TSaveSteps.
//
// Messages and name questions of the editors stand in the middle of the
// screen; a message's first line is text 0.10.

#include "authoring/TExercise.h"
#include "gui/TInputLine.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pelzo {

class TDialog;
class TView;

// Exercise and list names are typed with at most 40 characters.
inline constexpr int kMaxEditorName = 40;
// Text buttons of the editors: caption centred, no hot key.
inline constexpr std::uint32_t kTextButtonOptions = 3;

// A picture name typed into an editor holds at most 1023 characters, the
// longest line an exercise file reads back in one piece.
inline constexpr int kMaxPictureName = 1023;
// A typed picture name takes every character a file name can hold ("-" and
// the apostrophe too: "my-photos/l'orso.png").
inline constexpr int kPictureNameCharset = csFileName;

// A message with the lines text 0.10 and text group.index.
void ShowNote(TDialog& owner, int group, int index);
// Tells that the file at a stored path could not be written (text 14.40 and
// the file's path).
void ReportNotWritten(TDialog& owner, std::string_view storedPath);
// Tells why a save did not write its file; nothing for Saved. A count of
// objects or lines out of range is told with text 14.`wrongCountText`.
void ReportSaveResult(TDialog& owner, SaveResult result, std::string_view storedPath,
                      int wrongCountText);

// The file-system name (UTF-8) of a name typed in the program's 8-bit texts,
// blanks at its ends left out, when it is a plain file name (authoring's
// IsPlainName) of at most 40 characters with no control character; nullopt
// otherwise. Blanks, accents and signs such as "-" are fine.
[[nodiscard]] std::optional<std::string> FileNameFromTyped(std::string_view latin1);

// A name question with `prompt` that fills `buffer` (kMaxEditorName + 1
// bytes, emptied when the question is closed without a name). The buffer is
// borrowed until the question is destroyed: its owner destroys the dialogs
// above itself (DestroyAbove) first in its destructor.
void AskName(TDialog& owner, std::string_view prompt, char* buffer);

// Enables or disables a control (redrawn when it changes).
void SetEnabled(TView* view, bool on);

// An editor's title: the text, and ": " and the name (shown in the program's
// texts) when there is a name.
[[nodiscard]] std::string EditorTitle(std::string_view text, std::string_view fileName);

} // namespace pelzo
