/*
 * Adds a caption to the base button, either centred or starting a fixed share of the screen width
 * from the left edge.
 */
#include "gui/TTextButton.h"

#include "graphics/TScreen.h"

namespace pelzo {

TTextButton::TTextButton(int x1, int y1, int x2, int y2, std::string_view text, int hot, int cmd,
                         std::uint32_t opts)
    : TButton(x1, y1, x2, y2, hot == -1 ? HotKeyOf(text) : hot, cmd, opts), m_caption(text) {
    kind = vkTextButton;
}

void TTextButton::Draw() {
    // The base button is painted first so that the caption lies on top.
    TButton::Draw();
    TScreen* screen = GuiScreen();
    if (screen == nullptr) {
        return;
    }
    screen->SetFont(font);
    SetRoleColour(*screen, roDarkFill);
    // The caption moves one pixel to the right while pressed; its height does not change.
    const int p = Pressed() ? 1 : 0;
    const int y = (top + bottom) / 2;
    if ((options & bfCentred) != 0) {
        screen->SetAlignment(HAlign::Centre, VAlign::Centre);
        DrawHotText(*this, (left + right) / 2 + p, y, m_caption);
    } else {
        screen->SetAlignment(HAlign::Left, VAlign::Centre);
        // On a screen 640 wide the text starts 20 pixels in.
        DrawHotText(*this, left + screen->Width() / 32 + p, y, m_caption);
    }
}

void TTextButton::DrawFrame() {
    DrawInsetFrame();
}

} // namespace pelzo
