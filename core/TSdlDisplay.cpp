/*
 * Keeps a copy of the picture in m_shown and brings the window up to date from it. Upload compares
 * the new pixels with that copy, stores what differs, and passes it on to the streaming texture
 * or, through DrawIntoWindow, to the window surface; Present then makes it visible. Whether
 * m_renderer is set decides which way every later call takes. On the surface way
 * FollowWindowSurface must run before DrawIntoWindow, because it supplies the surface, the
 * letterbox, the column table and the row buffer. m_pending marks new pixels and m_repaint asks
 * for the whole picture.
 */
#include "core/TSdlDisplay.h"

#include "core/DisplayPathChoice.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace pelzo {

namespace {

// TakeChanges depends on this format having two bytes per pixel: it compares pixels as 16-bit
// values and counts row bytes as width times 2.
constexpr Uint32 kScreenFormat = SDL_PIXELFORMAT_RGB565;

// Rows are stepped by pitch, not by width, since SDL may pad the end of a row.
std::uint8_t* PixelAt(SDL_Surface& surface, int x, int y) {
    return static_cast<std::uint8_t*>(surface.pixels) +
           static_cast<std::ptrdiff_t>(y) * surface.pitch +
           static_cast<std::ptrdiff_t>(x) * surface.format->BytesPerPixel;
}

const std::uint8_t* PixelAt(const SDL_Surface& surface, int x, int y) {
    return static_cast<const std::uint8_t*>(surface.pixels) +
           static_cast<std::ptrdiff_t>(y) * surface.pitch +
           static_cast<std::ptrdiff_t>(x) * surface.format->BytesPerPixel;
}

// The first position at or after which `from` scaled by `to / from` reaches
// `n`: ceil(n * to / from), the first target pixel showing source pixel n.
int ScaledStart(int n, int to, int from) {
    // With to = 1000 and from = 800, n = 1 gives 1799 / 800 = 2: target pixel 1 still shows source
    // 0 (800 / 1000), pixel 2 is the first to show source 1 (1600 / 1000). The product is taken in
    // 64 bits so it cannot overflow an int.
    return static_cast<int>((static_cast<long long>(n) * to + from - 1) / from);
}

// floor(a / b) for a positive b, also for a negative a.
int FloorDiv(long long a, int b) {
    // Plain division rounds towards zero, so -1 / 800 would be 0; here it is -((1 + 799) / 800) =
    // -1.
    return static_cast<int>(a >= 0 ? a / b : -((-a + b - 1) / b));
}

SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
    // Empty damage adds nothing: the first rectangle drawn after a present is taken as it is, not
    // stretched to the origin.
    if (a.w <= 0 || a.h <= 0) {
        return b;
    }
    SDL_Rect both;
    SDL_UnionRect(&a, &b, &both);
    return both;
}

} // namespace

TSdlDisplay::TSdlDisplay(WindowPtr window, int width, int height)
    : m_window(std::move(window)), m_width(width), m_height(height) {}

std::unique_ptr<TSdlDisplay> TSdlDisplay::Open(int width, int height, bool fullScreen,
                                               const char* title, RendererChoice choice) {
    const Uint32 windowed = SDL_WINDOW_RESIZABLE;
    WindowPtr window;
    SDL_Rect desktop{};
    if (fullScreen && SDL_GetDisplayBounds(0, &desktop) == 0) {
        // A window covering the desktop now, full screen after the first
        // frame: asking for full screen at once makes SDL wait for a window
        // manager (100 ms where there is none) before anything can be shown.
        window.reset(SDL_CreateWindow(title, desktop.x, desktop.y, desktop.w, desktop.h,
                                      SDL_WINDOW_BORDERLESS));
    }
    // Only the borderless desktop window goes full screen later. If the bounds or that window
    // could not be had, the ordinary window below stays a window.
    const bool fullScreenLater = window != nullptr;
    if (!window) {
        window.reset(SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                      height, windowed));
    }
    if (!window) {
        return nullptr;
    }
    // Needs the window, so it must come before the window is moved into the display.
    const bool accelerated = ChooseAcceleratedRenderer(choice, *window);
    std::unique_ptr<TSdlDisplay> display(new TSdlDisplay(std::move(window), width, height));
    // Both start methods rely on this surface: StartRenderer fills its texture from it, and later
    // uploads are compared with it.
    display->m_shown.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 16, kScreenFormat));
    if (!display->m_shown) {
        return nullptr;
    }
    SDL_FillRect(display->m_shown.get(), nullptr, 0);
    // Each way falls back on the other, so a program always gets a picture.
    const bool started = accelerated ? display->StartRenderer() || display->StartSurface()
                                     : display->StartSurface() || display->StartRenderer();
    if (!started) {
        return nullptr;
    }
    display->m_fullScreenLater = fullScreenLater;
    return display;
}

