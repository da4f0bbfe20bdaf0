#pragma once

// One line of a selector: a mark and a text with an optional hot letter.
// Check boxes and radio buttons derive from it; they read the caller's
// variable every time they are drawn and write it when the user acts.

#include "gui/TView.h"

#include <string>
#include <string_view>

namespace pelzo {

class TSelectorItem : public TView {
public:
    // A hot key of -1 takes the text's marked letter.
    TSelectorItem(int x1, int y1, int x2, int y2, std::string_view text, int hotKey);

    void Draw() override;
    // Mouse press over an enabled item, its hot key, or Enter or Space on the
    // focused item choose it: its group takes the dialog's focus, the item
    // the group's, and the item acts.
    void HandleEvent(TEvent& event) override;
    virtual void DrawMark(int x1, int y1, int x2, int y2, int thickness);
    [[nodiscard]] virtual bool IsChecked() const;

    [[nodiscard]] const std::string& Text() const noexcept { return m_text; }

    std::int32_t hotKey;
    std::int32_t markLeft = 0;
    std::int32_t markTop = 0;
    std::int32_t markRight = 0;
    std::int32_t markBottom = 0;
    std::int32_t markSize = 0;

protected:
    // The group holds at least two items (frames are drawn only then).
    [[nodiscard]] bool HasSiblings() const noexcept;
    // Colours of the mark's edges by the item's active and enabled bits.
    [[nodiscard]] bool MarkActive() const noexcept { return ActiveEnabled(); }

private:
    std::string m_text;
};

} // namespace pelzo
