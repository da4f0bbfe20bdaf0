/*
 * Holds the dialogs as a chain: m_bottom owns the lowest, each dialog owns the one above it, and
 * m_top is a plain pointer to the last. Pushing and popping move m_top and tell the dialog beneath
 * whether it is on top. Popping redraws from the bottom up, so upper dialogs paint over lower
 * ones.
 */
#include "core/TMenuContext.h"

#include "core/CommandQueue.h"
#include "core/Commands.h"
#include "core/TEvent.h"

namespace pelzo {

TStackedDialog::~TStackedDialog() = default;

TMenuContext::~TMenuContext() {
    // The bottom dialog deletes the dialogs above it, top first.
    m_top = nullptr;
    m_bottom.reset();
}

void TMenuContext::HandleEvent(TEvent& event) {
    if (event.command == cmClose && m_top != nullptr) {
        PopDialog();
    }
    if (m_top != nullptr) {
        m_top->HandleEvent(event);
    }
}

void TMenuContext::Idle() {
    if (m_top != nullptr) {
        m_top->Idle();
    }
    // Tested again, so a pop during the dialog's idle turn posts the code in this same turn.
    if (m_top == nullptr && m_closeCode != 0) {
        PostCommand(m_closeCode);
    }
}

void TMenuContext::PushDialog(std::unique_ptr<TStackedDialog> dialog) {
    if (!dialog) {
        return;
    }
    TStackedDialog* added = dialog.get();
    if (m_top != nullptr) {
        TStackedDialog* oldTop = m_top;
        added->m_below = oldTop;
        oldTop->m_above = std::move(dialog);
        oldTop->SetTopOfStack(false);
    } else {
        m_bottom = std::move(dialog);
    }
    m_top = added;
    added->m_owner = this;
    added->Open();
    added->Redraw();
}

void TMenuContext::PopDialog() {
    if (m_top == nullptr) {
        return;
    }
    m_top->Close();
    // Read first, as the reset below destroys the dialog holding this link.
    TStackedDialog* below = m_top->m_below;
    m_top = below;
    if (below == nullptr) {
        m_bottom.reset();
        return;
    }
    below->m_above.reset();
    RedrawDialogs();
    below->SetTopOfStack(true);
}

void TMenuContext::RedrawDialogs() {
    for (TStackedDialog* d = m_bottom.get(); d != nullptr; d = d->Above()) {
        d->Redraw();
    }
}

} // namespace pelzo