// Works on local handles and hands them to the members only once every step has succeeded. A
// failure therefore leaves m_renderer null, and the other methods go on treating the display as
// the surface way.
bool TSdlDisplay::StartRenderer() {
    RendererPtr renderer(SDL_CreateRenderer(m_window.get(), -1, 0));
    if (!renderer) {
        return false;
    }
    // Scaled pixels stay sharp: the program draws pixel art and small text.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    if (SDL_RenderSetLogicalSize(renderer.get(), m_width, m_height) != 0) {
        return false;
    }
    TexturePtr texture(SDL_CreateTexture(renderer.get(), kScreenFormat, SDL_TEXTUREACCESS_STREAMING,
                                         m_width, m_height));
    if (!texture) {
        return false;
    }
    // A new texture has undefined contents. Since later uploads send only what differs from
    // m_shown, the two must start out equal.
    SDL_UpdateTexture(texture.get(), nullptr, m_shown->pixels, m_shown->pitch);
    m_renderer = std::move(renderer);
    m_texture = std::move(texture);
    m_repaint = true;
    return true;
}

bool TSdlDisplay::StartSurface() {
    // Without this SDL may back the window surface with an OpenGL texture,
    // which is what this way avoids.
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_OVERRIDE);
    if (!FollowWindowSurface()) {
        return false;
    }
    // Pixels of a palette are not drawn here; the renderer handles them.
    if (m_windowSurface->format->BytesPerPixel < 2) {
        m_windowSurface = nullptr;
        return false;
    }
    m_repaint = true;
    return true;
}

// Call this before each use of the window surface, as SDL frees the old one when the window
// changes size. When the surface is new, everything derived from its size or format is worked out
// again.
bool TSdlDisplay::FollowWindowSurface() {
    SDL_Surface* surface = SDL_GetWindowSurface(m_window.get());
    if (surface == nullptr) {
        return false;
    }
    // The size is compared as well as the pointer, because a new surface can be allocated at the
    // address of the old one.
    if (surface == m_windowSurface && surface->w == m_surfaceW && surface->h == m_surfaceH) {
        return true;
    }
    m_windowSurface = surface;
    m_surfaceW = surface->w;
    m_surfaceH = surface->h;
    // The layout SDL's renderer gives a logical size: the full width or
    // height, the other side scaled down and centred.
    SDL_Rect box{0, 0, surface->w, surface->h};
    // Compares the two aspect ratios by cross-multiplying, without rounding. An 800 x 600 picture
    // in a 1000 x 1000 window gives 800000 > 600000, so the height becomes 750 with bars of 125
    // above and below. In 1920 x 1080 it is 864000 against 1152000, so the width becomes 1440 with
    // bars of 240 at the sides.
    if (static_cast<long long>(m_width) * surface->h >
        static_cast<long long>(m_height) * surface->w) {
        box.h = static_cast<int>(static_cast<long long>(m_height) * surface->w / m_width);
        box.y = (surface->h - box.h) / 2;
    } else {
        box.w = static_cast<int>(static_cast<long long>(m_width) * surface->h / m_height);
        box.x = (surface->w - box.w) / 2;
    }
    m_letterbox = box;
    // The division rounds down, which matches ScaledStart: at a box width of 1000 for 800 source
    // columns, columns 0 and 1 read source 0 and column 2 reads source 1.
    m_columnSource.resize(static_cast<std::size_t>(std::max(box.w, 0)));
    for (int dx = 0; dx < box.w; ++dx) {
        m_columnSource[static_cast<std::size_t>(dx)] =
            static_cast<int>(static_cast<long long>(dx) * m_width / box.w);
    }
    // Room for one full source row in the window's format, the widest that DrawIntoWindow converts
    // at a time.
    m_rowBuffer.resize(static_cast<std::size_t>(m_width) * surface->format->BytesPerPixel);
    // The new surface does not hold the picture yet, so drawing only the changed parts would not
    // be enough.
    m_repaint = true;
    return true;
}

