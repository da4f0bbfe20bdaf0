/*
 * Turns two keys into commands and carries out the commands for leaving, pausing and printing,
 * after the menu base class has handled the event.
 */
#include "game/session/TGameContext.h"

#include "base/TStringTable.h"
#include "core/CommandQueue.h"
#include "core/Commands.h"
#include "core/KeyCodes.h"
#include "core/MainLoop.h"
#include "core/TEvent.h"
#include "game/session/TPauseContext.h"
#include "game/session/TWantExitContext.h"
#include "graphics/TScreen.h"
#include "hostlib/THostLibrary.h"

namespace pelzo {

TGameContext::~TGameContext() {
    // Sounds still playing would outlast the game's screen; the sound output must therefore
    // outlive this context.
    m_sound.HaltAllChannels();
}

void TGameContext::PrintScreen() {
    TScreen* screen = ActiveScreen();
    if (screen == nullptr) {
        return;
    }
    if (m_printer) {
        m_printer(GetText(0, 8), &screen->Surface());
        return;
    }
    // Nothing depends on the outcome: without the library the command has no effect.
    (void)THostLibrary::InProgramFolder().PrintBitmap(GetText(0, 8), &screen->Surface(), 1);
}

void TGameContext::HandleEvent(TEvent& event) {
    TMenuContext::HandleEvent(event);
    // The key only posts its command; the switch below acts when that command arrives as an event,
    // so the command does the same whoever posts it.
    if (escapeEnabled && event.KeyPressed(key::Escape)) {
        PostCommand(cmLeaveGame);
    } else if (pauseEnabled && event.KeyPressed(key::Pause)) {
        PostCommand(cmPause);
    }
    switch (event.command) {
    case cmLeaveGame:
        // The answer is written to exitConfirmed; nothing here acts on it.
        RunModal(Root(), std::make_unique<TWantExitContext>(&exitConfirmed, m_sound));
        break;
    case cmPause:
        RunModal(Root(), std::make_unique<TPauseContext>(m_sound));
        break;
    case cmPrintScreen:
        PrintScreen();
        break;
    default:
        break;
    }
}

} // namespace pelzo
