#pragma once

// How a child solves the little man's game without a mistake: the next
// command for his state, or none once every picture is on its place.

#include "core/Commands.h"
#include "game/carriers/littleman/TLittleManMover.h"

#include <optional>

namespace pelzo::test {

// The place to walk to: the first hook with a picture when his hands are
// empty, else the place picture of the one he carries.
inline std::optional<int> LittleManGoal(const TLittleManMover& m) {
    if (!m.carrying) {
        for (int h = 0; h < m.objectCount; ++h) {
            if (m.hooks[static_cast<std::size_t>(h)] >= 0) {
                return h;
            }
        }
        return std::nullopt;
    }
    const TObjToMove* carried = m.Object(m.carried);
    for (int p = 0; carried != nullptr && p < m.objectCount; ++p) {
        const TObjToMove* place = m.PlacePicture(p);
        if (place != nullptr && place->rightPlace == carried->rightPlace) {
            return p;
        }
    }
    return std::nullopt;
}

inline std::optional<int> LittleManNextMove(const TLittleManMover& m) {
    const std::optional<int> goal = LittleManGoal(m);
    if (!goal) {
        return std::nullopt;
    }
    if (*goal != m.place) {
        return *goal > m.place ? cmNext : cmPrevious;
    }
    return m.carrying ? cmReach : cmWithdraw;
}

} // namespace pelzo::test
