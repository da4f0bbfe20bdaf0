#pragma once

// Whether the picture goes through SDL's accelerated renderer or straight
// into the window surface. On the old, GPU-less school computers the only
// OpenGL is a software one, which costs about 90 MB and several threads
// for nothing; the window surface there is both lighter and faster.

#include "core/TConfig.h"

#include <SDL.h>

namespace pelzo {

// What the person starting the program or the hardware says, in this order:
// config.ini's RENDERER when it is "gpu" or "software"; then SDL's own hints
// (SDL_RENDER_DRIVER, SDL_FRAMEBUFFER_ACCELERATION) when set; then whether
// OpenGL would run on a real GPU (see GpuLooksReal).
[[nodiscard]] bool ChooseAcceleratedRenderer(RendererChoice choice, SDL_Window& window);

// What SDL's hints ask for: true for a renderer, false for the window
// surface, -1 when neither hint is set.
[[nodiscard]] int HintedRenderer();

// True when a GPU's render node can be opened, software OpenGL is not forced
// (LIBGL_ALWAYS_SOFTWARE) and, on X11, the server offers direct rendering
// (DRI3 or DRI2). Loads no OpenGL.
[[nodiscard]] bool GpuLooksReal(SDL_Window& window);

} // namespace pelzo
