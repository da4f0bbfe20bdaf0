/*
 * Starts SDL and opens the mixer in constructors, remembers whether each succeeded, and lets the
 * destructors undo only what did succeed.
 */
#include "core/SdlLibraries.h"

#include <SDL_mixer.h>

namespace pelzo {

TSdlLibrary::TSdlLibrary(Uint32 flags) : m_running(SDL_Init(flags) == 0) {}

TSdlLibrary::~TSdlLibrary() {
    if (m_running) {
        SDL_Quit();
    }
}

TAudioDevice::TAudioDevice() : m_open(Mix_OpenAudio(kFrequency, kFormat, kChannels, 1024) == 0) {}

TAudioDevice::~TAudioDevice() {
    if (m_open) {
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        Mix_CloseAudio();
    }
}

} // namespace pelzo
