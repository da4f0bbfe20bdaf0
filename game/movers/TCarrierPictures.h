#pragma once

// The archive pictures the movers of one game use: each carrier's pictures,
// sceneries and the scan markers are unpacked from the archive the first
// time a mover asks and kept for the whole game, so an exercise borrows them
// instead of unpacking them again. The sequence context owns one and passes
// it to every mover it builds; the pictures outlive every mover.

#include "base/SdlHandles.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace pelzo {

class TCarrierPictures {
public:
    TCarrierPictures();
    ~TCarrierPictures();
    TCarrierPictures(const TCarrierPictures&) = delete;
    TCarrierPictures& operator=(const TCarrierPictures&) = delete;

    // Entries first .. first+count-1 of an archive type with a transparency
    // key (0 for none); a missing entry is null.
    [[nodiscard]] std::span<SDL_Surface* const> Shapes(int type, int first, int count,
                                                       std::uint32_t key);
    // One entry without key, in the screen's pixel format so the full-screen
    // copy of every step needs no conversion; null when missing.
    [[nodiscard]] SDL_Surface* Scenery(int type, int entry);

    // How many sets of pictures were unpacked from the archive so far.
    [[nodiscard]] int Unpacked() const noexcept { return m_unpacked; }

private:
    struct TSet;
    [[nodiscard]] TSet* Find(int type, int first, int count, std::uint32_t key, bool scenery) const;

    std::vector<std::unique_ptr<TSet>> m_sets;
    int m_unpacked{0};
};

} // namespace pelzo
