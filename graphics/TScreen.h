#pragma once

// The one drawing surface of the program: an 800 x 600 RGB565 software
// surface with the current colour, font, text alignment, clipping rectangle
// and the dirty rectangle that collects everything drawn since the last
// flush. Nothing reaches the display until Flush() hands the dirty rectangle
// to the attached DisplaySink; without a sink the screen still draws, which
// is how tests and headless runs use it.
//
// All coordinates are logical pixels of the drawing area (0,0 = top left);
// rectangles are two inclusive corners in either order.

#include "base/SdlHandles.h"
#include "graphics/Rect.h"
#include "graphics/TtfSession.h"

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace pelzo {

class DisplaySink;
class TFont;

// Where a text stands relative to its reference point (x, y).
enum class HAlign : std::uint8_t {
    Left = 0,   // the text starts at x
    Centre = 1, // starts at x - (width - 1) / 2
    Right = 2,  // starts at x + 2 - width
};

enum class VAlign : std::uint8_t {
    Bottom = 0, // the bottom row is y
    Centre = 1, // the top row is y + 1 - (height - 1) / 2
    Top = 2,    // the top row is y
};

class TScreen final {
public:
    static constexpr int kDefaultWidth = 800;
    static constexpr int kDefaultHeight = 600;
    static constexpr int kColourCount = 32;
    static constexpr int kRoleCount = 24;

    // Null when the surface cannot be made; the caller reports it (start-up
    // treats it as fatal).
    [[nodiscard]] static std::unique_ptr<TScreen> Create(int width = kDefaultWidth,
                                                         int height = kDefaultHeight);
    ~TScreen();
    TScreen(const TScreen&) = delete;
    TScreen& operator=(const TScreen&) = delete;

    [[nodiscard]] int Width() const noexcept { return m_width; }
    [[nodiscard]] int Height() const noexcept { return m_height; }
    [[nodiscard]] SDL_Surface& Surface() noexcept { return *m_surface; }
    [[nodiscard]] const SDL_Surface& Surface() const noexcept { return *m_surface; }

    // Colour values 1..31 are colour numbers of the fixed table; 0 and values
    // above 31 are pixel values already.
    [[nodiscard]] std::uint32_t MapColour(std::uint32_t c) const noexcept;
    // The pixel value of a toolkit colour role (0..23); 0 for any other role.
    [[nodiscard]] std::uint32_t UiColour(int role) const noexcept;
    [[nodiscard]] static int RoleColourValue(int role) noexcept;
    [[nodiscard]] SDL_Color PixelToRgb(std::uint32_t pixel) const noexcept;
    [[nodiscard]] std::uint32_t RgbToPixel(std::uint8_t r, std::uint8_t g,
                                           std::uint8_t b) const noexcept;

    // The current colour is always kept as a pixel value.
    void SetColour(std::uint32_t c) noexcept { m_colour = MapColour(c); }
    void SetColourPixel(std::uint32_t pixel) noexcept { m_colour = pixel; }
    [[nodiscard]] std::uint32_t Colour() const noexcept { return m_colour; }

    // The 16-bit screen has no palette; the entries are accepted and change
    // nothing, so callers written for a palettised display keep working.
    void SetPalette(std::span<const SDL_Color> entries) noexcept;

    // The clip never reaches outside the drawing area.
    void SetClip(int x1, int y1, int x2, int y2) noexcept;
    void SetClip(const Rect& clip) noexcept { SetClip(clip.x1, clip.y1, clip.x2, clip.y2); }
    void ResetClip() noexcept { RestoreClip(m_defaultClip); }
    // Puts back a clip read from Clip() as it was, an empty one included.
    void RestoreClip(const Rect& clip) noexcept;
    [[nodiscard]] const Rect& Clip() const noexcept { return m_clip; }
    [[nodiscard]] const Rect& DefaultClip() const noexcept { return m_defaultClip; }

    // Adds the rectangle, cut to the clip, to the area the next flush shows.
    void MarkDirty(int x1, int y1, int x2, int y2) noexcept;
    void MarkDirty(const Rect& area) noexcept { MarkDirty(area.x1, area.y1, area.x2, area.y2); }
    [[nodiscard]] const Rect& Dirty() const noexcept { return m_dirty; }
    [[nodiscard]] bool IsDirty() const noexcept { return !m_dirty.IsEmpty(); }

    // The display receives flushed rectangles; null detaches it. The sink is
    // borrowed and must outlive the screen or be detached first.
    void SetSink(DisplaySink* sink) noexcept { m_sink = sink; }
    [[nodiscard]] DisplaySink* Sink() const noexcept { return m_sink; }
    void Flush();
    // Shows the area at once and leaves the dirty rectangle alone.
    void UpdateArea(int x1, int y1, int x2, int y2);

    void Clear(std::uint32_t c) noexcept;
    // Fills the area (corners in either order) cut to the clip with a pixel
    // value and marks it dirty.
    void FillArea(const Rect& area, std::uint32_t pixel) noexcept;
    // Writes one pixel when it lies inside the clip; marks nothing, so that
    // primitives drawing many pixels mark their bounding box once.
    bool WritePixel(int x, int y, std::uint32_t pixel) noexcept;
    [[nodiscard]] std::uint32_t ReadPixel(int x, int y) const noexcept;

    // Nested pixel-access lock; only the outermost pair touches the surface.
    void Lock() noexcept;
    void Unlock() noexcept;
    [[nodiscard]] int LockCount() const noexcept { return m_lockCount; }

    // A software surface of the screen's pixel format.
    [[nodiscard]] SurfacePtr NewSurface(int width, int height) const;
    // Copies the screen area at (x, y) of the target's size into the target.
    void SaveArea(int x, int y, SDL_Surface& target) const;
    // Copies to the screen honour the image's colour key and the clip and mark
    // the visible part dirty.
    void PutImage(int x, int y, SDL_Surface& image) noexcept;
    void PutImagePart(int sx, int sy, int w, int h, int x, int y, SDL_Surface& image) noexcept;
    void PutImageCentred(int cx, int cy, SDL_Surface& image) noexcept;
    static void CopyImage(SDL_Surface& image, int x, int y, SDL_Surface& target) noexcept;

    // Text settings read by the text functions. The font is borrowed; a font
    // being destroyed takes itself off every screen.
    void SetFont(TFont* font) noexcept { m_font = font; }
    [[nodiscard]] TFont* Font() const noexcept { return m_font; }
    void SetAlignment(HAlign h, VAlign v) noexcept {
        m_hAlign = h;
        m_vAlign = v;
    }
    void SetHAlign(HAlign h) noexcept { m_hAlign = h; }
    void SetVAlign(VAlign v) noexcept { m_vAlign = v; }
    [[nodiscard]] HAlign HAlignment() const noexcept { return m_hAlign; }
    [[nodiscard]] VAlign VAlignment() const noexcept { return m_vAlign; }

    // Called by a font's destructor.
    static void ForgetFont(const TFont* font) noexcept;

    // Writes the drawing surface as a PNG file (for tests and screenshots).
    [[nodiscard]] bool SavePng(const std::string& path);

private:
    TScreen(SurfacePtr surface, int width, int height);

    TtfSession m_ttf;
    SurfacePtr m_surface;
    int m_width = 0;
    int m_height = 0;
    std::uint32_t m_colour = 0;
    TFont* m_font = nullptr;
    HAlign m_hAlign = HAlign::Left;
    VAlign m_vAlign = VAlign::Bottom;
    // Empty (x1 > x2) when nothing was drawn since the last flush.
    Rect m_dirty;
    Rect m_defaultClip;
    // Always inside m_defaultClip, possibly empty.
    Rect m_clip;
    int m_lockCount = 0;
    DisplaySink* m_sink = nullptr;
};

// The process-wide screen the application installs at start-up. Code that
// has no screen handed to it (actors, the pointer) draws on this one and
// does nothing while none is installed.
[[nodiscard]] TScreen* ActiveScreen() noexcept;
void SetActiveScreen(TScreen* screen) noexcept;

// Installs a screen for the lifetime of the scope and puts the previous one
// back afterwards (tests, nested set-ups).
class ActiveScreenScope final {
public:
    explicit ActiveScreenScope(TScreen& screen) noexcept : m_previous(ActiveScreen()) {
        SetActiveScreen(&screen);
    }
    ~ActiveScreenScope() { SetActiveScreen(m_previous); }
    ActiveScreenScope(const ActiveScreenScope&) = delete;
    ActiveScreenScope& operator=(const ActiveScreenScope&) = delete;

private:
    TScreen* m_previous;
};

} // namespace pelzo
