#pragma once

// Edits an int of its owner between a minimum and a maximum with two arrow
// buttons, a draggable thumb, clicks in the track and the cursor keys, and
// repaints a linked view whenever the value changes.

#include "graphics/Rect.h"
#include "gui/TView.h"

namespace pelzo {

enum ScrollBarOptions : std::uint32_t {
    sbKeepThickness = 0x200,
    sbButton1Held = 0x800,
    sbButton2Held = 0x1000,
};

// Arrow directions of DrawArrow.
enum ArrowDirection : int {
    adUp = 20,
    adDown = 21,
    adLeft = 22,
    adRight = 23,
};

class TScrollBar : public TView {
public:
    // `value` is borrowed and clamped into the range. Horizontal when wider
    // than high; without option 0x200 the thickness becomes the button size
    // (screen width / 48 + 4).
    TScrollBar(int x1, int y1, int x2, int y2, std::uint32_t options, std::int32_t* value,
               int minimum, int maximum, int step, int page);

    void Draw() override;
    // A rectangle one pixel outside the bounds.
    void DrawFrame() override;
    void HandleEvent(TEvent& event) override;
    // value + step and value - step, clamped, then ValueChanged.
    virtual void Increment();
    virtual void Decrement();
    virtual void ValueChanged() {}
    virtual void DrawArrow(int x1, int y1, int x2, int y2, int direction, std::uint32_t bits);

    void SetRange(int minimum, int maximum, int step, int page);
    void SetLinked(TView* view) noexcept { linked = view; }
    [[nodiscard]] int Value() const noexcept { return value != nullptr ? *value : 0; }
    [[nodiscard]] int Minimum() const noexcept { return minimum; }
    [[nodiscard]] int Maximum() const noexcept { return maximum; }
    [[nodiscard]] int Page() const noexcept { return page; }
    [[nodiscard]] bool Horizontal() const noexcept { return horizontal; }
    [[nodiscard]] const Rect& Button1() const noexcept { return button1; }
    [[nodiscard]] const Rect& Button2() const noexcept { return button2; }
    [[nodiscard]] const Rect& Thumb() const noexcept { return thumb; }
    [[nodiscard]] int ThumbLength() const noexcept { return thumbLength; }

protected:
    std::int32_t* value;
    std::int32_t minimum;
    std::int32_t maximum;
    std::int32_t step;
    std::int32_t page;
    bool horizontal = false;
    std::int32_t thumbLength = 0;
    std::int32_t buttonSize = 0;
    std::int32_t trackStart = 0;
    std::int32_t trackEnd = 0;
    std::int32_t stepPixels = 0;
    std::int32_t freeTrack = 0;
    std::int32_t steps = 1;
    std::int32_t dragOffset = 0;
    Rect button1;
    Rect button2;
    Rect trackBefore;
    Rect trackAfter;
    Rect thumb;
    TView* linked = nullptr;

private:
    void Clamp() noexcept;
    void Geometry() noexcept;
    // Places the thumb and the two track parts for the current value.
    void PlaceThumb() noexcept;
    // The pointer coordinate along the bar.
    [[nodiscard]] int Along(int x, int y) const noexcept { return horizontal ? x : y; }
    void HandleButton(const TEvent& event, const Rect& button, std::uint32_t heldBit, bool up);
};

} // namespace pelzo
