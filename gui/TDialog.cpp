/*
 * Adds to a group what a stacked dialog needs: a close button, Tab movement and a copy of the
 * screen beneath it. Open takes that copy before opening the children, and the destructor puts it
 * back. Tab and closing work through posted commands, so they take effect when the command is
 * handled, not at the key press.
 */
#include "gui/TDialog.h"

#include "core/CommandQueue.h"
#include "core/Commands.h"
#include "core/KeyCodes.h"
#include "core/TEvent.h"
#include "core/TMenuContext.h"
#include "graphics/TScreen.h"
#include "gui/TCloseButton.h"

namespace pelzo {

TDialog::TDialog(int x1, int y1, int x2, int y2, std::uint32_t opts)
    : TGroup(x1, y1, x2, y2, opts) {
    state &= ~(sfSelectable | sfFramed);
    state |= sfRounded | sfWrapFocus;
    kind = vkDialog;
    if ((opts & dfNoCloseButton) == 0) {
        // Made with empty bounds; PlaceCloseButton then derives the real ones from the dialog's
        // bounds, and must be called again if those change.
        auto button = std::make_unique<TCloseButton>(0, 0, 0, 0, key::Escape, cmClose, 0);
        button->state |= sfRounded;
        button->state &= ~sfOutlined;
        closeButton = Insert(std::move(button));
        PlaceCloseButton();
    }
}

TDialog::~TDialog() {
    // Dialogs above may have saved pixels of this one. They must restore theirs first, or they
    // would paint this dialog back over its restored background.
    DestroyAbove();
    if (savedBackground) {
        if (TScreen* screen = GuiScreen()) {
            screen->PutImage(left, top, *savedBackground);
        }
        savedBackground.reset();
    }
}

void TDialog::Redraw() {
    TGroup::Redraw();
}

void TDialog::HandleEvent(TEvent& event) {
    TGroup::HandleEvent(event);
    if (event.KeyDown() && event.key == key::Tab) {
        PostCommand(event.ModifierHeld(mods::Shift) ? cmPrevious : cmNext);
    }
    if (event.command == cmNext) {
        SelectNext();
    } else if (event.command == cmPrevious) {
        SelectPrevious();
    }
}

void TDialog::Open() {
    if (Has(sfOpened)) {
        return;
    }
    ChangeBits(sfOpened, true);
    TScreen* screen = GuiScreen();
    if ((options & dfSaveBackground) != 0 && !savedBackground && screen != nullptr) {
        // Bounds include both edges, hence + 1: left 10 and right 19 cover 10 pixels.
        savedBackground = screen->NewSurface(right - left + 1, bottom - top + 1);
        if (savedBackground) {
            screen->SaveArea(left, top, *savedBackground);
        }
    }
    TGroup::Open();
}

void TDialog::Close() {
    TGroup::Close();
}

void TDialog::Idle() {
    TGroup::Idle();
}

void TDialog::SetTopOfStack(bool on) {
    SetState(sfActive, on);
}

void TDialog::OpenSubDialog(std::unique_ptr<TDialog> dialog) {
    // Without a context the dialog is destroyed on return, since this call owns it.
    if (TMenuContext* context = OwnerContext()) {
        context->PushDialog(std::move(dialog));
    }
}

void TDialog::PlaceCloseButton() {
    if (closeButton == nullptr) {
        return;
    }
    // On a 640 pixel wide screen w = 20 and h = 10, so the button spans right - 30 to right - 10
    // and top + 10 to top + 30.
    const int w = ScreenWidth() / 32;
    const int h = w / 2;
    const Rect r = RelativeRect(-h - w, h, -h, w + h);
    closeButton->SetBounds(r.x1, r.y1, r.x2, r.y2);
}

void TDialog::CloseTopDialog() {
    PostCommand(cmClose);
}

} // namespace pelzo
