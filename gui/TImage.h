#pragma once

// A picture of the resource archive shown in a sunken view, greyed out
// with a dither while inactive or disabled.

#include "base/SdlHandles.h"
#include "gui/TView.h"

namespace pelzo {

class TImage final : public TView {
public:
    // Options: bfNoBevel, bfOpaque, bfNoDither (gui/TButton.h). A missing
    // picture leaves the bevel only.
    TImage(int x1, int y1, int x2, int y2, std::uint32_t options, int imageGroup, int imageIndex);

    void Draw() override;
    [[nodiscard]] SDL_Surface* Image() const noexcept { return m_image.get(); }

private:
    SurfacePtr m_image;
};

} // namespace pelzo