bool TSdlDisplay::TakeChanges(const SDL_Surface& surface, SDL_Rect& rect) {
    SDL_Rect bounds{0, 0, m_width, m_height};
    // Clips to the picture in place, so the row loops below stay inside both surfaces. An empty
    // overlap ends here.
    if (!SDL_IntersectRect(&rect, &bounds, &rect)) {
        return false;
    }
    if (surface.format->format != kScreenFormat || surface.w != m_width || surface.h != m_height) {
        // Not the screen's own surface: take the rectangle as it is.
        SDL_Rect from = rect;
        // The blit converts the format. SDL writes the clipped area back into the destination
        // rectangle, which is why a copy is passed and not rect.
        SDL_BlitSurface(const_cast<SDL_Surface*>(&surface), &from, m_shown.get(), &from);
        return true;
    }
    const std::size_t rowBytes = static_cast<std::size_t>(rect.w) * 2;
    // A top of -1 means no differing row was found. Left and right start just past the opposite
    // edges, so the first differing row replaces both.
    int top = -1;
    int bottom = -1;
    int left = rect.x + rect.w;
    int right = rect.x - 1;
    for (int y = rect.y; y < rect.y + rect.h; ++y) {
        const auto* now = reinterpret_cast<const std::uint16_t*>(PixelAt(surface, rect.x, y));
        const auto* was = reinterpret_cast<const std::uint16_t*>(PixelAt(*m_shown, rect.x, y));
        // Skips equal rows quickly, and also guarantees that the two scans below stop: they have
        // no bounds check and rely on at least one pixel of the row being different.
        if (std::memcmp(now, was, rowBytes) == 0) {
            continue;
        }
        if (top < 0) {
            top = y;
        }
        bottom = y;
        int first = 0;
        while (now[first] == was[first]) {
            ++first;
        }
        int last = rect.w - 1;
        while (now[last] == was[last]) {
            --last;
        }
        left = std::min(left, rect.x + first);
        right = std::max(right, rect.x + last);
    }
    if (top < 0) {
        return false;
    }
    // The edges are inclusive, hence the + 1. With rect.x = 10 and differences from first = 3 to
    // last = 7, left is 13, right is 17 and the width 5. Equal pixels between differing ones stay
    // in the rectangle.
    rect = SDL_Rect{left, top, right - left + 1, bottom - top + 1};
    // Copied only after the comparison is finished, so that the next upload is measured against
    // this picture.
    for (int y = rect.y; y < rect.y + rect.h; ++y) {
        std::memcpy(PixelAt(*m_shown, rect.x, y), PixelAt(surface, rect.x, y),
                    static_cast<std::size_t>(rect.w) * 2);
    }
    return true;
}

void TSdlDisplay::Upload(const SDL_Surface& surface, const SDL_Rect& rect) {
    if (surface.pixels == nullptr) {
        return;
    }
    SDL_Rect changed = rect;
    if (!TakeChanges(surface, changed)) {
        return;
    }
    if (m_renderer) {
        // Read from m_shown and not from the caller's surface, which may have another format than
        // the texture.
        SDL_UpdateTexture(m_texture.get(), &changed, PixelAt(*m_shown, changed.x, changed.y),
                          m_shown->pitch);
    } else if (FollowWindowSurface() && !m_repaint) {
        // Reached only when no full repaint is due. FollowWindowSurface may just have asked for
        // one; then Present draws all of m_shown, which already contains this change.
        DrawIntoWindow(changed);
    }
    m_pending = true;
}

