/*
 * Keeps a 16-bit surface in memory and tracks which part of it has changed. Fills, pixels and
 * images are cut to m_clip; fills and images mark their area themselves, while a caller of
 * WritePixel has to do so. Marks merge into the single rectangle m_dirty, which Flush hands to the
 * sink and empties. Beside the instances stand two shared slots: the active screen, and the list
 * of live screens that ForgetFont walks.
 */
#include "graphics/TScreen.h"

#include "graphics/DisplaySink.h"

#include "graphics/SavePng.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

namespace pelzo {
namespace {

struct Rgb {
    std::uint8_t r, g, b;
};

constexpr std::array<Rgb, TScreen::kColourCount> kColourTable{{
    {0, 0, 0},       {63, 63, 63},    {127, 127, 127}, {191, 191, 191}, {255, 255, 0},
    {255, 215, 0},   {255, 160, 0},   {255, 100, 0},   {255, 0, 0},     {127, 0, 0},
    {165, 42, 42},   {180, 100, 0},   {220, 160, 0},   {255, 160, 122}, {255, 200, 160},
    {255, 255, 255}, {255, 191, 203}, {238, 130, 238}, {255, 105, 180}, {255, 0, 255},
    {160, 32, 240},  {4, 4, 255},     {0, 127, 255},   {105, 155, 175}, {0, 127, 127},
    {0, 100, 0},     {0, 168, 0},     {0, 220, 0},     {0, 255, 0},     {127, 255, 212},
    {0, 255, 255},   {180, 255, 255},
}};

// Colour value of each toolkit role. Role 18 (126) is a pixel value: the
// code of the hot-key marker character, kept in the same table. Hot letters
// are blue on the light grey face of an active view and white on the grey
// face of an inactive one: white on light grey could hardly be read.
constexpr std::array<int, TScreen::kRoleCount> kRoleTable{
    0, 22, 0, 3, 15, 2, 2, 3, 1, 4, 21, 15, 0, 7, 11, 15, 3, 2, 126, 0, 0, 0, 0, 0};

// The pointer is not owned. The screen's destructor clears it, so ActiveScreen gives null
// afterwards.
TScreen*& ActiveSlot() noexcept {
    static TScreen* active = nullptr;
    return active;
}

// Every live screen, so that a font being destroyed can take itself off
// whichever screen still points at it. Normally this holds one screen.
std::vector<TScreen*>& LiveScreens() {
    static std::vector<TScreen*> screens;
    return screens;
}

// Inclusive corners become origin and size: (2,3)-(5,3) is 4 wide and 1 high.
SDL_Rect ToSdl(const Rect& r) noexcept {
    return SDL_Rect{r.x1, r.y1, r.Width(), r.Height()};
}

} // namespace

std::unique_ptr<TScreen> TScreen::Create(int width, int height) {
    if (width <= 0 || height <= 0) {
        return nullptr;
    }
    SurfacePtr surface{
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 16, SDL_PIXELFORMAT_RGB565)};
    if (!surface) {
        return nullptr;
    }
    std::unique_ptr<TScreen> screen{new TScreen(std::move(surface), width, height)};
    // The screen is already in the live list here; returning destroys it, and its destructor takes
    // it off again.
    if (!screen->m_ttf.IsRunning()) {
        return nullptr;
    }
    return screen;
}

TScreen::TScreen(SurfacePtr surface, int width, int height)
    : m_surface(std::move(surface)), m_width(width),
      m_height(height), m_defaultClip{0, 0, width - 1, height - 1}, m_clip{m_defaultClip} {
    LiveScreens().push_back(this);
}

TScreen::~TScreen() {
    auto& live = LiveScreens();
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
    if (ActiveSlot() == this) {
        ActiveSlot() = nullptr;
    }
}

// Table entries are converted to pixels, while 0 and values from kColourCount up are returned
// unchanged as finished pixel values. Colour 8, (255,0,0), becomes 0xF800. A pixel value that
// falls within the table's range is therefore read as a colour number.
std::uint32_t TScreen::MapColour(std::uint32_t c) const noexcept {
    if (c == 0 || c >= kColourCount) {
        return c;
    }
    const Rgb& rgb = kColourTable[c];
    return RgbToPixel(rgb.r, rgb.g, rgb.b);
}

// An unknown role falls back to 0, which is black. Role 1 gives colour value 22, which UiColour
// then maps to the pixel for (0,127,255).
int TScreen::RoleColourValue(int role) noexcept {
    if (role < 0 || role >= kRoleCount) {
        return 0;
    }
    return kRoleTable[static_cast<std::size_t>(role)];
}

std::uint32_t TScreen::UiColour(int role) const noexcept {
    return MapColour(static_cast<std::uint32_t>(RoleColourValue(role)));
}

