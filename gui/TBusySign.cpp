/*
 * Puts a waiting box on the screen during long work and takes it away afterwards. The constructor
 * notes the start time, Tick compares the elapsed time with the delay and calls Show, and the
 * destructor paints the saved background back. The saved surface is also the flag for being shown,
 * so once it exists Tick does nothing more, and without it the destructor leaves the screen alone.
 */
#include "gui/TBusySign.h"

#include "base/TStringTable.h"
#include "core/TApp.h"
#include "core/TClock.h"
#include "graphics/TFont.h"
#include "graphics/TScreen.h"
#include "graphics/TScreenStateSaver.h"
#include "graphics/Text.h"
#include "gui/Toolkit.h"

#include <algorithm>

namespace pelzo {

namespace {

// Text 26.2: "Please wait...".
constexpr int kGroup = 26;
constexpr int kPleaseWait = 2;

} // namespace

TBusySign::TBusySign(std::uint32_t delay) : m_start(Ticks()), m_delay(delay) {}

TBusySign::~TBusySign() {
    TScreen* screen = GuiScreen();
    if (m_under && screen != nullptr) {
        const TScreenStateSaver saved(*screen);
        // A narrower clip set by the caller would cut off part of the restored background; the
        // saver brings that clip back afterwards.
        screen->ResetClip();
        screen->PutImage(m_area.x1, m_area.y1, *m_under);
    }
}

void TBusySign::Tick() {
    if (!Shown() && Ticks() - m_start >= m_delay) {
        Show();
    }
}

void TBusySign::Show() {
    TScreen* screen = GuiScreen();
    if (screen == nullptr || screen->Font() == nullptr) {
        // m_under is still null here, so a later Tick tries again.
        return;
    }
    const char* text = GetText(kGroup, kPleaseWait);
    const int pad = screen->Font()->LineHeight();
    const int width = std::min(screen->Width(), TextWidth(*screen, text) + 2 * pad);
    const int height = 3 * pad;
    const int x1 = (screen->Width() - width) / 2;
    const int y1 = (screen->Height() - height) / 2;
    // With a line height of 20 and a text 100 wide the box is 140 x 60, and on an 800 x 600 screen
    // it covers (330, 270) to (469, 329).
    m_area = Rect{x1, y1, x1 + width - 1, y1 + height - 1};
    m_under = screen->NewSurface(width, height);
    if (!m_under) {
        return;
    }
    // The background must be copied before the box is drawn over it.
    screen->SaveArea(x1, y1, *m_under);
    const TScreenStateSaver saved(*screen);
    screen->ResetClip();
    DrawBevelBox(*screen, m_area.x1, m_area.y1, m_area.x2, m_area.y2, 2, BevelStyle{});
    screen->SetColourPixel(screen->UiColour(roText));
    screen->SetAlignment(HAlign::Centre, VAlign::Centre);
    DrawText(*screen, x1 + width / 2, y1 + height / 2, text);
    // No loop turn comes while the work goes on: the sign goes out now.
    if (TApp* app = Application()) {
        app->EndTurn();
    }
}

} // namespace pelzo
