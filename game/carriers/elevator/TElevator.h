#pragma once

// The elevator's vehicle: a little forklift with headlight eyes on a lifting
// platform at the left of the column of objects. It drives right along the
// platform to an object (the mover's reach), lifts it with the glove on its
// mast and carries it up or down the column; after a wrong declaration the
// platform drops away and the vehicle tumbles after it.

#include "game/carriers/TCarrierActor.h"

#include <array>
#include <cstdint>
#include <span>

namespace pelzo {

class TCarrierPictures;
class TElevMover;
class TScreen;

class TElevator final : public TCarrierActor {
public:
    // Archive entries (14, 0..10): the glove, the vehicle calm, holding and
    // falling, four wheel pictures, two unused entries and the sparkle.
    static constexpr int kPictureCount = 11;
    static constexpr int kHand = 0;
    static constexpr int kVehicle = 1;
    static constexpr int kHolding = 2;
    static constexpr int kFalling = 3;
    static constexpr int kWheelFirst = 4;
    static constexpr int kSparkle = 10;
    static constexpr int kWheelFrames = 4;
    static constexpr int kHomeColumn = 15;

    // The pictures are borrowed from the game's store.
    TElevator(TElevMover& mover, TCarrierPictures& pictures);

    void Draw() override;
    // The vehicle's column is its x; its centre row is y plus the glove's
    // height.
    [[nodiscard]] int CentreX() const override;
    [[nodiscard]] int CentreY() const override;
    void SetCentreX(int cx) override;
    void SetCentreY(int cy) override;

    // Back at column 15 on the mover's start row, platform under it, every
    // counter cleared.
    void Reset();
    // One step of the collapse (every 50 ms): the platform drops, then the
    // vehicle falls and lies a while out of sight. True once it is over.
    [[nodiscard]] bool UpdateCollapse();

    int wheelFrame{0};
    int armRise{0};
    int platformY{0};
    int fallSpeed{0};
    int waitCount{0};
    int sparkCount{0};
    // Set by Reset: the platform is drawn once the vehicle has a place.
    bool platformShown{false};

private:
    void DrawHand(TScreen& screen, int left, int w, int h);
    void DrawWheels(TScreen& screen, int left, int h);
    void DrawPlatform(TScreen& screen, int h);

    TElevMover* m_mover;
};

} // namespace pelzo
