#pragma once

// A control that turns a click, Enter, its hot key or a switch into a
// program command: it shows a pressed state while held and posts its command
// when released over itself. With option 0x400 it repeats while held.

#include "gui/TView.h"

namespace pelzo {

enum ButtonOptions : std::uint32_t {
    bfCentred = 0x1, // text buttons: caption centred
    bfAutoRepeat = 0x400,
    bfNoBevel = 0x4000,   // image buttons and images: only the picture
    bfOpaque = 0x8000,    // no transparent colour
    bfNoDither = 0x10000, // not greyed out when inactive or disabled
};

class TButton : public TView {
public:
    TButton(int x1, int y1, int x2, int y2, int hotKey, int command, std::uint32_t options);

    // Clears the hover bit and posts the command (when not 0).
    void Activate() override;
    void HandleEvent(TEvent& event) override;

    std::int32_t hotKey;
    std::int32_t command;

protected:
    // The focus frame of text and image buttons: a rectangle set in by 5
    // pixels (rounded when the button is), following the pressed face.
    void DrawInsetFrame();

private:
    // The key symbol that pressed the button, so that its release lets it go
    // even when the focus moved to another button meanwhile.
    std::int32_t m_pressedBy = 0;
};

} // namespace pelzo
