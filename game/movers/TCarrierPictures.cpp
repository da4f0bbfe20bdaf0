/*
 * Caches pictures in sets, each found again by the exact request that loaded it. Shapes and
 * Scenery look for a known set first and otherwise load, record and keep a new one. Callers get
 * plain pointers that stay owned by the set, so they are valid only as long as this object lives.
 */
#include "game/movers/TCarrierPictures.h"

#include "base/Shapes.h"
#include "graphics/TScreen.h"

namespace pelzo {

struct TCarrierPictures::TSet {
    int type = 0;
    int first = 0;
    int count = 0;
    std::uint32_t key = 0;
    // Keeps a converted scenery apart from a one-entry shape set with the same type, entry and key
    // 0.
    bool scenery = false;
    std::vector<SurfacePtr> owned;
    std::vector<SDL_Surface*> view;

    // Must run after `owned` is filled, since it copies the raw pointers; missing pictures stay in
    // as null, so indexes match.
    void Borrow() {
        view.clear();
        for (const SurfacePtr& picture : owned) {
            view.push_back(picture.get());
        }
    }
};

namespace {

// Without an active screen, or if the conversion fails, the picture is kept in its own format
// rather than lost.
SurfacePtr InScreenFormat(SurfacePtr picture) {
    const TScreen* screen = ActiveScreen();
    if (picture && screen != nullptr &&
        picture->format->format != screen->Surface().format->format) {
        if (SurfacePtr converted{SDL_ConvertSurface(picture.get(), screen->Surface().format, 0)}) {
            return converted;
        }
    }
    return picture;
}

} // namespace

// Defined here because destroying the sets needs the complete TSet.
TCarrierPictures::TCarrierPictures() = default;
TCarrierPictures::~TCarrierPictures() = default;

// Overlapping ranges do not match: entries 0..2 and 0..1 are two sets.
TCarrierPictures::TSet* TCarrierPictures::Find(int type, int first, int count, std::uint32_t key,
                                               bool scenery) const {
    for (const std::unique_ptr<TSet>& set : m_sets) {
        if (set->type == type && set->first == first && set->count == count && set->key == key &&
            set->scenery == scenery) {
            return set.get();
        }
    }
    return nullptr;
}

std::span<SDL_Surface* const> TCarrierPictures::Shapes(int type, int first, int count,
                                                       std::uint32_t key) {
    if (count <= 0) {
        return {};
    }
    if (const TSet* known = Find(type, first, count, key, false)) {
        return known->view;
    }
    auto set = std::make_unique<TSet>(TSet{type, first, count, key, false, {}, {}});
    set->owned.resize(static_cast<std::size_t>(count));
    (void)LoadShapes(set->owned, type, first, key);
    set->Borrow();
    ++m_unpacked;
    // Growing m_sets moves only the owning pointers, so spans handed out earlier stay valid.
    m_sets.push_back(std::move(set));
    return m_sets.back()->view;
}

SDL_Surface* TCarrierPictures::Scenery(int type, int entry) {
    if (const TSet* known = Find(type, entry, 1, 0, true)) {
        return known->view.front();
    }
    auto set = std::make_unique<TSet>(TSet{type, entry, 1, 0, true, {}, {}});
    // A missing entry is stored as null too, so it is not looked up in the archive again and
    // front() has an element.
    set->owned.push_back(InScreenFormat(LoadBmpEntry(type, entry)));
    set->Borrow();
    ++m_unpacked;
    m_sets.push_back(std::move(set));
    return m_sets.back()->view.front();
}

} // namespace pelzo
