/*
 * Gives the full-screen menus their rectangle and backdrop: the constructor sets the rectangle in
 * TMenu, and Enter clears the screen.
 */
#include "menus/TKestMenuContext.h"

#include "core/Commands.h"
#include "graphics/TScreen.h"
#include "gui/TMenu.h"
#include "gui/Toolkit.h"

namespace pelzo {

namespace {

constexpr int kBackdropColour = 1;
constexpr int kScreenHeight = 600;

} // namespace

TKestMenuContext::TKestMenuContext() : TMenuContext(cmQuit) {
    const TScreen* screen = GuiScreen();
    const int width = ScreenWidth();
    const int height = screen != nullptr ? screen->Height() : kScreenHeight;
    // A 640 by 480 screen gives m = 10 and a rectangle from 10,10 to 630,470.
    const int m = width / 64;
    TMenu::SetMenuRect(Rect{m, m, width - m, height - m});
}

void TKestMenuContext::Enter() {
    if (TScreen* screen = GuiScreen()) {
        screen->ResetClip();
        screen->Clear(kBackdropColour);
        screen->MarkDirty(0, 0, screen->Width() - 1, screen->Height() - 1);
    }
}

} // namespace pelzo