SDL_Color TScreen::PixelToRgb(std::uint32_t pixel) const noexcept {
    SDL_Color colour{0, 0, 0, 255};
    SDL_GetRGB(pixel, m_surface->format, &colour.r, &colour.g, &colour.b);
    return colour;
}

// RGB565 keeps 5, 6 and 5 bits of the channels, so PixelToRgb may return a slightly different
// colour from the one given here.
std::uint32_t TScreen::RgbToPixel(std::uint8_t r, std::uint8_t g, std::uint8_t b) const noexcept {
    return SDL_MapRGB(m_surface->format, r, g, b);
}

// Has no effect: an RGB565 surface has no palette to change.
void TScreen::SetPalette(std::span<const SDL_Color> /*entries*/) noexcept {}

void TScreen::SetClip(int x1, int y1, int x2, int y2) noexcept {
    RestoreClip(Rect::Sorted(x1, y1, x2, y2));
}

// Takes the rectangle unsorted, so a saved empty clip stays empty; SetClip's sorting would turn
// (5,0)-(4,9) into a two-column area. m_clip and SDL's own clip must change together, because
// WritePixel tests the first and blits obey the second.
void TScreen::RestoreClip(const Rect& clip) noexcept {
    m_clip = clip.Intersected(m_defaultClip);
    if (m_clip.IsEmpty()) {
        // SDL reads a null clip pointer as the whole surface, so drawing nothing needs an explicit
        // zero-sized rectangle.
        const SDL_Rect nothing{0, 0, 0, 0};
        SDL_SetClipRect(m_surface.get(), &nothing);
    } else {
        const SDL_Rect area = ToSdl(m_clip);
        SDL_SetClipRect(m_surface.get(), &area);
    }
}

// Cuts by the clip in force at the time of the call, so a change has to be marked before the clip
// is moved elsewhere. The result is one bounding box: marks at (0,0)-(9,9) and (100,100)-(109,109)
// make (0,0)-(109,109).
void TScreen::MarkDirty(int x1, int y1, int x2, int y2) noexcept {
    const Rect visible = Rect::Sorted(x1, y1, x2, y2).Intersected(m_clip);
    if (!visible.IsEmpty()) {
        m_dirty = m_dirty.United(visible);
    }
}

void TScreen::Flush() {
    if (m_dirty.IsEmpty()) {
        return;
    }
    const SDL_Rect area = ToSdl(m_dirty);
    // Emptied before the upload, so anything marked during that call is kept for the next Flush.
    // Without a sink the marks are simply dropped.
    m_dirty = Rect{};
    if (m_sink != nullptr) {
        m_sink->Upload(*m_surface, area);
    }
}

// Uploads at once, limited by the surface and not by the clip. m_dirty is left alone, so a later
// Flush may send the same area again.
void TScreen::UpdateArea(int x1, int y1, int x2, int y2) {
    const Rect visible = Rect::Sorted(x1, y1, x2, y2).Intersected(m_defaultClip);
    if (!visible.IsEmpty() && m_sink != nullptr) {
        m_sink->Upload(*m_surface, ToSdl(visible));
    }
}

void TScreen::Clear(std::uint32_t c) noexcept {
    // FillArea still cuts to m_clip, so under a narrower clip just that part is cleared.
    FillArea(m_defaultClip, MapColour(c));
}

void TScreen::FillArea(const Rect& area, std::uint32_t pixel) noexcept {
    const Rect visible = Rect::Sorted(area.x1, area.y1, area.x2, area.y2).Intersected(m_clip);
    if (visible.IsEmpty()) {
        return;
    }
    const SDL_Rect fill = ToSdl(visible);
    SDL_FillRect(m_surface.get(), &fill, pixel);
    MarkDirty(visible);
}

// Neither locks nor marks, which keeps it cheap inside loops; PixelWriter and DitherBox do both
// around their writes. The result is false when the clip rejects the pixel.
bool TScreen::WritePixel(int x, int y, std::uint32_t pixel) noexcept {
    if (!m_clip.Contains(x, y)) {
        return false;
    }
    SDL_Surface& s = *m_surface;
    // Rows are pitch bytes apart, which can be more than the width times the pixel size.
    auto* row = static_cast<std::uint8_t*>(s.pixels) + static_cast<std::ptrdiff_t>(y) * s.pitch;
    const int bpp = s.format->BytesPerPixel;
    std::uint8_t* p = row + static_cast<std::ptrdiff_t>(x) * bpp;
    switch (bpp) {
    case 1:
        *p = static_cast<std::uint8_t>(pixel);
        break;
    case 2: {
        const auto v = static_cast<std::uint16_t>(pixel);
        std::memcpy(p, &v, sizeof v);
        break;
    }
    case 3:
        p[s.format->Rshift / 8] = static_cast<std::uint8_t>(pixel >> s.format->Rshift);
        p[s.format->Gshift / 8] = static_cast<std::uint8_t>(pixel >> s.format->Gshift);
        p[s.format->Bshift / 8] = static_cast<std::uint8_t>(pixel >> s.format->Bshift);
        break;
    default:
        std::memcpy(p, &pixel, sizeof pixel);
        break;
    }
    return true;
}

