#include "menus/TCarrierPicture.h"

#include "base/Shapes.h"
#include "core/TEvent.h"
#include "graphics/Primitives.h"
#include "graphics/TScreen.h"
#include "gui/TImageButton.h"

#include <array>

namespace pelzo {

namespace {

struct PictureEntry {
    int group, index;
};

// A picture of each carrier kind 0..5 that a child knows at once: the
// helicopter flying right, the saucer, the elevator's vehicle, the magnet's
// trolley, the little man standing and the wizard standing.
// The little card behind each picture: sky over a strip of grass, with the
// dark rounded outline of the program's pictures.
constexpr SDL_Color kSky{0x8f, 0xd3, 0xf4, 255};
constexpr SDL_Color kGrass{0x7c, 0xc9, 0x6b, 255};
constexpr SDL_Color kOutline{0x2b, 0x2b, 0x3a, 255};
constexpr int kCardRadius = 10;
constexpr int kPicturePadding = 6;

constexpr std::array<PictureEntry, 6> kCarrierPictures{{
    {10, 8},
    {13, 0},
    {14, 1},
    {15, 1},
    {12, 0},
    {50, 0},
}};

SurfacePtr LoadCarrierPicture(int kind, int width, int height) {
    if (kind < 0 || kind >= static_cast<int>(kCarrierPictures.size())) {
        return nullptr;
    }
    const PictureEntry entry = kCarrierPictures[static_cast<std::size_t>(kind)];
    SurfacePtr picture = LoadShape(entry.group, entry.index, kKeyOpaque);
    if (picture) {
        FitImage(picture, width, height, kKeyTopLeft);
    }
    return picture;
}

} // namespace

TCarrierPicture::TCarrierPicture(int x1, int y1, int x2, int y2, int carrierKind,
                                 std::uint8_t* ticked, TView* boxes)
    : TView(x1, y1, x2, y2, 0),
      m_picture(LoadCarrierPicture(carrierKind, x2 - x1 + 1 - 2 * kPicturePadding,
                                   y2 - y1 + 1 - 2 * kPicturePadding)),
      m_ticked(ticked), m_boxes(boxes), m_shownTicked(ticked != nullptr ? *ticked : 0) {
    state &= ~(sfSelectable | sfFramed);
    kind = vkImage;
}

void TCarrierPicture::Draw() {
    TScreen* screen = GuiScreen();
    if (screen == nullptr) {
        return;
    }
    FillBox(*screen, left, top, right, bottom, BackgroundColor());
    m_shownTicked = m_ticked != nullptr ? *m_ticked : 0;
    if (!m_picture) {
        return;
    }
    const auto pixel = [screen](SDL_Color c) { return screen->RgbToPixel(c.r, c.g, c.b); };
    screen->SetColourPixel(pixel(kSky));
    FillRoundRect(*screen, left, top, right, bottom, kCardRadius);
    screen->SetColourPixel(pixel(kGrass));
    FillRoundRect(*screen, left, bottom - (bottom - top) / 4, right, bottom, kCardRadius);
    screen->SetColourPixel(pixel(kOutline));
    DrawRoundRect(*screen, left, top, right, bottom, kCardRadius);
    DrawPictureInView(*this, m_picture.get(), 0);
    if (m_shownTicked == 0 || !ActiveEnabled()) {
        // An unticked carrier stays out of the game: its card is greyed.
        DitherBox(*screen, left, top, right, bottom, BackgroundColor());
    }
}

void TCarrierPicture::HandleEvent(TEvent& event) {
    TView::HandleEvent(event);
    if (m_ticked == nullptr || !ActiveEnabled() || !event.Has(mbLeftPressed) ||
        !Contains(event.x, event.y)) {
        return;
    }
    *m_ticked = *m_ticked != 0 ? 0 : 1;
    if (m_boxes != nullptr) {
        m_boxes->Redraw();
    }
    Redraw();
}

void TCarrierPicture::Idle() {
    if (m_ticked != nullptr && *m_ticked != m_shownTicked) {
        Redraw();
    }
}

} // namespace pelzo
