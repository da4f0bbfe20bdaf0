/*
 * Draws menu lines and turns keys and pointer actions into focus moves and posted commands. An
 * arrow key does not move the focus at once: it posts cmLineUp or cmLineDown, and the focused line
 * acts when that command arrives in an event. A line is activated by its hot key, by Return, or by
 * releasing the button over it.
 */
#include "gui/TMenuLine.h"

#include "core/CommandQueue.h"
#include "core/Commands.h"
#include "core/KeyCodes.h"
#include "core/TEvent.h"
#include "graphics/Primitives.h"
#include "graphics/TScreen.h"
#include "gui/TGroup.h"

namespace pelzo {

TView* PreviousSelectable(const TView& view) noexcept {
    for (TView* v = TGroup::PreviousChild(&view); v != nullptr; v = TGroup::PreviousChild(v)) {
        if (v->CanSelect()) {
            return v;
        }
    }
    return nullptr;
}

TView* NextSelectable(const TView& view) noexcept {
    for (TView* v = TGroup::NextChild(&view); v != nullptr; v = TGroup::NextChild(v)) {
        if (v->CanSelect()) {
            return v;
        }
    }
    return nullptr;
}

TMenuLine::TMenuLine(int x1, int y1, int x2, int y2, std::string_view text, int hot, int cmd,
                     std::uint32_t opts)
    : TView(x1, y1, x2, y2, opts), hotKey(hot == -1 ? HotKeyOf(text) : hot), command(cmd),
      m_text(text) {
    state &= ~sfOutlined;
    kind = vkMenuLine;
}

void TMenuLine::Draw() {
    TScreen* screen = GuiScreen();
    if (screen == nullptr) {
        return;
    }
    screen->SetFont(font);
    const int fill = Focused() ? roDarkFill : (Active() ? roFace : roFaceInactive);
    FillBox(*screen, left, top, right, bottom, screen->UiColour(fill));
    int textRole = roDarkFill;
    // Focus swaps the two colours, giving light text on a dark bar. An active but disabled line
    // gets faint text on the normal face.
    if (Focused()) {
        textRole = Active() ? roFace : roFaceInactive;
    } else if (Active() && !Enabled()) {
        textRole = roFaceInactive;
    }
    SetRoleColour(*screen, textRole);
    const int y = (top + bottom) / 2;
    if ((options & mlCentred) != 0) {
        screen->SetAlignment(HAlign::Centre, VAlign::Centre);
        DrawHotText(*this, (left + right) / 2, y, m_text);
    } else {
        screen->SetAlignment(HAlign::Left, VAlign::Centre);
        // The indent follows the screen width: 25 pixels at 800.
        DrawHotText(*this, left + screen->Width() / 32, y, m_text);
    }
}

void TMenuLine::Activate() {
    ClearHover();
    if (command != 0) {
        PostCommand(command);
    }
}

void TMenuLine::HandleEvent(TEvent& event) {
    TView::HandleEvent(event);
    bool chosen = false;
    if (event.KeyDown() || event.KeyRepeated()) {
        // Hot key and Return need a fresh press, while arrows also act on repeats, so a held arrow
        // keeps moving.
        if (event.KeyDown()) {
            chosen = MatchesHotKey(event, hotKey);
        }
        if (Focused()) {
            if (event.key == key::Up) {
                PostCommand(cmLineUp);
                event.ConsumeKey();
            } else if (event.key == key::Down) {
                PostCommand(cmLineDown);
                event.ConsumeKey();
            } else if (event.key == key::Return && event.KeyDown()) {
                chosen = true;
            }
        }
    }
    if (Hover()) {
        // Holding the button moves the focus along with the pointer, so the line under it at
        // release is the one activated.
        if (event.Has(mbLeftHeld) || event.Has(mbLeftPressed)) {
            Focus();
        }
        if (Focused() && event.Has(mbLeftReleased)) {
            Activate();
        }
    }
    if (Focused() && (event.command == cmLineUp || event.command == cmLineDown)) {
        TView* sibling =
            event.command == cmLineUp ? PreviousSelectable(*this) : NextSelectable(*this);
        // Cleared before the sibling gets the focus; otherwise the sibling could see the same
        // event afterwards and move the focus on again.
        event.command = 0;
        // Only the nearest selectable sibling is considered, so a control of another kind stops
        // the movement.
        if (sibling != nullptr && sibling->kind == vkMenuLine) {
            sibling->Focus();
        }
    }
    // A hot key can choose a line without the focus, but not one that cannot be selected.
    if (chosen && CanSelect()) {
        Focus();
        Activate();
    }
}

} // namespace pelzo
