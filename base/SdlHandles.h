#pragma once

// Move-only owners for every SDL and C library handle the program holds.
// One deleter overloads per handle type, so `Owned<SDL_Surface>` and friends
// free with the right call and never leak or double-free.

#include <SDL.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <memory>

namespace pelzo {

struct SdlDeleter {
    void operator()(SDL_Surface* p) const noexcept { SDL_FreeSurface(p); }
    void operator()(SDL_Texture* p) const noexcept { SDL_DestroyTexture(p); }
    void operator()(SDL_Renderer* p) const noexcept { SDL_DestroyRenderer(p); }
    void operator()(SDL_Window* p) const noexcept { SDL_DestroyWindow(p); }
    void operator()(SDL_Cursor* p) const noexcept { SDL_FreeCursor(p); }
    void operator()(SDL_RWops* p) const noexcept { SDL_RWclose(p); }
    void operator()(SDL_Joystick* p) const noexcept { SDL_JoystickClose(p); }
    void operator()(TTF_Font* p) const noexcept { TTF_CloseFont(p); }
    void operator()(Mix_Chunk* p) const noexcept { Mix_FreeChunk(p); }
    void operator()(Mix_Music* p) const noexcept { Mix_FreeMusic(p); }
    void operator()(std::FILE* p) const noexcept { std::fclose(p); }
};

template <typename T> using Owned = std::unique_ptr<T, SdlDeleter>;

using SurfacePtr = Owned<SDL_Surface>;
using TexturePtr = Owned<SDL_Texture>;
using RendererPtr = Owned<SDL_Renderer>;
using WindowPtr = Owned<SDL_Window>;
using RWopsPtr = Owned<SDL_RWops>;
using JoystickPtr = Owned<SDL_Joystick>;
using FontPtr = Owned<TTF_Font>;
using ChunkPtr = Owned<Mix_Chunk>;
using MusicPtr = Owned<Mix_Music>;
using FilePtr = Owned<std::FILE>;

} // namespace pelzo
