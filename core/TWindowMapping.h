#pragma once

// How positions in the window relate to positions on the 800 x 600 screen
// when the picture is letterboxed into a window of another size. The event
// poller maps pointer positions through it and warps the system pointer
// back; the display implements it.

#include <SDL.h>

namespace pelzo {

class TWindowMapping {
public:
    virtual ~TWindowMapping() = default;
    // A position as the layer reports it (window pixels, or screen pixels
    // where the layer scales itself) to screen pixels; the result may lie
    // outside the screen, on a letterbox bar.
    [[nodiscard]] virtual SDL_Point ToScreen(SDL_Point window) const = 0;
    // A screen position to the window position the layer warps to.
    [[nodiscard]] virtual SDL_Point ToWindow(SDL_Point screen) const = 0;
    // A touch as the layer reports it (0..1 across the window, or across the
    // picture where the layer scales itself) to screen pixels.
    [[nodiscard]] virtual SDL_Point TouchToScreen(float x, float y) const = 0;
};

} // namespace pelzo
