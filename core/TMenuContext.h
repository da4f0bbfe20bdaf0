#pragma once

// A screen made of dialogs: a stack of which only the top dialog receives
// events and idle turns. Closing the top dialog (command 4) uncovers the one
// below; with the stack empty the close code (if any) is posted every idle
// turn until some context acts on it.

#include "core/TContext.h"
#include "core/TStackedDialog.h"

#include <memory>

namespace pelzo {

class TMenuContext : public TContext {
public:
    explicit TMenuContext(int closeCode = 0) : m_closeCode(closeCode) {}
    ~TMenuContext() override;

    void HandleEvent(TEvent& event) override;
    void Idle() override;

    void PushDialog(std::unique_ptr<TStackedDialog> dialog);
    void PopDialog();
    void RedrawDialogs();

    [[nodiscard]] TStackedDialog* TopDialog() const { return m_top; }
    [[nodiscard]] TStackedDialog* BottomDialog() const { return m_bottom.get(); }
    [[nodiscard]] int CloseCode() const { return m_closeCode; }
    void SetCloseCode(int code) { m_closeCode = code; }

private:
    std::unique_ptr<TStackedDialog> m_bottom;
    TStackedDialog* m_top = nullptr;
    int m_closeCode;
};

} // namespace pelzo
