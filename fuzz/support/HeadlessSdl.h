#pragma once

// SDL for the harnesses whose readers decode through it.

#include <SDL.h>

#include <cstdio>
#include <cstdlib>

namespace pelzo::fuzz {

// SDL's video and audio with the headless drivers, once per process.
inline void StartHeadlessSdl() {
    static const bool started = [] {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        return SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO) == 0;
    }();
    if (!started) {
        std::fprintf(stderr, "pelzo fuzz: SDL did not start: %s\n", SDL_GetError());
        std::abort();
    }
}

} // namespace pelzo::fuzz
