/*
 * Encodes a surface through SDL_image, whose zero result becomes true.
 */
#include "graphics/SavePng.h"

#include <SDL_image.h>

namespace pelzo {

bool SaveSurfacePng(SDL_Surface& surface, const std::string& path) {
    return IMG_SavePNG(&surface, path.c_str()) == 0;
}

} // namespace pelzo
