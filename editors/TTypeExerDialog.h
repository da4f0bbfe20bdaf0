#pragma once

// The choice of an exercise type (its carrier) for the next exercise of an
// activity list: six radio buttons and a preview of how the chosen type lays
// out three objects. OK writes the choice's confirmation; closing it any
// other way leaves the confirmation clear, and nothing is added.

#include "gui/TDialog.h"

#include <cstdint>

namespace pelzo {

class TRadioButtons;

class TTypeExerDialog final : public TDialog {
public:
    // `type` (1..6) and `confirmed` are borrowed until the dialog is
    // destroyed; `confirmed` is cleared here and set by OK.
    TTypeExerDialog(const Rect& bounds, std::uint32_t& type, bool& confirmed);

    void HandleEvent(TEvent& event) override;

    [[nodiscard]] TRadioButtons* Choices() const noexcept { return m_choices; }

private:
    // The preview shows each type with three objects.
    static constexpr int kPreviewObjects = 3;

    bool& m_confirmed;
    TRadioButtons* m_choices = nullptr;
};

} // namespace pelzo
