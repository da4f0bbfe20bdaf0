#pragma once

// What a menu context needs of a dialog on its stack. The toolkit's TDialog
// derives from this (next to its view base) and implements the operations;
// the core only keeps the stack links and calls them.

#include <memory>

namespace pelzo {

struct TEvent;
class TMenuContext;

class TStackedDialog {
public:
    TStackedDialog() = default;
    TStackedDialog(const TStackedDialog&) = delete;
    TStackedDialog& operator=(const TStackedDialog&) = delete;
    // A dialog owns the dialogs above it: destroying it destroys them.
    virtual ~TStackedDialog();

    // Called once when the dialog is pushed, before its first Redraw.
    virtual void Open() = 0;
    // Called once when the dialog is popped, before it is deleted.
    virtual void Close() = 0;
    virtual void Redraw() = 0;
    virtual void HandleEvent(TEvent& event) = 0;
    virtual void Idle() = 0;
    // The dialog became (true) or stopped being (false) the top of the stack.
    virtual void SetTopOfStack(bool on) = 0;

    [[nodiscard]] TStackedDialog* Below() const { return m_below; }
    [[nodiscard]] TStackedDialog* Above() const { return m_above.get(); }
    [[nodiscard]] TMenuContext* OwnerContext() const { return m_owner; }

protected:
    // Destroys the dialogs above this one now, so that a dialog restoring the
    // screen under it does so after the dialogs over it have restored theirs.
    void DestroyAbove() noexcept { m_above.reset(); }

private:
    friend class TMenuContext;
    TStackedDialog* m_below = nullptr;
    std::unique_ptr<TStackedDialog> m_above;
    TMenuContext* m_owner = nullptr;
};

} // namespace pelzo
