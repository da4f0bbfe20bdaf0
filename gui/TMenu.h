#pragma once

// The full-area dialog of the program's menu screens. Its close button posts
// command 5 to the screen's owner instead of popping the menu.

#include "graphics/Rect.h"
#include "gui/TDialog.h"

namespace pelzo {

class TMenu : public TDialog {
public:
    // Bounds: the menu rectangle (SetMenuRect).
    TMenu();

    // The rectangle menus open on; the project menu sets it to the screen
    // inset by screen width / 64 on every side.
    static void SetMenuRect(const Rect& rect) noexcept;
    [[nodiscard]] static Rect MenuRect() noexcept;
};

} // namespace pelzo
