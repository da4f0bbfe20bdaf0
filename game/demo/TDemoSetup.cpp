/*
 * Default answers for a film's set-up: the object count is clamped to what the film can hold, and
 * the object's height is subtracted from each row because rows mark bottom edges.
 */
#include "game/demo/TDemoSetup.h"

#include "game/demo/TDemoFilm.h"

#include <algorithm>

namespace pelzo {

namespace {

constexpr int kMinObjects = 2;

} // namespace

int TDemoSetup::ObjectCount(int exerciseObjects) const {
    return std::clamp(exerciseObjects, kMinObjects, TDemoFilm::kMaxObjects);
}

TDemoPath TDemoSetup::Path(const TDemoPlacing& p) const {
    return {p.fromSlot, p.rowA - p.size.h, p.toSlot, p.rowB - p.size.h};
}

} // namespace pelzo
