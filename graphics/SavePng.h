#pragma once

// Writes any surface as a PNG file: tests and screenshots look at frames
// this way.

#include <SDL.h>

#include <string>

namespace pelzo {

[[nodiscard]] bool SaveSurfacePng(SDL_Surface& surface, const std::string& path);

} // namespace pelzo
