#pragma once

// Where the screen's flushed rectangles go. The screen draws into its own
// 800 x 600 RGB565 surface and knows nothing of windows; the platform layer
// implements this to upload the rectangle and present once per loop turn.
// Tests plug in a recorder or nothing at all.

#include <SDL.h>

namespace pelzo {

class DisplaySink {
public:
    virtual ~DisplaySink() = default;
    // `rect` is already clipped to the surface and never empty.
    virtual void Upload(const SDL_Surface& surface, const SDL_Rect& rect) = 0;
};

} // namespace pelzo
