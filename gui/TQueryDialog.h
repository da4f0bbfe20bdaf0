#pragma once

// A question with Yes and No buttons that writes the answer (1 or 0) into
// the caller's byte. Closed any other way, the byte is left as it was. No
// has the focus when it opens.

#include "gui/TDialog.h"

#include <string_view>

namespace pelzo {

class TQueryDialog final : public TDialog {
public:
    // `answer` is borrowed and must stay valid until the dialog is destroyed.
    TQueryDialog(int cx, int cy, std::string_view question, std::uint8_t* answer,
                 std::uint32_t options);

    void HandleEvent(TEvent& event) override;

private:
    std::uint8_t* m_answer;
};

} // namespace pelzo
