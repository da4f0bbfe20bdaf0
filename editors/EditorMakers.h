#pragma once

// The editors as the program opens them: the activity-list editor (from the
// main menu), the one table from exercise type to the editor that makes and
// changes exercises of that type, and the exercise manager (both from the
// list dialogs). An editor not built into the program is not made (null):
// the dialogs then grey the button that would open it.

#include "graphics/Rect.h"

#include <memory>
#include <string>
#include <string_view>

namespace pelzo {

class TDialog;

// The activity-list editor on the list `listName` (empty for a new list);
// it leaves there the name of the list it saved. Borrowed until destroyed.
[[nodiscard]] std::unique_ptr<TDialog> MakeListEditor(const Rect& bounds, std::string& listName);

// The editor of exercises of `type` (1..6) on the exercise `name` (the file
// system's bytes, without folder or extension; empty for a new exercise).
// The editor leaves in `name` the name it saved under, so that the caller
// can select it; `name` is borrowed until the editor is destroyed. Null for
// a type without an editor.
[[nodiscard]] std::unique_ptr<TDialog> MakeExerciseEditor(const Rect& bounds, int type,
                                                          std::string& name);
[[nodiscard]] bool HasExerciseEditor(int type);

// The exercise manager; `caller` (the name of the list being edited, if
// any) is shown after its title.
[[nodiscard]] std::unique_ptr<TDialog> MakeExerciseManager(const Rect& bounds,
                                                           std::string_view caller = {});
[[nodiscard]] bool HasExerciseManager();

} // namespace pelzo
