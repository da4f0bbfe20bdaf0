#pragma once

// The window the 800 x 600 drawing surface is shown in, letterboxed: scaled
// to the window keeping its aspect, with black bars where the window is of
// another shape. Two ways to get there, chosen when the window opens:
//
// - the window surface: flushed rectangles are converted and scaled straight
//   into the window's own pixels and only those are sent to the display
//   (SDL_UpdateWindowSurfaceRects). No OpenGL is loaded; the way for
//   computers whose only OpenGL is a software one.
// - the accelerated renderer: rectangles are uploaded into a streaming
//   texture that the GPU scales on present.
//
// Either way an upload first narrows the rectangle to the pixels that differ
// from what the window already shows (a game redraws its whole scene on
// every step while only the carrier moves), and a frame is presented at most
// once per loop turn, only when something changed since the last one.

#include "base/SdlHandles.h"
#include "core/TConfig.h"
#include "core/TWindowMapping.h"
#include "graphics/DisplaySink.h"

#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

namespace pelzo {

class TSdlDisplay final : public DisplaySink, public TWindowMapping {
public:
    // Desktop full screen or a resizable window opening at width x height;
    // full screen that fails is retried as a window. Null when neither works
    // (SDL_GetError tells why).
    [[nodiscard]] static std::unique_ptr<TSdlDisplay>
    Open(int width, int height, bool fullScreen, const char* title,
         RendererChoice choice = RendererChoice::Auto);

    void Upload(const SDL_Surface& surface, const SDL_Rect& rect) override;
    // Presents the frame when something was uploaded since the last present.
    // True when a frame was presented.
    bool Present();
    // Something was uploaded that has not been presented yet.
    [[nodiscard]] bool Pending() const { return m_pending || m_repaint; }
    // The window was exposed, restored or resized: the next present shows
    // the whole picture again, bars included.
    void Repaint();
    // True when the picture goes through the accelerated renderer.
    [[nodiscard]] bool Accelerated() const { return m_renderer != nullptr; }

    [[nodiscard]] SDL_Point ToScreen(SDL_Point window) const override;
    [[nodiscard]] SDL_Point ToWindow(SDL_Point screen) const override;
    [[nodiscard]] SDL_Point TouchToScreen(float x, float y) const override;

    [[nodiscard]] SDL_Window* Window() const { return m_window.get(); }
    void SetTitle(const char* title);
    void SetIcon(SDL_Surface& icon);
    // Saves what the window shows (letterbox bars included) as a PNG file.
    [[nodiscard]] bool SaveWindowPng(const std::string& path);

private:
    TSdlDisplay(WindowPtr window, int width, int height);

    [[nodiscard]] bool StartRenderer();
    [[nodiscard]] bool StartSurface();
    // Narrows `rect` to the pixels that differ from the shown picture and
    // takes them over; false when nothing differs.
    [[nodiscard]] bool TakeChanges(const SDL_Surface& surface, SDL_Rect& rect);
    // Window surface: fetches it again when SDL replaced it (after a
    // resize) and lays the letterbox out anew. False without a surface.
    [[nodiscard]] bool FollowWindowSurface();
    // Converts and scales part of the shown picture into the window surface.
    void DrawIntoWindow(const SDL_Rect& rect);
    // Desktop full screen, once, after the first frame.
    void EnterFullScreen();

    WindowPtr m_window;
    int m_width;
    int m_height;
    RendererPtr m_renderer;
    TexturePtr m_texture;
    // What the window shows, in the screen's pixel format.
    SurfacePtr m_shown;
    // The window surface (owned by SDL) and where the picture lies in it.
    SDL_Surface* m_windowSurface = nullptr;
    int m_surfaceW = 0;
    int m_surfaceH = 0;
    SDL_Rect m_letterbox{};
    // Window-surface area drawn since the last present; w = 0 when none.
    SDL_Rect m_damage{};
    // The source column of every letterbox column.
    std::vector<int> m_columnSource;
    std::vector<std::uint8_t> m_rowBuffer;
    bool m_pending = false;
    bool m_repaint = true;
    bool m_fullScreenLater = false;
};

} // namespace pelzo
