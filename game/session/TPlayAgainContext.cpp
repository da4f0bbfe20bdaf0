/*
 * Draws two centred lines once on entry, then waits for a key or a click. The game it starts
 * carries a function that makes a new TPlayAgainContext, so screen and game follow one another,
 * and the successor is built at the moment of the change.
 */
#include "game/session/TPlayAgainContext.h"

#include "base/TStringTable.h"
#include "core/CommandQueue.h"
#include "core/Commands.h"
#include "core/KeyCodes.h"
#include "core/TEvent.h"
#include "game/session/TPelzoGameContext.h"
#include "graphics/TScreen.h"
#include "graphics/Text.h"

namespace pelzo {

namespace {

constexpr int kBackgroundColour = 2;
constexpr int kTextColour = 15;

} // namespace

std::unique_ptr<TContext> MakeStandInGame() {
    return std::make_unique<TPelzoGameContext>(
        [] { return std::make_unique<TPlayAgainContext>(); });
}

void TPlayAgainContext::Enter() {
    TScreen* screen = ActiveScreen();
    // Without a screen nothing is drawn, but HandleEvent still works.
    if (screen == nullptr) {
        return;
    }
    screen->Clear(kBackgroundColour);
    if (screen->Font() != nullptr) {
        screen->SetColour(kTextColour);
        screen->SetAlignment(HAlign::Centre, VAlign::Centre);
        // The title and the start text of the title screen.
        DrawText(*screen, screen->Width() / 2, screen->Height() / 2 - 40, GetText(2, 1));
        DrawText(*screen, screen->Width() / 2, screen->Height() / 2 + 20, GetText(2, 6));
    }
    // The corners are the last pixels themselves: a 640 by 480 screen passes 639 and 479.
    screen->MarkDirty(0, 0, screen->Width() - 1, screen->Height() - 1);
}

void TPlayAgainContext::HandleEvent(TEvent& event) {
    if (event.KeyPressed(key::Escape)) {
        PostCommand(cmQuit);
    } else if (event.KeyPressed(key::Return) || event.KeyPressed(key::KpEnter) ||
               event.Has(mbLeftPressed)) {
        // A grown-up at the mouse clicks the start text rather than pressing Enter.
        return ReplaceWith(this, MakeStandInGame());
    }
}

} // namespace pelzo
