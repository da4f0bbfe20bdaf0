#pragma once

// The little man: a cheerful child in overalls who walks along the path
// between the hooks at the top and the place pictures at the bottom, takes
// pictures from their hooks, carries them on his head and dances when every
// one is on its place. The mover chooses which of his pictures he shows and
// moves him; he only draws it.

#include "game/actors/TMainActor.h"

#include <cstdint>
#include <span>

namespace pelzo {

class TCarrierPictures;

class TLittleMan final : public TMainActor {
public:
    // Archive entries (12, 0..38), keyed by their bottom-left pixel:
    // standing, raising the arms (1, 2) up to holding a picture on his head
    // (3), the dance (4..6) and the four walk cycles (see LittleManRules.h).
    static constexpr int kPictureCount = 39;
    static constexpr int kStanding = 0;
    static constexpr int kArmsUp = 3;
    static constexpr int kCheer = 4;

    explicit TLittleMan(TCarrierPictures& pictures);

    [[nodiscard]] SDL_Surface* Picture(int i) const noexcept;
    [[nodiscard]] int PictureWidth(int i) const noexcept;
    [[nodiscard]] int PictureHeight(int i) const noexcept;
    // Shows picture i from now on.
    void SetPicture(int i) noexcept;
    [[nodiscard]] int CurrentPicture() const noexcept { return m_picture; }
    // Puts his feet on the floor in his current picture.
    void StandOnFloor();

    std::uint32_t stepTime{0};

private:
    std::span<SDL_Surface* const> m_pictures;
    int m_picture{kStanding};
};

} // namespace pelzo