// Tests the whole surface, not the clip, so pixels outside the clip can be read. Outside the
// surface the result is 0, the same as for a black pixel.
std::uint32_t TScreen::ReadPixel(int x, int y) const noexcept {
    if (!m_defaultClip.Contains(x, y)) {
        return 0;
    }
    const SDL_Surface& s = *m_surface;
    const auto* p = static_cast<const std::uint8_t*>(s.pixels) +
                    static_cast<std::ptrdiff_t>(y) * s.pitch +
                    static_cast<std::ptrdiff_t>(x) * s.format->BytesPerPixel;
    std::uint16_t v = 0;
    std::memcpy(&v, p, sizeof v);
    return v;
}

// Calls may nest: SDL is asked to lock on the first one and to unlock when the count returns to
// zero, and then just for surfaces that need it.
void TScreen::Lock() noexcept {
    if (m_lockCount++ == 0 && SDL_MUSTLOCK(m_surface.get())) {
        SDL_LockSurface(m_surface.get());
    }
}

void TScreen::Unlock() noexcept {
    // A surplus Unlock is ignored, so the count cannot fall below zero and upset later pairs.
    if (m_lockCount == 0) {
        return;
    }
    if (--m_lockCount == 0 && SDL_MUSTLOCK(m_surface.get())) {
        SDL_UnlockSurface(m_surface.get());
    }
}

SurfacePtr TScreen::NewSurface(int width, int height) const {
    if (width <= 0 || height <= 0) {
        return nullptr;
    }
    // Using the screen's own pixel format lets copies between the two go without conversion.
    return SurfacePtr{
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 16, m_surface->format->format)};
}

// The target's size decides how much is copied. Where that reaches past the screen, the target
// keeps its old pixels.
void TScreen::SaveArea(int x, int y, SDL_Surface& target) const {
    SDL_Rect from{x, y, target.w, target.h};
    SDL_Rect to{0, 0, target.w, target.h};
    // The screen surface is opaque, so the copy is a plain pixel copy.
    SDL_BlitSurface(m_surface.get(), &from, &target, &to);
}

void TScreen::PutImage(int x, int y, SDL_Surface& image) noexcept {
    PutImagePart(0, 0, image.w, image.h, x, y, image);
}

void TScreen::PutImagePart(int sx, int sy, int w, int h, int x, int y,
                           SDL_Surface& image) noexcept {
    if (w <= 0 || h <= 0 || m_clip.IsEmpty()) {
        return;
    }
    SDL_Rect from{sx, sy, w, h};
    SDL_Rect to{x, y, w, h};
    if (SDL_BlitSurface(&image, &from, m_surface.get(), &to) != 0 || to.w <= 0 || to.h <= 0) {
        return;
    }
    // SDL reports the area it really wrote, already cut to the clip and to
    // the source's edges.
    MarkDirty(to.x, to.y, to.x + to.w - 1, to.y + to.h - 1);
}

// Halves are rounded down: a width of 15 at cx = 100 covers 93 to 107, a width of 16 covers 92 to
// 107.
void TScreen::PutImageCentred(int cx, int cy, SDL_Surface& image) noexcept {
    PutImage(cx - image.w / 2, cy - image.h / 2, image);
}

// Draws between two given surfaces, so no screen area is marked.
void TScreen::CopyImage(SDL_Surface& image, int x, int y, SDL_Surface& target) noexcept {
    SDL_Rect to{x, y, image.w, image.h};
    SDL_BlitSurface(&image, nullptr, &target, &to);
}

// Called from TFont's destructor; a screen left with a null font must be given another before it
// can use one.
void TScreen::ForgetFont(const TFont* font) noexcept {
    for (TScreen* screen : LiveScreens()) {
        if (screen->m_font == font) {
            screen->m_font = nullptr;
        }
    }
}

// Saves the surface as it stands, including changes not yet flushed.
bool TScreen::SavePng(const std::string& path) {
    return SaveSurfacePng(*m_surface, path);
}

TScreen* ActiveScreen() noexcept {
    return ActiveSlot();
}

void SetActiveScreen(TScreen* screen) noexcept {
    ActiveSlot() = screen;
}

} // namespace pelzo
