#pragma once

// The window the 800 x 600 drawing surface is shown in. Flushed rectangles
// are uploaded into a streaming texture of the same size; a frame is
// presented at most once per loop turn, and only when something was uploaded
// since the last one. The renderer letterboxes the picture into the window,
// so pointer positions arrive in screen coordinates.

#include "base/SdlHandles.h"
#include "graphics/DisplaySink.h"

#include <SDL.h>

#include <memory>
#include <string>

namespace pelzo {

class TSdlDisplay final : public DisplaySink {
public:
    // Desktop full screen or a resizable window opening at width x height;
    // full screen that fails is retried as a window. Null when neither works
    // (SDL_GetError tells why).
    [[nodiscard]] static std::unique_ptr<TSdlDisplay> Open(int width, int height, bool fullScreen,
                                                           const char* title);

    void Upload(const SDL_Surface& surface, const SDL_Rect& rect) override;
    // Presents the frame when something was uploaded since the last present.
    // True when a frame was presented.
    bool Present();
    // Something was uploaded that has not been presented yet.
    [[nodiscard]] bool Pending() const { return m_pending; }

    [[nodiscard]] SDL_Window* Window() const { return m_window.get(); }
    void SetTitle(const char* title);
    void SetIcon(SDL_Surface& icon);
    // Saves what the window shows (letterbox bars included) as a PNG file.
    [[nodiscard]] bool SaveWindowPng(const std::string& path);

private:
    TSdlDisplay(WindowPtr window, RendererPtr renderer, TexturePtr texture);

    WindowPtr m_window;
    RendererPtr m_renderer;
    TexturePtr m_texture;
    bool m_pending = false;
};

} // namespace pelzo
