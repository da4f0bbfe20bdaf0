#pragma once

// Small helpers shared by the data checks.

#include <SDL.h>

#include <cstdint>
#include <cstring>

namespace pelzo::test {

// The raw pixel value at (x, y) in the surface's own format; the caller has
// locked the surface.
inline Uint32 PixelAt(const SDL_Surface& s, int x, int y) {
    Uint32 v = 0;
    const int bpp = s.format->BytesPerPixel;
    std::memcpy(&v, static_cast<const std::uint8_t*>(s.pixels) + y * s.pitch + x * bpp,
                static_cast<std::size_t>(bpp));
    return v;
}

} // namespace pelzo::test
