#include "game/actors/TActorList.h"

namespace pelzo {
namespace {

template <typename F> void ForEachActor(TList& list, F&& fn) {
    list.ForEach([&fn](TList&, TElement& element, int) {
        // The base class accepts any element; one that is no actor has
        // nothing to draw and is passed over.
        if (auto* actor = dynamic_cast<TActor*>(&element)) {
            fn(*actor);
        }
    });
}

} // namespace

void TActorList::ShowAll() {
    ForEachActor(*this, [](TActor& actor) { actor.SaveBackground(); });
    ForEachActor(*this, [](TActor& actor) { actor.Draw(); });
}

void TActorList::RestoreAll() {
    ForEachActor(*this, [](TActor& actor) { actor.RestoreBackground(); });
}

} // namespace pelzo
