#pragma once

// A list of text lines, one row per line, with a highlighted selection and
// its own scroll bar. Enter or a double click on a row posts command 10.

#include "base/TStringList.h"
#include "gui/TGroup.h"

namespace pelzo {

class TScrollBar;

enum ListBoxOptions : std::uint32_t {
    lbKeepHeight = 0x200, // keep the bottom as built (no fitting to whole rows)
};

class TListBox : public TGroup {
public:
    // `selection` (the selected line from 1, 0 for none) and `lines` are
    // borrowed; either may be null.
    TListBox(int x1, int y1, int x2, int y2, std::uint32_t options, std::int32_t* selection,
             TStringList* lines);

    void Draw() override;
    void DrawFrame() override;
    // Posts command 10.
    void Activate() override;
    void HandleEvent(TEvent& event) override;
    // Selects line n (0: none) and scrolls it into view.
    virtual void Select(int n);
    virtual void MoveUp(int k);
    virtual void MoveDown(int k);
    virtual void SelectionChanged(TEvent& /*event*/) {}

    [[nodiscard]] int Selection() const noexcept { return *selection; }
    [[nodiscard]] int TopRow() const noexcept { return topRow; }
    [[nodiscard]] int Rows() const noexcept { return rows; }
    [[nodiscard]] int RowHeight() const noexcept { return rowHeight; }
    [[nodiscard]] int LineCount() const noexcept { return lines != nullptr ? lines->Count() : 0; }
    [[nodiscard]] TScrollBar* ScrollBar() const noexcept { return scrollBar; }
    [[nodiscard]] Rect TextArea() const noexcept {
        return Rect{textLeft, textTop, textRight, textBottom};
    }
    // Shows another list (borrowed) and fits the scroll bar to it.
    void SetLines(TStringList* list);

protected:
    // Fits the scroll bar's range to the number of lines.
    void UpdateRange();

    TScrollBar* scrollBar = nullptr;
    TStringList* lines;
    std::int32_t* selection;
    std::int32_t textLeft = 0;
    std::int32_t textTop = 0;
    std::int32_t textRight = 0;
    std::int32_t textBottom = 0;
    std::int32_t rows = 1;
    std::int32_t lineCount = 0;
    std::int32_t rowHeight = 1;
    std::int32_t topRow = 0;

private:
    std::int32_t m_ownSelection = 0;
};

} // namespace pelzo
