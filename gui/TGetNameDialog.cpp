/*
 * Builds a prompt, an input field and an OK button around a centre point, and edits the caller's
 * buffer in place. The dialog counts as cancelled until cmNameConfirmed arrives with a non-empty
 * buffer; the destructor then decides whether the text survives.
 */
#include "gui/TGetNameDialog.h"

#include "base/TStringTable.h"
#include "core/CommandQueue.h"
#include "core/Commands.h"
#include "core/TEvent.h"
#include "gui/StandardDialogLayout.h"
#include "gui/TInputLine.h"
#include "gui/TTextButton.h"

#include <algorithm>

namespace pelzo {

TGetNameDialog::TGetNameDialog(int cx, int cy, std::string_view prompt, char* text, int maxLength,
                               std::uint32_t opts, int charset)
    : TDialog(100, 100, 200, 200, opts), m_buffer(text) {
    const StandardDialogLayout l(font);
    // Width fits the prompt but is at least 24 margins: with l.m = 8, a 100 pixel prompt needs
    // 156, so 192 is used.
    const int h = std::max(PlainTextWidth(font, prompt) + 7 * l.m, 24 * l.m);
    const int o = (3 * l.s + 10 * l.m) / 2;
    SetBounds(cx - h / 2, cy - o, cx + h / 2, cy + o);
    // The base constructor placed the button against the temporary 100..200 bounds, so it must be
    // placed again.
    PlaceCloseButton();
    l.Text(*this, prompt, 2 * l.m, 2 * l.m, -5 * l.m, l.s + 3 * l.m);
    const Rect field = RelativeRect(2 * l.m, l.s + 7 * l.m / 2, -2 * l.m, -l.s - 11 * l.m / 2);
    m_field = Insert(std::make_unique<TInputLine>(field.x1, field.y1, field.x2, field.y2, 0,
                                                  m_buffer, maxLength, charset));
    // OK as wide as the message dialog's, so it is as easy to hit.
    const Rect ok = RelativeRect(h / 2 - 8 * l.m, -l.s - 4 * l.m, h / 2 + 8 * l.m, -2 * l.m);
    Insert(std::make_unique<TTextButton>(ok.x1, ok.y1, ok.x2, ok.y2, GetText(0, 6), -1,
                                         cmNameConfirmed, 3));
    // Selecting sets focus bits, which would otherwise redraw a dialog still under construction.
    const TDrawingLock lock;
    SelectChild(m_field);
}

TGetNameDialog::~TGetNameDialog() {
    if (m_cancelled != 0 && m_buffer != nullptr) {
        m_buffer[0] = '\0';
    }
}

void TGetNameDialog::HandleEvent(TEvent& event) {
    TDialog::HandleEvent(event);
    // A chosen item is sent on as the OK button's command, so both share the empty-name check.
    if (event.command == cmItemChosen) {
        PostCommand(cmNameConfirmed);
    } else if (event.command == cmNameConfirmed) {
        // An empty name is no answer: the dialog stays until one is typed
        // or it is closed.
        if (m_buffer == nullptr || m_buffer[0] == '\0') {
            m_field->Focus();
            return;
        }
        // Must be cleared before the dialog is destroyed, or the destructor would wipe the
        // confirmed name.
        m_cancelled = 0;
        CloseTopDialog();
    }
}

} // namespace pelzo
