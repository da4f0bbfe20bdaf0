#include "game/pointer/PointerTargets.h"

#include "core/Commands.h"
#include "game/carriers/littleman/LittleManRules.h"
#include "game/carriers/littleman/TLittleManMover.h"
#include "game/movers/TMover.h"

#include <vector>

namespace pelzo {

namespace {

// The centre of every place's object along the row, or down the column.
std::vector<int> ObjectCentres(const TMover& mover, MoverLayout along) {
    std::vector<int> centres;
    for (int p = 0; p < mover.objectCount && p < kMaxObjects; ++p) {
        const TObjToMove* o = mover.Object(p);
        if (o == nullptr) {
            centres.push_back(kNoCentre);
        } else if (along == MoverLayout::Column) {
            centres.push_back(o->Y() + o->Height() / 2);
        } else {
            centres.push_back(o->X() + o->Width() / 2);
        }
    }
    return centres;
}

std::optional<TPointerGoal> PlacesGoal(const TMover& mover, TPoint at) {
    const MoverLayout along = mover.LayoutKind();
    const int place =
        NearestPlace(ObjectCentres(mover, along), along == MoverLayout::Column ? at.y : at.x);
    if (place < 0) {
        return std::nullopt;
    }
    return TPointerGoal{place, cmReach};
}

std::optional<TPointerGoal> SpellGoal(const TMover& mover, TPoint at) {
    const int place = NearestPlace(ObjectCentres(mover, MoverLayout::Row), at.x);
    const TObjToMove* o = mover.Object(place);
    // The pictures hang at the top; the wizard walks below them, and a
    // click on him or on the ground casts nothing.
    if (o == nullptr || at.y > o->Y() + o->Height() + kSpellReach) {
        return std::nullopt;
    }
    return TPointerGoal{place, cmWithdraw};
}

std::optional<TPointerGoal> HooksAndPlacesGoal(const TMover& mover, TPoint at) {
    const auto* man = dynamic_cast<const TLittleManMover*>(&mover);
    if (man == nullptr) {
        return std::nullopt;
    }
    // His places are columns: the hooks and the place pictures below them
    // share one column each.
    const TSize picture = man->PictureSize();
    std::vector<int> centres;
    for (int p = 0; p < man->objectCount && p < kMaxObjects; ++p) {
        centres.push_back(man->columns[static_cast<std::size_t>(p)] + picture.w / 2);
    }
    const int place = NearestPlace(centres, at.x);
    if (place < 0) {
        return std::nullopt;
    }
    // Above the middle between the hooks' row and the places' row: a hook.
    const int hooksBottom = kLittleManHookRow + picture.h;
    const int placesTop = man->bottomRow[static_cast<std::size_t>(place)];
    const bool hook = at.y < (hooksBottom + placesTop) / 2;
    return TPointerGoal{place, hook ? cmWithdraw : cmReach};
}

} // namespace

std::optional<TPointerGoal> PointerGoalAt(const TMover& mover, PointerStyle style, TPoint at,
                                          TSize scene) {
    if (at.x < 0 || at.y < 0 || at.x >= scene.w || at.y >= scene.h) {
        return std::nullopt; // a bar beside the scene in a window of another shape
    }
    if (HasDoneButton(style) && OnDoneButton(at, scene)) {
        return TPointerGoal{TPointerGoal::kNoWalk, cmArrangementDone};
    }
    switch (style) {
    case PointerStyle::Places:
        return PlacesGoal(mover, at);
    case PointerStyle::Spells:
        return SpellGoal(mover, at);
    case PointerStyle::HooksAndPlaces:
        return HooksAndPlacesGoal(mover, at);
    }
    return std::nullopt;
}

} // namespace pelzo
