/*
 * Turns a palette BMP into a 32-bit icon in which pixels with the top-left pixel's palette index
 * become transparent. IconMask records one bit per pixel, and MakeWindowIcon clears the alpha
 * where the bit is 0. On failure the result carries an error text and no icon.
 */
#include "core/WindowIcon.h"

#include "base/Shapes.h"

namespace pelzo {

std::vector<std::uint8_t> IconMask(SDL_Surface& icon) {
    const int bytesPerRow = icon.w / 8;
    std::vector<std::uint8_t> mask(
        static_cast<std::size_t>(bytesPerRow) * static_cast<std::size_t>(icon.h), 0);
    if (icon.w <= 0 || icon.h <= 0 || icon.format->BytesPerPixel != 1) {
        return mask;
    }
    SDL_LockSurface(&icon);
    const auto* pixels = static_cast<const std::uint8_t*>(icon.pixels);
    // Palette indices are compared, not colours: another entry of the same colour stays opaque.
    const std::uint8_t key = pixels[0];
    for (int y = 0; y < icon.h; ++y) {
        const std::uint8_t* row = pixels + static_cast<std::ptrdiff_t>(y) * icon.pitch;
        for (int x = 0; x < bytesPerRow * 8; ++x) {
            if (row[x] != key) {
                // The leftmost pixel is the highest bit: x = 10 sets 0x80 >> 2 = 0x20 in byte 1 of
                // its row.
                mask[static_cast<std::size_t>(y * bytesPerRow + x / 8)] |=
                    static_cast<std::uint8_t>(0x80U >> (x % 8));
            }
        }
    }
    SDL_UnlockSurface(&icon);
    return mask;
}

TIconResult MakeWindowIcon(std::span<const std::uint8_t> bmp) {
    TIconResult result;
    SurfacePtr decoded = DecodeBmp(bmp);
    if (!decoded) {
        result.error = SDL_GetError();
        return result;
    }
    // The mask has w / 8 bytes per row, so leftover pixels would read bits of the next row.
    if (decoded->w % 8 != 0) {
        result.error = "Icon width must be a multiple of 8";
        return result;
    }
    if (decoded->format->palette == nullptr || decoded->format->BytesPerPixel != 1) {
        result.error = "Icon must have a palette";
        return result;
    }
    // Must precede the conversion, which replaces the indices with colours.
    const std::vector<std::uint8_t> mask = IconMask(*decoded);
    SurfacePtr icon(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    if (!icon) {
        result.error = SDL_GetError();
        return result;
    }
    // SDL2 takes the transparency from the alpha channel.
    SDL_LockSurface(icon.get());
    const int bytesPerRow = icon->w / 8;
    for (int y = 0; y < icon->h; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(icon->pixels) +
                                                     static_cast<std::ptrdiff_t>(y) * icon->pitch);
        for (int x = 0; x < icon->w; ++x) {
            const bool opaque =
                (mask[static_cast<std::size_t>(y * bytesPerRow + x / 8)] & (0x80U >> (x % 8))) != 0;
            if (!opaque) {
                row[x] &= 0x00FFFFFFU;
            }
        }
    }
    SDL_UnlockSurface(icon.get());
    result.icon = std::move(icon);
    return result;
}

} // namespace pelzo
