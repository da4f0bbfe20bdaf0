/*
 * Draws the scroll bar and then its value as a number beside it. The number last printed is
 * remembered, so that the next drawing can wipe it before printing the new one.
 */
#include "gui/TAnalogSel.h"

#include "core/Scale.h"
#include "graphics/Primitives.h"
#include "graphics/TFont.h"
#include "graphics/TScreen.h"
#include "graphics/Text.h"

#include <string>

namespace pelzo {

TAnalogSel::TAnalogSel(int x1, int y1, int x2, int y2, std::uint32_t opts, std::int32_t* val,
                       int min, int max, int stepSize)
    : TScrollBar(x1, y1, x2, y2, opts, val, min, max, stepSize, 0) {
    kind = vkAnalogSel;
    shownValue = Value();
}

void TAnalogSel::Draw() {
    TScrollBar::Draw();
    TScreen* screen = GuiScreen();
    if (screen == nullptr || font == nullptr) {
        return;
    }
    screen->SetFont(font);
    const int x = right + ScaleLen(10);
    const int cy = (top + bottom) / 2;
    const int lineSkip = font->LineHeight();
    // Measured from the old number, not the new one: going from 100 to 99 would otherwise leave
    // part of the last digit standing.
    const int oldWidth = font->TextWidth(std::to_string(shownValue));
    FillBox(*screen, x - 2, cy - lineSkip / 2 - 2, x + oldWidth + 2, cy + lineSkip / 2 + 2,
            BackgroundColor());
    SetRoleColour(*screen, roDarkFill);
    screen->SetAlignment(HAlign::Left, VAlign::Centre);
    DrawText(*screen, x, cy, std::to_string(Value()));
    // Stored last, because the wipe above still needs the old number.
    shownValue = Value();
}

} // namespace pelzo
