#pragma once

// Whether a picture drawn at a place is what the screen shows there: of the
// picture's own pixels (its colour key left out) that lie inside an area of
// the screen, how many the screen shows in the picture's colours. A frame
// test sees so whether an actor was drawn at all, or what covers it.

#include "graphics/TScreen.h"

#include <SDL.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace pelzo::test {

struct ShapeCoverage {
    // The picture's pixels inside the area and on the screen.
    int inside = 0;
    // Of those, the ones the screen shows in the picture's colour.
    int shown = 0;

    [[nodiscard]] double Share() const {
        return inside > 0 ? static_cast<double>(shown) / inside : 0.0;
    }
};

namespace detail {

inline std::uint32_t RawPixel(const SDL_Surface& s, int x, int y) {
    std::uint32_t pixel = 0;
    const auto* row = static_cast<const std::uint8_t*>(s.pixels) + y * s.pitch;
    std::memcpy(&pixel, row + x * s.format->BytesPerPixel, s.format->BytesPerPixel);
    return pixel;
}

} // namespace detail

// `shape` as drawn with its top-left corner at (x, y), counted inside
// `area` (screen coordinates). Colours within a small distance count as the
// same, so that a screen of another pixel format still matches.
inline ShapeCoverage ShapeShown(TScreen& screen, SDL_Surface& shape, int x, int y,
                                const SDL_Rect& area) {
    SDL_Surface& shown = screen.Surface();
    std::uint32_t key = 0;
    const bool keyed = SDL_GetColorKey(&shape, &key) == 0;
    ShapeCoverage coverage;
    SDL_LockSurface(&shape);
    SDL_LockSurface(&shown);
    for (int row = 0; row < shape.h; ++row) {
        for (int column = 0; column < shape.w; ++column) {
            const int sx = x + column;
            const int sy = y + row;
            const std::uint32_t pixel = detail::RawPixel(shape, column, row);
            if ((keyed && pixel == key) || sx < area.x || sx >= area.x + area.w || sy < area.y ||
                sy >= area.y + area.h || sx < 0 || sy < 0 || sx >= shown.w || sy >= shown.h) {
                continue;
            }
            ++coverage.inside;
            SDL_Color a{};
            SDL_Color b{};
            SDL_GetRGB(pixel, shape.format, &a.r, &a.g, &a.b);
            SDL_GetRGB(detail::RawPixel(shown, sx, sy), shown.format, &b.r, &b.g, &b.b);
            coverage.shown +=
                std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < 24 ? 1 : 0;
        }
    }
    SDL_UnlockSurface(&shown);
    SDL_UnlockSurface(&shape);
    return coverage;
}

} // namespace pelzo::test
