/*
 * Makes, resizes and frames the picture of an exercise object. Both constructors end in Adopt,
 * which puts the placeholder in place of a null picture, and Rescale falls back on the same
 * placeholder. The object owns its surfaces, while the base actor is given a plain pointer through
 * SetShape, so each method that may replace m_picture ends with SetShape.
 */
#include "game/movers/TObjToMove.h"

#include "base/FileAccess.h"
#include "base/Shapes.h"
#include "base/TextHelpers.h"
#include "graphics/Primitives.h"
#include "graphics/TFont.h"
#include "graphics/TScreen.h"

#include <SDL_ttf.h>

#include <algorithm>

namespace pelzo {

namespace {

constexpr int kPlaceholderSide = 100;
constexpr int kPlaceholderColour = 15;
constexpr int kPlaceholderPoints = 100;

// `picture` in the middle of a w x h copy filled with its own top-left
// corner colour, so a picture on a coloured ground is padded with that
// ground instead of a stripe of another colour; unchanged when it is
// already that large.
void PadPicture(SurfacePtr& picture, int w, int h) {
    if (!picture || (picture->w >= w && picture->h >= h)) {
        return;
    }
    // Each side is raised on its own, so nothing is cut: an 80 x 120 picture padded to 100 x 100
    // becomes 100 x 120, with the picture 10 pixels from the left and 0 from the top.
    w = std::max(w, picture->w);
    h = std::max(h, picture->h);
    SurfacePtr padded(SDL_CreateRGBSurfaceWithFormat(0, w, h, picture->format->BitsPerPixel,
                                                     picture->format->format));
    if (!padded) {
        return;
    }
    // The palette must be in place before the fill and the blit: in a paletted picture the corner
    // pixel is an index, and the blit matches colours between the two palettes.
    if (picture->format->palette != nullptr) {
        SDL_SetSurfacePalette(padded.get(), picture->format->palette);
    }
    SDL_FillRect(padded.get(), nullptr, PixelAt(picture.get(), 0, 0));
    SDL_Rect at{(w - picture->w) / 2, (h - picture->h) / 2, 0, 0};
    SDL_BlitSurface(picture.get(), nullptr, padded.get(), &at);
    picture = std::move(padded);
}

std::string WithBackslashes(std::string_view path) {
    std::string s(path);
    std::replace(s.begin(), s.end(), '/', '\\');
    return s;
}

SurfacePtr LoadPicture(std::string_view path, int boxW, int boxH, std::uint32_t key) {
    if (path.empty()) {
        return nullptr;
    }
    // A zero on either side means there is no box, and the picture is loaded without fitting.
    if (boxW != 0 && boxH != 0) {
        return LoadImageFitted(path, boxW, boxH, key);
    }
    return LoadImageFile(path, key);
}

} // namespace

SurfacePtr TObjToMove::MakePlaceholder() {
    TScreen* screen = ActiveScreen();
    SurfacePtr picture;
    if (screen != nullptr) {
        picture = screen->NewSurface(kPlaceholderSide, kPlaceholderSide);
    } else {
        picture.reset(SDL_CreateRGBSurfaceWithFormat(0, kPlaceholderSide, kPlaceholderSide, 16,
                                                     SDL_PIXELFORMAT_RGB565));
    }
    if (!picture) {
        return nullptr;
    }
    const std::uint32_t fill = screen != nullptr ? screen->MapColour(kPlaceholderColour)
                                                 : SDL_MapRGB(picture->format, 255, 255, 255);
    SDL_FillRect(picture.get(), nullptr, fill);
    // From here on a failure returns the plain filled square, so a missing font costs only the
    // question mark. Null comes back only when the surface itself could not be created.
    const std::optional<fs::path> fontPath = FindForRead(PlaceholderFontPath());
    if (!fontPath) {
        return picture;
    }
    const std::unique_ptr<TFont> font = TFont::OpenTrueType(fontPath->string(), kPlaceholderPoints);
    if (!font || font->TrueType() == nullptr) {
        return picture;
    }
    const SurfacePtr mark(TTF_RenderText_Blended(font->TrueType(), "?", SDL_Color{0, 0, 0, 255}));
    if (mark) {
        SDL_Rect at{(kPlaceholderSide - mark->w) / 2, (kPlaceholderSide - mark->h) / 2, 0, 0};
        SDL_BlitSurface(mark.get(), nullptr, picture.get(), &at);
    }
    return picture;
}

TObjToMove::TObjToMove(TMover* owner, int start, int right, std::string_view picturePath,
                       std::string_view secondPath, int boxW, int boxH, std::uint32_t key)
    : startPlace(start), secondPicturePath(WithBackslashes(secondPath)), attemptPlace(start),
      rightPlace(right), transparency(key), m_owner(owner) {
    SurfacePtr picture = LoadPicture(WithBackslashes(picturePath), boxW, boxH, key);
    // The second picture needs the size of the first, so this runs before Adopt takes the first
    // away, and is skipped when the first did not load.
    if (picture && !secondPicturePath.empty()) {
        m_secondPicture = LoadImageFitted(secondPicturePath, picture->w, picture->h, key);
    }
    Adopt(std::move(picture));
}

TObjToMove::TObjToMove(TMover* owner, int start, int right, SurfacePtr picture, std::uint32_t key)
    : startPlace(start), attemptPlace(start), rightPlace(right), transparency(key), m_owner(owner) {
    Adopt(std::move(picture));
}

void TObjToMove::Adopt(SurfacePtr picture) {
    m_picture = picture ? std::move(picture) : MakePlaceholder();
    SetShape(m_picture.get());
}

void TObjToMove::Rescale(int boxW, int boxH) {
    FitImage(m_picture, boxW, boxH, transparency);
    if (!m_picture) {
        m_picture = MakePlaceholder();
    }
    SetShape(m_picture.get());
}

void TObjToMove::PadTo(int w, int h) {
    PadPicture(m_picture, w, h);
    PadPicture(m_secondPicture, w, h);
    // Padding may have replaced the surface and released the old one, so the actor must get the
    // new pointer.
    SetShape(m_picture.get());
}

int TObjToMove::Width() const noexcept {
    return m_picture ? m_picture->w : 0;
}
int TObjToMove::Height() const noexcept {
    return m_picture ? m_picture->h : 0;
}
bool TObjToMove::Opaque() const noexcept {
    return transparency == kKeyOpaque;
}

void TObjToMove::DrawFramed() {
    Draw();
    TScreen* screen = ActiveScreen();
    if (screen == nullptr || !Opaque() || !m_picture) {
        return;
    }
    screen->SetColour(0);
    // For an object at X 50 that is 100 wide, the picture covers columns 50 to 149 and the corners
    // passed are 49 and 150, just outside it.
    DrawRect(*screen, X() - 1, Y() - 1, X() + Width(), Y() + Height());
}

} // namespace pelzo
