#pragma once

// The wizard: a kind old man in a starry purple robe who walks along the
// middle of the screen and casts spells with his wand. He is placed by his
// left column and his feet: CentreX is his x, SetCentreY puts his feet on
// a row.

#include "game/actors/TMainActor.h"

#include <cstdint>
#include <span>

namespace pelzo {

class TCarrierPictures;

class TMago final : public TMainActor {
public:
    // Archive entries (50, 0..21); 22 is the scenery, which the mover loads.
    static constexpr int kPictureCount = 22;

    // The pictures are borrowed from the game's store.
    explicit TMago(TCarrierPictures& pictures);

    // Draws `picture` and starts the 100 ms step interval again.
    void Draw() override;
    [[nodiscard]] int CentreX() const override { return X(); }
    [[nodiscard]] int CentreY() const override;
    void SetCentreX(int cx) override { MoveTo(cx, Y()); }
    void SetCentreY(int cy) override;

    [[nodiscard]] SDL_Surface* Picture(int i) const noexcept;
    // Size of the picture shown now (0 when it is missing).
    [[nodiscard]] int Width() const noexcept;
    [[nodiscard]] int Height() const noexcept;

    std::uint32_t stepTime{0};
    int picture{0};
    // Position in the current wand, turning or stopping sequence.
    int animIndex{0};
    // Position in the walk cycle, 0..3.
    int walkFrame{0};

private:
    std::span<SDL_Surface* const> m_pictures;
};

} // namespace pelzo
