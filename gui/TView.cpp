/*
 * Paints a view straight onto the active screen and tracks hover and focus as bits of one state
 * word. SetState changes bits and goes on to Redraw, which paints the body through the virtual
 * Draw and then the frame. HandleEvent changes the hover bit without painting and passes a left
 * press to Focus, which leaves the selection to the owner group.
 */
#include "gui/TView.h"

#include "core/Scale.h"
#include "core/TEvent.h"
#include "graphics/Bevel.h"
#include "graphics/Primitives.h"
#include "graphics/TScreen.h"
#include "graphics/TScreenStateSaver.h"
#include "gui/TGroup.h"

namespace pelzo {

TView::TView(int x1, int y1, int x2, int y2, std::uint32_t opts)
    : left(x1), top(y1), right(x2), bottom(y2), options(opts) {
    if (const TScreen* screen = GuiScreen()) {
        font = screen->Font();
    }
}

TView::~TView() = default;

void TView::Draw() {
    DrawBevel(left, top, right, bottom, borderWidth, state);
}

void TView::DrawBevel(int x1, int y1, int x2, int y2, int border, std::uint32_t bits) const {
    if (TScreen* screen = GuiScreen()) {
        DrawBevelBox(*screen, x1, y1, x2, y2, border, StyleOf(bits));
    }
}

void TView::DrawFrame() {
    TScreen* screen = GuiScreen();
    if (screen == nullptr) {
        return;
    }
    if (Has(sfRounded)) {
        DrawRoundRect(*screen, left, top, right, bottom, ScaleLen(16));
    } else {
        DrawRect(*screen, left, top, right, bottom);
    }
}

void TView::Redraw() {
    TScreen* screen = GuiScreen();
    if (DrawingLocked() || !Visible() || screen == nullptr) {
        return;
    }
    const TScreenStateSaver saver(*screen);
    // The body may leave another colour set, so the frame's colour is chosen only after it.
    Draw();
    if (Has(sfFramed)) {
        if (Focused()) {
            SetRoleColour(*screen, ActiveEnabled() ? roFocusFrame : roLightInactive);
        } else {
            // Painting the frame in the face colour erases one drawn earlier.
            screen->SetColourPixel(BackgroundColor());
        }
        DrawFrame();
    }
}

void TView::Activate() {
    ClearHover();
}

void TView::SetState(std::uint32_t bits, bool on) {
    ChangeBits(bits, on);
    if (!DrawingLocked()) {
        Redraw();
    }
}

bool TView::CanSelect() const {
    return Has(sfVisible | sfActive | sfSelectable | sfFramed | sfEnabled);
}

void TView::HandleEvent(TEvent& event) {
    const bool inside = Contains(event.x, event.y);
    // Hover is brought up to date before the press is tested, so a press that arrives with the
    // pointer's first step inside still takes the focus.
    if (inside != Hover()) {
        ChangeBits(sfHover, inside);
    }
    if (event.Has(mbLeftPressed) && Hover() && !Focused()) {
        Focus();
    }
}

std::uint32_t TView::BackgroundColor() const {
    const std::uint32_t bits = m_owner != nullptr ? m_owner->state : state;
    const TScreen* screen = GuiScreen();
    if (screen == nullptr) {
        return 0;
    }
    // Both bits are needed: 0x12F & 0x22 gives 0x22 and the normal face, while 0x10F, with
    // sfEnabled cleared, gives 0x02 and the inactive one.
    return screen->UiColour((bits & kActiveEnabled) == kActiveEnabled ? roFace : roFaceInactive);
}

void TView::SetBounds(int x1, int y1, int x2, int y2) noexcept {
    left = x1;
    top = y1;
    right = x2;
    bottom = y2;
}

void TView::Focus() {
    if (m_owner != nullptr) {
        m_owner->SelectChild(this);
    }
}

} // namespace pelzo
