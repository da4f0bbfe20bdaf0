/*
 * Opens dialogs on one shared rectangle, read at construction, so SetMenuRect affects only menus
 * made afterwards. The close button, where present, gets its own command.
 */
#include "gui/TMenu.h"

#include "core/Commands.h"
#include "gui/TCloseButton.h"

namespace pelzo {
namespace {

Rect g_menuRect{0, 0, 799, 599};

} // namespace

TMenu::TMenu() : TDialog(g_menuRect.x1, g_menuRect.y1, g_menuRect.x2, g_menuRect.y2, 0) {
    if (closeButton != nullptr) {
        closeButton->command = cmLeaveGame;
    }
}

void TMenu::SetMenuRect(const Rect& rect) noexcept {
    g_menuRect = rect;
}

Rect TMenu::MenuRect() noexcept {
    return g_menuRect;
}

} // namespace pelzo
