/*
 * Each due step moves the star, then bends dx toward the target column and quickens the rise by
 * one.
 */
#include "game/carriers/wizard/TLittleStar.h"

#include "core/TClock.h"

namespace pelzo {

namespace {

constexpr std::uint32_t kStepMs = 10;
constexpr int kSwerve = 2;

} // namespace

bool TLittleStar::Fly() {
    if (!Elapsed(stepTime, kStepMs)) {
        return false;
    }
    MoveBy(dx, dy);
    dx += X() <= targetX ? kSwerve : -kSwerve;
    --dy;
    stepTime = Ticks();
    return Y() <= targetY;
}

} // namespace pelzo
