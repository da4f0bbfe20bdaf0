#pragma once

// The window icon: a palettised BMP whose top-left colour is transparent.

#include "base/SdlHandles.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace pelzo {

struct TIconResult {
    SurfacePtr icon;   // ARGB, transparent where the mask is 0; null on failure
    std::string error; // the detail of the failure
};

// Decodes the BMP bytes and makes the icon. Fails (with the detail) when the
// bytes are not a BMP, the width is not a multiple of 8 or the picture has no
// palette.
[[nodiscard]] TIconResult MakeWindowIcon(std::span<const std::uint8_t> bmp);

// One bit per pixel, rows in order, eight pixels per byte with the first in
// the most significant bit: 1 where the pixel differs from the top-left one.
// The surface must be 8 bits per pixel and its width a multiple of 8.
[[nodiscard]] std::vector<std::uint8_t> IconMask(SDL_Surface& icon);

} // namespace pelzo
