#pragma once

// A prompt with a one-line field that fills the caller's buffer. Closed with
// Esc or the close button, the buffer is emptied; an empty name is never
// confirmed. The field takes letters, digits and "_" unless the caller
// allows other characters (TInputLine's CharsetFlags).

#include "gui/TDialog.h"
#include "gui/TInputLine.h"

#include <string_view>

namespace pelzo {

class TGetNameDialog final : public TDialog {
public:
    // `buffer` is borrowed, holds maxLength + 1 bytes and must stay valid
    // until the dialog is destroyed.
    TGetNameDialog(int cx, int cy, std::string_view prompt, char* buffer, int maxLength,
                   std::uint32_t options, int charset = csName);
    ~TGetNameDialog() override;

    void HandleEvent(TEvent& event) override;

    [[nodiscard]] bool Cancelled() const noexcept { return m_cancelled != 0; }
    [[nodiscard]] TInputLine* Field() const noexcept { return m_field; }

private:
    char* m_buffer;
    std::uint8_t m_cancelled = 1;
    TInputLine* m_field = nullptr;
};

} // namespace pelzo