// Expects a rectangle inside the picture and a surface just fetched by FollowWindowSurface.
void TSdlDisplay::DrawIntoWindow(const SDL_Rect& rect) {
    SDL_Surface& target = *m_windowSurface;
    const SDL_Rect& box = m_letterbox;
    // Half-open ranges of the letterbox pixels whose source pixel lies in rect, so neighbouring
    // rectangles meet without gaps or overlap.
    const int dx0 = ScaledStart(rect.x, box.w, m_width);
    const int dx1 = std::min(ScaledStart(rect.x + rect.w, box.w, m_width), box.w);
    const int dy0 = ScaledStart(rect.y, box.h, m_height);
    const int dy1 = std::min(ScaledStart(rect.y + rect.h, box.h, m_height), box.h);
    // When shrinking, a thin rectangle can fall between target pixels: at half width, source
    // column 1 gives 1199 / 800 = 1 and 1599 / 800 = 1, an empty range. An empty letterbox ends
    // here too, before the division by box.h.
    if (dx0 >= dx1 || dy0 >= dy1) {
        return;
    }
    const Uint32 format = target.format->format;
    const int bpp = target.format->BytesPerPixel;
    if (SDL_MUSTLOCK(&target)) {
        SDL_LockSurface(&target);
    }
    // At equal size ScaledStart returns its input, so the rectangle can be converted straight into
    // place without the row buffer.
    if (box.w == m_width && box.h == m_height) {
        SDL_ConvertPixels(rect.w, rect.h, kScreenFormat, PixelAt(*m_shown, rect.x, rect.y),
                          m_shown->pitch, format, PixelAt(target, box.x + rect.x, box.y + rect.y),
                          target.pitch);
    } else {
        const std::size_t span =
            static_cast<std::size_t>(dx1 - dx0) * static_cast<std::size_t>(bpp);
        // When enlarging, several target rows show the same source row. At double height rows 0
        // and 1 both have sy = 0, so the second is copied from the finished first.
        int convertedRow = -1;
        std::uint8_t* previous = nullptr;
        for (int dy = dy0; dy < dy1; ++dy) {
            const int sy = static_cast<int>(static_cast<long long>(dy) * m_height / box.h);
            std::uint8_t* out = PixelAt(target, box.x + dx0, box.y + dy);
            if (sy == convertedRow && previous != nullptr) {
                std::memcpy(out, previous, span);
                previous = out;
                continue;
            }
            SDL_ConvertPixels(rect.w, 1, kScreenFormat, PixelAt(*m_shown, rect.x, sy),
                              m_shown->pitch, format, m_rowBuffer.data(), rect.w * bpp);
            convertedRow = sy;
            const std::uint8_t* row = m_rowBuffer.data();
            for (int dx = dx0; dx < dx1; ++dx) {
                // The buffer holds only the converted rectangle, starting at rect.x, while the
                // table gives columns of the whole picture.
                const int from = m_columnSource[static_cast<std::size_t>(dx)] - rect.x;
                std::uint8_t* to = out + static_cast<std::ptrdiff_t>(dx - dx0) * bpp;
                // Same result as the general branch; the constant size lets the compiler make it a
                // single 32-bit move.
                if (bpp == 4) {
                    std::memcpy(to, row + static_cast<std::ptrdiff_t>(from) * 4, 4);
                } else {
                    std::memcpy(to, row + static_cast<std::ptrdiff_t>(from) * bpp,
                                static_cast<std::size_t>(bpp));
                }
            }
            previous = out;
        }
    }
    if (SDL_MUSTLOCK(&target)) {
        SDL_UnlockSurface(&target);
    }
    // Several uploads may come before one present, so the damage grows to enclose them all, in
    // window coordinates.
    m_damage = Union(m_damage, SDL_Rect{box.x + dx0, box.y + dy0, dx1 - dx0, dy1 - dy0});
}

void TSdlDisplay::Repaint() {
    m_repaint = true;
}

bool TSdlDisplay::Present() {
    if (!m_pending && !m_repaint) {
        return false;
    }
    m_pending = false;
    if (m_renderer) {
        // Cleared before EnterFullScreen, which may set it again for the next frame.
        m_repaint = false;
        SDL_Rect viewport;
        SDL_RenderGetViewport(m_renderer.get(), &viewport);
        int outW = 0;
        int outH = 0;
        SDL_GetRendererOutputSize(m_renderer.get(), &outW, &outH);
        // Bars only where the window is of another shape than the screen.
        if (viewport.w * viewport.h < outW * outH) {
            SDL_SetRenderDrawColor(m_renderer.get(), 0, 0, 0, 255);
            SDL_RenderClear(m_renderer.get());
        }
        // The whole texture is drawn even after a small upload, because the back buffer's contents
        // are not kept across a present.
        SDL_RenderCopy(m_renderer.get(), m_texture.get(), nullptr, nullptr);
        SDL_RenderPresent(m_renderer.get());
        EnterFullScreen();
        return true;
    }
    // The window may have changed size since the last upload. This can set m_repaint, so it must
    // come before the test below.
    if (!FollowWindowSurface()) {
        return false;
    }
    if (m_repaint) {
        m_repaint = false;
        const bool bars =
            m_letterbox.w != m_windowSurface->w || m_letterbox.h != m_windowSurface->h;
        if (bars) {
            SDL_FillRect(m_windowSurface, nullptr, SDL_MapRGB(m_windowSurface->format, 0, 0, 0));
        }
        // Drawn after the black fill, which wipes the picture area as well.
        DrawIntoWindow(SDL_Rect{0, 0, m_width, m_height});
        // Replaces the damage from DrawIntoWindow, which covers only the letterbox, so that the
        // bars are sent too.
        m_damage = SDL_Rect{0, 0, m_windowSurface->w, m_windowSurface->h};
    }
    // Can be empty although something was uploaded, when the changed pixels vanish in a shrunken
    // picture.
    if (m_damage.w > 0 && m_damage.h > 0) {
        SDL_UpdateWindowSurfaceRects(m_window.get(), &m_damage, 1);
    }
    m_damage = SDL_Rect{};
    EnterFullScreen();
    return true;
}

