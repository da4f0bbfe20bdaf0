/*
 * Fits the picture once, when Show is called, and lets Draw paint that kept surface centred over
 * the sunken box.
 */
#include "editors/TPicturePreview.h"

#include "base/Shapes.h"
#include "graphics/TScreen.h"

namespace pelzo {

TPicturePreview::TPicturePreview(int x1, int y1, int x2, int y2) : TView(x1, y1, x2, y2, 0) {
    state = (state | sfSunken) & ~(sfSelectable | sfFramed);
}

void TPicturePreview::Draw() {
    TView::Draw();
    TScreen* screen = GuiScreen();
    if (screen != nullptr && m_picture) {
        screen->PutImageCentred((left + right + 1) / 2, (top + bottom + 1) / 2, *m_picture);
    }
}

bool TPicturePreview::Show(std::string_view storedPath) {
    // Edges are inclusive: from 0 to 199 with a border of 2 leaves 200 - 4 = 196 for the picture.
    const int innerW = right - left + 1 - 2 * borderWidth;
    const int innerH = bottom - top + 1 - 2 * borderWidth;
    m_picture = innerW > 1 && innerH > 1 ? LoadImageFitted(storedPath, innerW, innerH, kKeyTopLeft)
                                         : nullptr;
    Redraw();
    return m_picture != nullptr;
}

void TPicturePreview::Clear() {
    m_picture.reset();
    Redraw();
}

} // namespace pelzo
