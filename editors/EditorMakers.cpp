#include "editors/EditorMakers.h"

#include "authoring/ExerciseFiles.h"
#include "editors/TActListDialog.h"
#include "editors/TBigLowDialog.h"
#include "editors/TCorrDialog.h"
#include "editors/TExerDialog.h"
#include "editors/TExerGenDialog.h"
#include "gui/TDialog.h"

namespace pelzo {

std::unique_ptr<TDialog> MakeListEditor(const Rect& bounds, std::string& listName) {
    return std::make_unique<TActListDialog>(bounds, listName);
}

std::unique_ptr<TDialog> MakeExerciseEditor(const Rect& bounds, int type, std::string& name) {
    // A name that is not a plain file name would lead the editor's file
    // outside its folder: no editor opens on it.
    if (!name.empty() && !IsPlainName(name)) {
        return nullptr;
    }
    // Type 1 is the helicopter's editor, 5 the little man's correspondence
    // editor, and 2, 3, 4 and 6 share the generic editor: each joins here.
    switch (type) {
    case 1:
        return std::make_unique<TBigLowDialog>(bounds.x1, bounds.y1, bounds.x2, bounds.y2, name);
    case 2:
    case 3:
    case 4:
    case 6:
        return std::make_unique<TExerGenDialog>(bounds.x1, bounds.y1, bounds.x2, bounds.y2, type,
                                                name);
    case kCorrespondenceType:
        return std::make_unique<TCorrDialog>(bounds.x1, bounds.y1, bounds.x2, bounds.y2, name);
    default:
        return nullptr;
    }
}

bool HasExerciseEditor(int type) {
    switch (type) {
    case 1:
    case 2:
    case 3:
    case 4:
    case kCorrespondenceType:
    case 6:
        return true;
    default:
        return false;
    }
}

std::unique_ptr<TDialog> MakeExerciseManager(const Rect& bounds, std::string_view caller) {
    return std::make_unique<TExerDialog>(bounds.x1, bounds.y1, bounds.x2, bounds.y2, caller);
}

bool HasExerciseManager() {
    return true;
}

} // namespace pelzo
