#include "editors/EditorMakers.h"

#include "editors/TActListDialog.h"
#include "editors/TBigLowDialog.h"
#include "gui/TDialog.h"

namespace pelzo {

std::unique_ptr<TDialog> MakeListEditor(const Rect& bounds, std::string& listName) {
    return std::make_unique<TActListDialog>(bounds, listName);
}

std::unique_ptr<TDialog> MakeExerciseEditor(const Rect& bounds, int type, std::string& name) {
    // Type 1 is the helicopter's editor, 5 the little man's correspondence
    // editor, and 2, 3, 4 and 6 share the generic editor: each joins here.
    switch (type) {
    case 1:
        return std::make_unique<TBigLowDialog>(bounds.x1, bounds.y1, bounds.x2, bounds.y2, name);
    default:
        return nullptr;
    }
}

bool HasExerciseEditor(int type) {
    switch (type) {
    case 1:
        return true;
    default:
        return false;
    }
}

std::unique_ptr<TDialog> MakeExerciseManager(const Rect& /*bounds*/) {
    return nullptr;
}

bool HasExerciseManager() {
    return false;
}

} // namespace pelzo
