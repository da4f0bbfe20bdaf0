/*
 * Paints a picture centred in a view that cannot take the focus. Unless bfNoBevel is set, the
 * sunken bevel goes down first, since the picture is drawn over it.
 */
#include "gui/TImage.h"

#include "base/Shapes.h"
#include "gui/TButton.h"
#include "gui/TImageButton.h"

namespace pelzo {

TImage::TImage(int x1, int y1, int x2, int y2, std::uint32_t opts, int imageGroup, int imageIndex)
    : TView(x1, y1, x2, y2, opts),
      m_image(
          LoadShape(imageGroup, imageIndex, (opts & bfOpaque) != 0 ? kKeyOpaque : kKeyTopLeft)) {
    state |= sfSunken;
    state &= ~(sfSelectable | sfFramed);
    kind = vkImage;
}

void TImage::Draw() {
    if ((options & bfNoBevel) == 0) {
        TView::Draw();
    }
    DrawPictureInView(*this, m_image.get(), 0);
}

} // namespace pelzo
