#pragma once

// A button showing a picture of the resource archive, greyed out with a
// 50 % dither while inactive or disabled.

#include "base/SdlHandles.h"
#include "gui/TButton.h"

namespace pelzo {

class TImageButton final : public TButton {
public:
    // Loads picture (group, index) of the main archive; unless option 0x8000
    // its top-left pixel's colour is transparent. A missing picture leaves
    // the button with its bevel only.
    TImageButton(int x1, int y1, int x2, int y2, int imageGroup, int imageIndex, int hotKey,
                 int command, std::uint32_t options);

    void Draw() override;
    void DrawFrame() override;

    [[nodiscard]] SDL_Surface* Image() const noexcept { return m_image.get(); }

private:
    SurfacePtr m_image;
};

// The picture and dither shared by image buttons and images: the picture
// centred on the bounds and, when greyed, every pixel strictly inside the
// border whose x + y is odd set to black; `shift` moves both (pressed).
void DrawPictureInView(const TView& view, SDL_Surface* image, int shift);

} // namespace pelzo
