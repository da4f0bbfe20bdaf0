/*
 * Asks a yes or no question and reports through a borrowed byte. The constructor sizes the dialog
 * from the question; the buttons carry cmYes and cmNo, which HandleEvent turns into the answer and
 * a close.
 */
#include "gui/TQueryDialog.h"

#include "base/TStringTable.h"
#include "core/Commands.h"
#include "core/TEvent.h"
#include "gui/StandardDialogLayout.h"
#include "gui/TTextButton.h"

#include <algorithm>

namespace pelzo {

TQueryDialog::TQueryDialog(int cx, int cy, std::string_view question, std::uint8_t* flag,
                           std::uint32_t opts)
    : TDialog(100, 100, 200, 200, opts), m_answer(flag) {
    const StandardDialogLayout l(font);
    // g is the full width here, never below 16 * l.m.
    const int g = std::max(PlainTextWidth(font, question) + 7 * l.m, 16 * l.m);
    const int o = l.s + 4 * l.m;
    SetBounds(cx - g / 2, cy - o, cx + g / 2, cy + o);
    PlaceCloseButton();
    l.Text(*this, question, 2 * l.m, 2 * l.m, -5 * l.m, l.s + 3 * l.m);
    // The two buttons mirror each other: with g 160, Yes spans 20 to 70 and No 90 to 140 from the
    // left edge.
    const Rect yes = RelativeRect(g / 8, -o, 7 * g / 16, -2 * l.m);
    const Rect no = RelativeRect(-7 * g / 16, -o, -g / 8, -2 * l.m);
    Insert(
        std::make_unique<TTextButton>(yes.x1, yes.y1, yes.x2, yes.y2, GetText(0, 3), -1, cmYes, 3));
    auto* noButton = Insert(
        std::make_unique<TTextButton>(no.x1, no.y1, no.x2, no.y2, GetText(0, 4), -1, cmNo, 3));
    // No has the focus: Enter alone (in the game the child's "done" key)
    // never answers yes; yes takes the mouse or its hot key.
    const TDrawingLock lock;
    SelectChild(noButton);
}

void TQueryDialog::HandleEvent(TEvent& event) {
    // The command is tested only after the base class has handled the event.
    TDialog::HandleEvent(event);
    if (event.command == cmYes || event.command == cmNo) {
        // A null flag is allowed; the dialog then just closes.
        if (m_answer != nullptr) {
            *m_answer = event.command == cmYes ? 1 : 0;
        }
        CloseTopDialog();
    }
}

} // namespace pelzo
