#pragma once

// Saves the screen's colour, font, alignment and clip, and puts them back
// when the scope ends, so a drawing routine can change them freely. A font
// destroyed inside the scope is not put back.

#include "graphics/Rect.h"
#include "graphics/TScreen.h"

#include <cstdint>

namespace pelzo {

class TScreenStateSaver final {
public:
    explicit TScreenStateSaver(TScreen& screen);
    ~TScreenStateSaver();
    TScreenStateSaver(const TScreenStateSaver&) = delete;
    TScreenStateSaver& operator=(const TScreenStateSaver&) = delete;

    // Called by a font's destructor.
    static void ForgetFont(const TFont* font) noexcept;

private:
    TScreen& m_screen;
    std::uint32_t m_colour;
    TFont* m_font;
    HAlign m_hAlign;
    VAlign m_vAlign;
    Rect m_clip;
};

} // namespace pelzo
