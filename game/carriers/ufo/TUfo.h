#pragma once

// The flying saucer: it hovers at the top of the screen with lights running
// along its rim and holds the carried object in a yellow beam under it.
// After a first or third wrong declaration it pops apart: it shakes, its
// dome (the alien safe inside) flies off with a puff, the lower half goes
// "poof" in a cloud of stars, and a whole saucer comes back.

#include "base/SdlHandles.h"
#include "game/carriers/TCarrierActor.h"
#include "game/movers/TCarrierPictures.h"

#include <cstdint>
#include <span>

namespace pelzo {

class TUfoMover;

class TUfo final : public TCarrierActor {
public:
    // Pictures (13,0) .. (13,9).
    static constexpr int kPictureCount = 10;
    static constexpr int kSaucer = 0;
    static constexpr int kRimLight = 1;
    static constexpr int kShaking = 2;
    static constexpr int kDome = 3;
    static constexpr int kLowerHalf = 4;
    static constexpr int kFirstPoof = 5;
    static constexpr int kLastPoof = 8;
    static constexpr int kPuff = 9;
    // Break-up phases: shaking, parts flying, poof, empty pause, rebuilt.
    static constexpr int kShakePhase = 1;
    static constexpr int kFlyPhase = 2;
    static constexpr int kPoofPhase = 3;
    static constexpr int kPausePhase = 4;
    static constexpr int kRebuiltPhase = 5;

    TUfo(TUfoMover& mover, TCarrierPictures& pictures);
    ~TUfo() override;

    void Draw() override;

    // Whole again at the top (row 0), ready for an attempt; the column
    // stays.
    void Reset();
    // The break-up of the first or third error begins.
    void StartBreakUp();
    // One call of the break-up; true on the call that finds it played out
    // (the saucer is then whole again).
    [[nodiscard]] bool UpdateBreakUp();
    [[nodiscard]] bool BreakingUp() const noexcept { return m_breaking; }

    int phase{kShakePhase};
    int count{0};
    int rise{0};
    int riseSpeed{0};
    int blastFrame{kFirstPoof};
    // Angle of the first rim light, 0..27 degrees.
    int lightAngle{0};
    // Height of the carried object: the beam reaches down to its bottom.
    int beamExtra{0};
    std::uint32_t lightTime{0};

private:
    void DrawWhole();
    void DrawBreakUp();
    void DrawRimLights();
    void PutPicture(int i, int x, int y);

    TUfoMover* m_mover;
    bool m_breaking{false};
};

} // namespace pelzo
