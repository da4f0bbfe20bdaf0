#pragma once

// A sunken box that shows one picture file fitted into it, centred, the way
// an exercise shows its objects (the top-left colour transparent). It keeps
// the fitted picture, so it looks the same whenever it is redrawn.

#include "base/SdlHandles.h"
#include "gui/TView.h"

#include <string_view>

namespace pelzo {

class TPicturePreview final : public TView {
public:
    TPicturePreview(int x1, int y1, int x2, int y2);

    void Draw() override;
    // Loads and fits the picture at a stored path and redraws; false (the
    // box then empty) when it cannot be shown.
    bool Show(std::string_view storedPath);
    // Empties the box and redraws.
    void Clear();

    [[nodiscard]] SDL_Surface* Picture() const noexcept { return m_picture.get(); }

private:
    SurfacePtr m_picture;
};

} // namespace pelzo
