/*
 * The current picture index decides the wizard's size at once, and his drawn shape at the next
 * Draw.
 */
#include "game/carriers/wizard/TMago.h"

#include "base/Shapes.h"
#include "core/TClock.h"
#include "game/carriers/CarrierTable.h"
#include "game/movers/TCarrierPictures.h"

namespace pelzo {

TMago::TMago(TCarrierPictures& pictures)
    : stepTime(Ticks()), m_pictures(pictures.Shapes(CarrierEntry(CarrierKind::Wizard).pictureType,
                                                    0, kPictureCount, kKeyTopLeft)) {
    SetShape(Picture(picture));
}

SDL_Surface* TMago::Picture(int i) const noexcept {
    // An index out of range gives null, which Width and Height turn into 0.
    return i >= 0 && static_cast<std::size_t>(i) < m_pictures.size()
               ? m_pictures[static_cast<std::size_t>(i)]
               : nullptr;
}

int TMago::Width() const noexcept {
    const SDL_Surface* s = Picture(picture);
    return s != nullptr ? s->w : 0;
}

int TMago::Height() const noexcept {
    const SDL_Surface* s = Picture(picture);
    return s != nullptr ? s->h : 0;
}

int TMago::CentreY() const {
    return Y() + Height() / 2;
}

void TMago::SetCentreY(int cy) {
    // Not the inverse of CentreY: at height 100, SetCentreY(300) puts the top at 200, and CentreY
    // then returns 250.
    MoveTo(X(), cy - Height());
}

void TMago::Draw() {
    SetShape(Picture(picture));
    TActor::Draw();
    stepTime = Ticks();
}

} // namespace pelzo
