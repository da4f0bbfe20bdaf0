/*
 * Loads a picture once at construction and paints it over the button's bevel, with a greying
 * dither as the last layer.
 */
#include "gui/TImageButton.h"

#include "base/Shapes.h"
#include "graphics/Primitives.h"
#include "graphics/TScreen.h"

namespace pelzo {

TImageButton::TImageButton(int x1, int y1, int x2, int y2, int imageGroup, int imageIndex, int hot,
                           int cmd, std::uint32_t opts)
    : TButton(x1, y1, x2, y2, hot, cmd, opts),
      m_image(
          LoadShape(imageGroup, imageIndex, (opts & bfOpaque) != 0 ? kKeyOpaque : kKeyTopLeft)) {
    kind = vkImageButton;
}

void DrawPictureInView(const TView& view, SDL_Surface* picture, int shift) {
    TScreen* screen = GuiScreen();
    if (screen == nullptr) {
        return;
    }
    if (picture != nullptr) {
        // Adding 1 before halving rounds the centre up: bounds 10 and 19 give 15, not 14.
        screen->PutImageCentred((view.left + view.right + 1) / 2 + shift,
                                (view.top + view.bottom + 1) / 2 + shift, *picture);
    }
    // Comes after the picture so that the dither covers it as well; it also runs when the picture
    // is null.
    if ((view.options & (bfNoBevel | bfNoDither)) == 0 && !view.ActiveEnabled()) {
        const int b = view.borderWidth;
        DitherBox(*screen, view.left + b + 1 + shift, view.top + b + 1 + shift,
                  view.right - b - 1 + shift, view.bottom - b - 1 + shift,
                  screen->UiColour(roDarkFill));
    }
}

void TImageButton::Draw() {
    if ((options & bfNoBevel) == 0) {
        TButton::Draw();
    }
    // A pressed button moves picture and dither one pixel right and down.
    DrawPictureInView(*this, m_image.get(), Pressed() ? 1 : 0);
}

void TImageButton::DrawFrame() {
    DrawInsetFrame();
}

} // namespace pelzo
