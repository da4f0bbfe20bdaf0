/*
 * Looks up the carrier's picture type in the table and keeps a view of its first count pictures.
 * The view owns nothing, so the store must keep them alive while the actor is used.
 */
#include "game/carriers/TCarrierActor.h"

#include "base/Shapes.h"
#include "core/TClock.h"
#include "game/carriers/CarrierTable.h"
#include "game/movers/TCarrierPictures.h"

namespace pelzo {

TCarrierActor::TCarrierActor(CarrierKind kind, TCarrierPictures& pictures, int count)
    : stepTime(Ticks()),
      m_pictures(pictures.Shapes(CarrierEntry(kind).pictureType, 0, count, kKeyTopLeft)) {}

SDL_Surface* TCarrierActor::Picture(int i) const noexcept {
    return i >= 0 && static_cast<std::size_t>(i) < m_pictures.size()
               ? m_pictures[static_cast<std::size_t>(i)]
               : nullptr;
}

} // namespace pelzo
