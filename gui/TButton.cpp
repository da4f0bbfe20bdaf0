/*
 * Turns key and mouse events into a pressed state and, on release, into a posted command.
 * HandleEvent sets the pressed bit on a matching key or on a left click, and clears it before it
 * calls Activate for the release. Keys are handled before the focus check, so a hot key also works
 * on a button without the focus; the mouse part needs both focus and hover.
 */
#include "gui/TButton.h"

#include "core/CommandQueue.h"
#include "core/KeyCodes.h"
#include "core/Scale.h"
#include "core/TEvent.h"
#include "graphics/Primitives.h"
#include "graphics/TScreen.h"
#include "gui/TGroup.h"

namespace pelzo {

TButton::TButton(int x1, int y1, int x2, int y2, int hot, int cmd, std::uint32_t opts)
    : TView(x1, y1, x2, y2, opts), hotKey(hot), command(cmd) {
    state |= sfRounded;
    kind = vkButton;
}

void TButton::Activate() {
    ClearHover();
    if (command != 0) {
        PostCommand(command);
    }
}

void TButton::DrawInsetFrame() {
    TScreen* screen = GuiScreen();
    if (screen == nullptr) {
        return;
    }
    if (!Enabled()) {
        SetRoleColour(*screen, roFaceInactive);
    }
    const int p = Pressed() ? 1 : 0;
    if (Has(sfRounded)) {
        DrawRoundRect(*screen, left + 5 + p, top + 5 + p, right - 5 + p, bottom - 5 + p,
                      ScaleLen(10));
    } else {
        DrawRect(*screen, left + 5 + p, top + 5 + p, right - 5 + p, bottom - 5 + p);
    }
}

void TButton::HandleEvent(TEvent& event) {
    TView::HandleEvent(event);
    if (!ActiveEnabled()) {
        return;
    }
    const bool autoRepeat = (options & bfAutoRepeat) != 0;
    const bool matches = (event.key == key::Return && Focused()) || MatchesHotKey(event, hotKey);
    const bool down = event.KeyDown() || (autoRepeat && event.KeyRepeated());
    if (down && matches && !Pressed()) {
        // A hot key does not take the focus from a button the same key holds
        // down (Enter on a focused button and on the Enter hot-key button):
        // the focused one keeps it and so activates first on the release.
        const TView* holder = OwnerGroup() != nullptr ? OwnerGroup()->Current() : nullptr;
        if (!Focused() && (holder == nullptr || !holder->Pressed())) {
            Focus();
        }
        m_pressedBy = event.sym;
        SetState(sfPressed, true);
    }
    // Once the focus has moved away, Return no longer matches through Focused(), so the symbol
    // recorded at the press ends it as well. A recorded 0 means that no key holds the button, and
    // it is excluded so that an event whose symbol is 0 cannot match it.
    if (event.KeyUp() && Pressed() && (matches || (m_pressedBy != 0 && event.sym == m_pressedBy))) {
        m_pressedBy = 0;
        SetState(sfPressed, false);
        Activate();
    }
    if (!Focused()) {
        return;
    }
    if (Hover()) {
        if (event.Has(mbLeftPressed)) {
            // The mouse takes over the press, so a key recorded earlier no longer ends it by its
            // symbol.
            m_pressedBy = 0;
            SetState(sfPressed, true);
        }
        if (Pressed()) {
            if (event.Has(mbLeftReleased)) {
                SetState(sfPressed, false);
                Activate();
            } else if (autoRepeat && event.Has(mbLeftRepeat)) {
                // The button stays pressed here, so each repeat activates it and the final release
                // does so once more.
                Activate();
            }
        }
    } else if (event.Has(mbLeftHeld) && Pressed()) {
        // Dragging the held pointer off the button lets it up without activating it, which cancels
        // the click.
        SetState(sfPressed, false);
    }
}

} // namespace pelzo
