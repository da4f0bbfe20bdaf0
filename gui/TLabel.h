#pragma once

// A static text tied to another control: its hot key, or a click on it,
// moves the focus to that control.

#include "gui/TStaticText.h"

namespace pelzo {

class TLabel final : public TStaticText {
public:
    // A hot key of -1 takes the text's marked letter. The label starts with
    // the linked view's state (without selectable), so a label made for a
    // disabled control starts disabled too. `linked` is borrowed.
    TLabel(int x1, int y1, int x2, int y2, std::string_view text, int hotKey, TView* linked,
           std::uint32_t options);

    void DrawFrame() override {}
    // Focuses the linked view.
    void Activate() override;
    void HandleEvent(TEvent& event) override;

    std::int32_t hotKey;
    TView* linked;
};

} // namespace pelzo
