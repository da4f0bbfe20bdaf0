#include "core/TSdlDisplay.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstdint>

namespace pelzo {

TSdlDisplay::TSdlDisplay(WindowPtr window, RendererPtr renderer, TexturePtr texture)
    : m_window(std::move(window)), m_renderer(std::move(renderer)), m_texture(std::move(texture)) {}

std::unique_ptr<TSdlDisplay> TSdlDisplay::Open(int width, int height, bool fullScreen,
                                               const char* title) {
    const Uint32 windowed = SDL_WINDOW_RESIZABLE;
    WindowPtr window;
    if (fullScreen) {
        window.reset(SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                      height, SDL_WINDOW_FULLSCREEN_DESKTOP));
    }
    if (!window) {
        window.reset(SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                      height, windowed));
    }
    if (!window) {
        return nullptr;
    }
    RendererPtr renderer(SDL_CreateRenderer(window.get(), -1, 0));
    if (!renderer) {
        return nullptr;
    }
    // Scaled pixels stay sharp: the program draws pixel art and small text.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    if (SDL_RenderSetLogicalSize(renderer.get(), width, height) != 0) {
        return nullptr;
    }
    TexturePtr texture(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGB565,
                                         SDL_TEXTUREACCESS_STREAMING, width, height));
    if (!texture) {
        return nullptr;
    }
    return std::unique_ptr<TSdlDisplay>(
        new TSdlDisplay(std::move(window), std::move(renderer), std::move(texture)));
}

void TSdlDisplay::Upload(const SDL_Surface& surface, const SDL_Rect& rect) {
    const auto* pixels = static_cast<const std::uint8_t*>(surface.pixels);
    if (pixels == nullptr) {
        return;
    }
    const std::size_t offset =
        static_cast<std::size_t>(rect.y) * static_cast<std::size_t>(surface.pitch) +
        static_cast<std::size_t>(rect.x) * surface.format->BytesPerPixel;
    SDL_UpdateTexture(m_texture.get(), &rect, pixels + offset, surface.pitch);
    m_pending = true;
}

bool TSdlDisplay::Present() {
    if (!m_pending) {
        return false;
    }
    m_pending = false;
    SDL_SetRenderDrawColor(m_renderer.get(), 0, 0, 0, 255);
    SDL_RenderClear(m_renderer.get());
    SDL_RenderCopy(m_renderer.get(), m_texture.get(), nullptr, nullptr);
    SDL_RenderPresent(m_renderer.get());
    return true;
}

void TSdlDisplay::SetTitle(const char* title) {
    SDL_SetWindowTitle(m_window.get(), title);
}

void TSdlDisplay::SetIcon(SDL_Surface& icon) {
    SDL_SetWindowIcon(m_window.get(), &icon);
}

bool TSdlDisplay::SaveWindowPng(const std::string& path) {
    int logicalW = 0;
    int logicalH = 0;
    SDL_RenderGetLogicalSize(m_renderer.get(), &logicalW, &logicalH);
    // Without the logical size the renderer works in window pixels, so the
    // frame is drawn again here exactly as the letterbox places it and read
    // back whole (a presented buffer cannot be read).
    SDL_RenderSetLogicalSize(m_renderer.get(), 0, 0);
    // Clearing the logical size resets the viewport while the old scale is
    // still in force; set it again at scale 1.
    SDL_RenderSetViewport(m_renderer.get(), nullptr);
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(m_renderer.get(), &width, &height);
    bool saved = false;
    SurfacePtr shot(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (shot && logicalW > 0 && logicalH > 0) {
        const double scale =
            std::min(static_cast<double>(width) / logicalW, static_cast<double>(height) / logicalH);
        const int w = static_cast<int>(logicalW * scale);
        const int h = static_cast<int>(logicalH * scale);
        const SDL_Rect letterbox{(width - w) / 2, (height - h) / 2, w, h};
        SDL_SetRenderDrawColor(m_renderer.get(), 0, 0, 0, 255);
        SDL_RenderClear(m_renderer.get());
        SDL_RenderCopy(m_renderer.get(), m_texture.get(), nullptr, &letterbox);
        saved = SDL_RenderReadPixels(m_renderer.get(), nullptr, SDL_PIXELFORMAT_ARGB8888,
                                     shot->pixels, shot->pitch) == 0 &&
                IMG_SavePNG(shot.get(), path.c_str()) == 0;
    }
    SDL_RenderSetLogicalSize(m_renderer.get(), logicalW, logicalH);
    return saved;
}

} // namespace pelzo
