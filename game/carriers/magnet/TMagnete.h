#pragma once

// The magnet's trolley: it runs on rollers along a rail at the top of the
// screen, with an electromagnet on a cable that the mover lets down (its
// reach). After a wrong declaration the cable gives way and the magnet falls
// to the ground while the trolley and its driver stay safely on the rail.

#include "game/carriers/TCarrierActor.h"

#include <array>
#include <cstdint>
#include <span>

namespace pelzo {

class TCarrierPictures;
class TMagneteMover;

class TMagnete final : public TCarrierActor {
public:
    // Archive entries (15, 0..16): the rail segment, the trolley, the magnet,
    // nine falling pictures, the magnet on the ground, three roller pictures
    // and the pull drawn under the magnet while it takes an object.
    static constexpr int kPictureCount = 17;
    static constexpr int kRail = 0;
    static constexpr int kTrolley = 1;
    static constexpr int kMagnet = 2;
    static constexpr int kFallFirst = 3;
    static constexpr int kFallLast = 11;
    static constexpr int kLying = 12;
    static constexpr int kRollerFirst = 13;
    static constexpr int kRollerFrames = 3;
    static constexpr int kPull = 16;

    // The phases of the fall.
    static constexpr int kHanging = 0;
    static constexpr int kTearing = 1;
    static constexpr int kFalling = 2;
    static constexpr int kLanded = 3;

    // The pictures are borrowed from the game's store.
    TMagnete(TMagneteMover& mover, TCarrierPictures& pictures);

    void Draw() override;

    // The roller pictures turn one step (+1 running left, -1 running right).
    void TurnRollers(int direction);
    // Starts the fall of the first or third error.
    void StartFall();
    // One step of the fall (every 50 ms): a pause, the tear, the fall and a
    // rest on the ground. True once the magnet has rested long enough.
    [[nodiscard]] bool UpdateFall();
    // The magnet hangs from its cable again.
    void EndFall();
    [[nodiscard]] int TrolleyWidth() const noexcept;
    [[nodiscard]] int TrolleyHeight() const noexcept;

    int waitCount{0};
    int rollerFrame{0};
    int phase{kHanging};
    int fallSpeed{0};
    int fallPicture{kFallFirst};

private:
    TMagneteMover* m_mover;
};

} // namespace pelzo
