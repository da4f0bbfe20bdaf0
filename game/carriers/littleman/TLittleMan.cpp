/*
 * Holds the number of the picture he shows and hands its surface to the actor that draws it. Sizes
 * can be asked for any number, so the mover can work out a position before it changes the picture.
 */
#include "game/carriers/littleman/TLittleMan.h"

#include "base/Shapes.h"
#include "core/TClock.h"
#include "game/carriers/CarrierTable.h"
#include "game/carriers/littleman/LittleManRules.h"
#include "game/movers/TCarrierPictures.h"

namespace pelzo {

TLittleMan::TLittleMan(TCarrierPictures& pictures)
    : stepTime(Ticks()),
      m_pictures(pictures.Shapes(CarrierEntry(CarrierKind::LittleMan).pictureType, 0, kPictureCount,
                                 kKeyBottomLeft)) {
    SetShape(Picture(kStanding));
}

// Null for a number outside the loaded pictures; the size queries then give 0.
SDL_Surface* TLittleMan::Picture(int i) const noexcept {
    return i >= 0 && static_cast<std::size_t>(i) < m_pictures.size()
               ? m_pictures[static_cast<std::size_t>(i)]
               : nullptr;
}

int TLittleMan::PictureWidth(int i) const noexcept {
    const SDL_Surface* p = Picture(i);
    return p != nullptr ? p->w : 0;
}

int TLittleMan::PictureHeight(int i) const noexcept {
    const SDL_Surface* p = Picture(i);
    return p != nullptr ? p->h : 0;
}

// Leaves his position alone, so a picture of another height needs StandOnFloor or a move
// afterwards.
void TLittleMan::SetPicture(int i) noexcept {
    m_picture = i;
    SetShape(Picture(i));
}

void TLittleMan::StandOnFloor() {
    MoveTo(X(), kLittleManFloorRow - PictureHeight(m_picture));
}

} // namespace pelzo