void TSdlDisplay::EnterFullScreen() {
    if (m_fullScreenLater) {
        m_fullScreenLater = false;
        // Failing leaves the window covering the desktop, which is nearly
        // the same.
        SDL_SetWindowFullscreen(m_window.get(), SDL_WINDOW_FULLSCREEN_DESKTOP);
        // The switch can change the window's size, so the picture is due again; Pending() now
        // reports true without a new upload.
        m_repaint = true;
    }
}

// Rounding down keeps the bars outside the screen. With a letterbox at x = 240, 1440 wide, window
// x = 239 gives -800 / 1440, which becomes -1 and not column 0.
SDL_Point TSdlDisplay::ToScreen(SDL_Point window) const {
    if (m_renderer || m_letterbox.w <= 0 || m_letterbox.h <= 0) {
        // The renderer scales pointer events to its logical size itself.
        return window;
    }
    return SDL_Point{
        FloorDiv(static_cast<long long>(window.x - m_letterbox.x) * m_width, m_letterbox.w),
        FloorDiv(static_cast<long long>(window.y - m_letterbox.y) * m_height, m_letterbox.h)};
}

SDL_Point TSdlDisplay::ToWindow(SDL_Point screen) const {
    if (m_renderer) {
        int wx = screen.x;
        int wy = screen.y;
        SDL_RenderLogicalToWindow(m_renderer.get(), static_cast<float>(screen.x),
                                  static_cast<float>(screen.y), &wx, &wy);
        return SDL_Point{wx, wy};
    }
    if (m_letterbox.w <= 0 || m_letterbox.h <= 0) {
        return screen;
    }
    // Gives the first window pixel that shows the screen pixel, so in an enlarged picture ToScreen
    // leads back to the same position: column 1 at width 1440 goes to offset 2239 / 800 = 2, and 2
    // * 800 / 1440 is 1 again.
    return SDL_Point{m_letterbox.x + ScaledStart(screen.x, m_letterbox.w, m_width),
                     m_letterbox.y + ScaledStart(screen.y, m_letterbox.h, m_height)};
}

SDL_Point TSdlDisplay::TouchToScreen(float x, float y) const {
    if (m_renderer) {
        // The renderer gives touches across its logical size itself.
        return SDL_Point{static_cast<int>(x * static_cast<float>(m_width)),
                         static_cast<int>(y * static_cast<float>(m_height))};
    }
    int w = m_surfaceW;
    int h = m_surfaceH;
    if (w <= 0 || h <= 0) {
        SDL_GetWindowSize(m_window.get(), &w, &h);
    }
    // The fraction spans the whole window, bars included: x = 0.5 of 1920 is pixel 960, and (960 -
    // 240) * 800 / 1440 is screen column 400.
    return ToScreen(SDL_Point{static_cast<int>(x * static_cast<float>(w)),
                              static_cast<int>(y * static_cast<float>(h))});
}

void TSdlDisplay::SetTitle(const char* title) {
    SDL_SetWindowTitle(m_window.get(), title);
}

void TSdlDisplay::SetIcon(SDL_Surface& icon) {
    SDL_SetWindowIcon(m_window.get(), &icon);
}

bool TSdlDisplay::SaveWindowPng(const std::string& path) {
    if (!m_renderer) {
        // The window surface holds exactly what the window shows.
        Present();
        // Present returning false does not matter here: with nothing new to show, the surface
        // still holds the last frame.
        return m_windowSurface != nullptr && IMG_SavePNG(m_windowSurface, path.c_str()) == 0;
    }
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
        // The smaller ratio lets both sides fit: for 1920 x 1080 it is min(2.4, 1.8) = 1.8, giving
        // 1440 x 1080 placed at x = 240.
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
    // Restored on the failing paths as well, since Present, ToWindow and the pointer events all
    // depend on the logical size.
    SDL_RenderSetLogicalSize(m_renderer.get(), logicalW, logicalH);
    return saved;
}

} // namespace pelzo
