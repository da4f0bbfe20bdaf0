/*
 * Moves by the current speed first, then adds one to dy, so the fall quickens.
 */
#include "game/carriers/wizard/TLittlePiece.h"

#include "core/TClock.h"

namespace pelzo {

namespace {

constexpr std::uint32_t kStepMs = 50;

} // namespace

void TLittlePiece::Fly() {
    if (!Elapsed(stepTime, kStepMs)) {
        return;
    }
    MoveBy(dx, dy);
    ++dy;
    stepTime = Ticks();
}

} // namespace pelzo
