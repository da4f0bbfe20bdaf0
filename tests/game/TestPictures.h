#pragma once

// Picture files for game tests, made in memory.

#include "base/SdlHandles.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace pelzo::test {

// A 24-bit BMP of one colour, with a different bottom-left pixel so that a
// picture keyed by that corner keeps its body.
inline std::vector<std::uint8_t> Bmp(int w, int h, Uint8 r, Uint8 g, Uint8 b) {
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 24, SDL_PIXELFORMAT_BGR24));
    EXPECT_NE(s, nullptr);
    SDL_FillRect(s.get(), nullptr, SDL_MapRGB(s->format, r, g, b));
    const SDL_Rect corner{0, h - 1, 1, 1};
    SDL_FillRect(s.get(), &corner, SDL_MapRGB(s->format, 1, 2, 3));
    std::vector<std::uint8_t> buffer(static_cast<std::size_t>(w * h * 3 + 4096));
    SDL_RWops* rw = SDL_RWFromMem(buffer.data(), static_cast<int>(buffer.size()));
    EXPECT_EQ(SDL_SaveBMP_RW(s.get(), rw, 0), 0);
    buffer.resize(static_cast<std::size_t>(SDL_RWtell(rw)));
    SDL_RWclose(rw);
    return buffer;
}

} // namespace pelzo::test
