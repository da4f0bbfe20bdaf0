/*
 * Draws one line of text at an anchor taken from its bounds and option bits, then fits the bounds
 * to the text. The colours are read once at construction and chosen at each drawing by the active
 * and enabled state.
 */
#include "gui/TStaticText.h"

#include "graphics/TFont.h"
#include "graphics/TScreen.h"

namespace pelzo {

TStaticText::TStaticText(int x1, int y1, int x2, int y2, std::string_view text, std::uint32_t opts)
    : TView(x1, y1, x2, y2, opts), textColor(0), inactiveTextColor(0), m_text(text) {
    state &= ~(sfSelectable | sfFramed);
    kind = vkStaticText;
    // Without a screen both colours stay 0.
    if (const TScreen* screen = GuiScreen()) {
        textColor = screen->UiColour(roText);
        inactiveTextColor = screen->UiColour(roDarkFill);
    }
}

void TStaticText::Draw() {
    TScreen* screen = GuiScreen();
    if ((options & tfHidden) != 0 || screen == nullptr) {
        return;
    }
    screen->SetFont(font);
    const int w = PlainTextWidth(m_text);
    const int h = font != nullptr ? font->LineHeight() : 0;
    int x = 0;
    HAlign hAlign = HAlign::Left;
    // The fitted bounds keep the same anchor, so repeated drawing does not shift the text. Centred
    // text 40 wide in 10 to 110 has x 60 and bounds 40 to 80, whose centre is again 60. Centring
    // wins if the right-aligned bit is set too.
    if ((options & tfCentred) != 0) {
        x = (left + right) / 2;
        left = x - w / 2;
        right = x + w / 2;
        hAlign = HAlign::Centre;
    } else if ((options & tfRight) != 0) {
        x = right - 1;
        left = x - w;
        hAlign = HAlign::Right;
    } else {
        x = left + 1;
        right = x + w;
    }
    int y = 0;
    VAlign vAlign = VAlign::Top;
    if ((options & tfVCentred) != 0) {
        y = (top + bottom) / 2;
        top = y - h / 2;
        bottom = y + h / 2;
        vAlign = VAlign::Centre;
    } else if ((options & tfBottom) != 0) {
        y = bottom;
        top = bottom - h;
        vAlign = VAlign::Bottom;
    } else {
        y = top;
        bottom = top + h;
    }
    screen->SetAlignment(hAlign, vAlign);
    screen->SetColourPixel(ActiveEnabled() ? textColor : inactiveTextColor);
    DrawHotText(*this, x, y, m_text);
}

} // namespace pelzo
