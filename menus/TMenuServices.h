#pragma once

// What the menu screens open but do not make themselves: the help browser,
// the profile, results and device dialogs, the list editor, and the game a
// start plays. The executable fills them in; a dialog maker that is empty
// leaves its button disabled (greyed), so no button is ever silently dead.

#include "game/session/TPelzoGameContext.h"
#include "graphics/Rect.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace pelzo {

class TContext;
class TDialog;

struct TMenuServices {
    // A browser on the help page `page` (a stored path) with a caption.
    std::function<std::unique_ptr<TDialog>(const Rect& bounds, std::string_view caption,
                                           std::string_view page)>
        makeHelp;
    // The control dialog on the current profile's device settings.
    std::function<std::unique_ptr<TDialog>()> makeControlDialog;
    // The profile menu on profileName and the current profile.
    std::function<std::unique_ptr<TDialog>()> makeProfileMenu;
    // The results archive on the current profile.
    std::function<std::unique_ptr<TDialog>()> makeResultsArchive;
    // The activity-list editor: `listName` empty for a new list, else the
    // name (without folder and extension) of the list to edit; the editor
    // leaves the name of the list it saved there.
    std::function<std::unique_ptr<TDialog>(const Rect& bounds, std::string& listName)>
        makeListEditor;
    // The game a start plays; the program's own sequence when empty.
    std::function<std::unique_ptr<TContext>(TPelzoGameContext::NextScreen next)> makeGame;
};

} // namespace pelzo
