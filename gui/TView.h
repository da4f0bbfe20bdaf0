#pragma once

// A rectangle of the screen that draws itself, reacts to event records and
// can take the focus, be enabled, hidden or pressed. Every control derives
// from it; a view sits in the children list of the group that owns it.
//
// There is no clipping and no off-screen composition: a view paints its own
// bounds straight onto the screen whenever it is redrawn.

#include "base/TElement.h"
#include "gui/Toolkit.h"

#include <cstdint>

namespace pelzo {

class TFont;
class TGroup;
struct TEvent;

// View kind codes; menu lines read them to find neighbouring menu lines.
enum ViewKind : std::int16_t {
    vkView = 0,
    vkDialog = 1,
    vkButton = 3,
    vkCloseButton = 4,
    vkTextButton = 5,
    vkImageButton = 6,
    vkStaticText = 7,
    vkLabel = 8,
    vkMenuLine = 9,
    vkSelectorItem = 10,
    vkCheckBox = 11,
    vkRadioButton = 12,
    vkSelector = 14,
    vkRadioButtons = 15,
    vkScrollBar = 16,
    vkAnalogSel = 17,
    vkListBox = 18,
    vkFileListBox = 19,
    vkInputLine = 20,
    vkImage = 21,
    vkColorSelector = 23,
    vkHTMLViewer = 24,
};

class TView : public TElement {
public:
    // Bounds in screen pixels, both corners inclusive.
    TView(int x1, int y1, int x2, int y2, std::uint32_t options);
    ~TView() override;

    // Paints the body: a bevelled box of the bounds.
    virtual void Draw();
    // Outlines the bounds in the screen's current colour (the focus frame).
    virtual void DrawFrame();
    // Repaints now, unless drawing is locked or the view is hidden.
    virtual void Redraw();
    // The view's action, as on a click or its hot key.
    virtual void Activate();
    // Sets or clears state bits, then repaints unless drawing is locked.
    virtual void SetState(std::uint32_t bits, bool on);
    // Visible, active, selectable, framed and enabled.
    [[nodiscard]] virtual bool CanSelect() const;
    // Hover by pointer position, focus on a left press.
    virtual void HandleEvent(TEvent& event);
    virtual void Open() {}
    virtual void Close() {}
    virtual void Idle() {}
    // Pixel value of the face this view sits on (its owner's, else its own).
    [[nodiscard]] virtual std::uint32_t BackgroundColor() const;

    void SetBounds(int x1, int y1, int x2, int y2) noexcept;
    // Takes the focus in the owner group (nothing without an owner or when
    // the view cannot be selected).
    void Focus();
    [[nodiscard]] TGroup* OwnerGroup() const noexcept { return m_owner; }

    [[nodiscard]] bool Has(std::uint32_t bits) const noexcept { return (state & bits) == bits; }
    [[nodiscard]] bool Visible() const noexcept { return Has(sfVisible); }
    [[nodiscard]] bool Active() const noexcept { return Has(sfActive); }
    [[nodiscard]] bool Enabled() const noexcept { return Has(sfEnabled); }
    [[nodiscard]] bool Focused() const noexcept { return Has(sfFocused); }
    [[nodiscard]] bool Pressed() const noexcept { return Has(sfPressed); }
    [[nodiscard]] bool Hover() const noexcept { return Has(sfHover); }
    [[nodiscard]] bool ActiveEnabled() const noexcept { return Has(kActiveEnabled); }
    [[nodiscard]] bool Contains(int x, int y) const noexcept {
        return PointInRect(x, y, left, top, right, bottom);
    }

    std::int32_t left;
    std::int32_t top;
    std::int32_t right;
    std::int32_t bottom;
    std::uint32_t state = kDefaultState;
    std::uint32_t options;
    std::int16_t kind = vkView;
    std::uint16_t borderWidth = 2;
    // Borrowed: the program's fonts outlive its dialogs.
    TFont* font = nullptr;

protected:
    // Changes bits without painting (hover, the pressed mark of selectors).
    void ChangeBits(std::uint32_t bits, bool on) noexcept {
        state = on ? (state | bits) : (state & ~bits);
    }
    void ClearHover() noexcept { ChangeBits(sfHover, false); }
    // The bevelled box of the given rectangle with the given state bits.
    void DrawBevel(int x1, int y1, int x2, int y2, int border, std::uint32_t bits) const;

private:
    friend class TGroup;
    TGroup* m_owner = nullptr;
};

} // namespace pelzo
