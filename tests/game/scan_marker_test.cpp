// A child with one switch watches the scan marker step by itself over the
// moves the carrier can make: every carrier's shipped exercise is played
// through the real main loop, and between the marker's steps the screen
// must show the marker's picture, whole and uncovered, where the marker
// stands. The frames are saved (PELZO_FRAMES_DIR) for a person to look at.

#include "core/Commands.h"
#include "game/movers/MoverRules.h"

#include "LoopGame.h"
#include "ShapeOnScreen.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

namespace pelzo {
namespace {

struct MarkerCarrier {
    const char* name;
    // The shipped exercise, as a line of an activity list.
    const char* exercise;
};

class ScanMarkerShown : public test::LoopGame, public ::testing::WithParamInterface<MarkerCarrier> {
protected:
    // A half-second scanning step: 100 loop turns of 5 ms.
    static constexpr int kStepTurns = 100;
    // Looks at the screen this long after the marker moved, so that the
    // slowest carrier (a frame every 100 ms) has drawn it at its new place.
    static constexpr int kFirstLookTurns = 30;
    static constexpr int kLookEveryTurns = 20;

    void SetUp() override {
        LoopGame::SetUp();
        if (!UseBuiltProgram()) {
            GTEST_SKIP() << "no built program folder";
        }
        frames = test::FramesDir(m_root / "frames");
        PlayList("scan", std::string(GetParam().exercise) + "\r\n");
        TDeviceSettings& device = currentProfile.deviceSettings;
        device.enabled = 1;
        device.kind = static_cast<std::uint32_t>(DeviceKind::Keyboard);
        device.scanMode = static_cast<std::int32_t>(ScanMode::OneSwitch);
        device.direct = 0;
        device.setting1 = 0;
        device.setting2 = 5; // half a second per scanning step
    }

    // The marker's picture is on the screen, whole, at the marker's place.
    void ExpectMarkerShown(const std::string& frame) {
        const TMover* m = Mover();
        ASSERT_NE(m, nullptr);
        const TActor* marker = m->ScanMarker();
        ASSERT_NE(marker, nullptr);
        SDL_Surface* shape = marker->Shape();
        ASSERT_NE(shape, nullptr) << frame << ": the marker has no picture";
        const SDL_Surface& shown = screen->Surface();
        EXPECT_GE(marker->X(), 0) << frame;
        EXPECT_GE(marker->Y(), 0) << frame;
        EXPECT_LE(marker->X() + shape->w, shown.w) << frame;
        EXPECT_LE(marker->Y() + shape->h, shown.h) << frame;
        const test::ShapeCoverage coverage = test::ShapeShown(
            *screen, *shape, marker->X(), marker->Y(), SDL_Rect{0, 0, shown.w, shown.h});
        EXPECT_GT(coverage.inside, shape->w * shape->h / 8) << frame;
        EXPECT_GE(coverage.Share(), 0.95) << frame << ": the marker at (" << marker->X() << ", "
                                          << marker->Y() << ") is not on the screen";
    }

    // Waits for the marker's next step, so that a look starts with it.
    void NextStep() {
        TMover* m = Mover();
        ASSERT_NE(m, nullptr);
        const int before = m->scanPosition;
        ASSERT_TRUE(RunUntil([m, before] { return m->scanPosition != before; }, 2 * kStepTurns))
            << "the marker never stepped";
    }
    // Looks at the screen several times while the marker stands at each of
    // its next `steps` places, each from the step that brought it there on.
    void WatchSteps(const std::string& label, int steps) {
        TMover* m = Mover();
        ASSERT_NE(m, nullptr);
        ASSERT_NO_FATAL_FAILURE(NextStep());
        for (int step = 0; step < steps; ++step) {
            const int position = m->scanPosition;
            for (int turn = 0; turn < kFirstLookTurns; ++turn) {
                ASSERT_TRUE(Turn());
            }
            int look = 0;
            for (; m->scanPosition == position; ++look) {
                const std::string frame = std::string(GetParam().name) + "-" + label + "-step" +
                                          std::to_string(step) + "-" + std::to_string(look);
                ASSERT_NO_FATAL_FAILURE(ExpectMarkerShown(frame));
                EXPECT_TRUE(screen->SavePng((frames / (frame + ".png")).string()));
                ASSERT_LT(look, kStepTurns / kLookEveryTurns) << "the marker stopped stepping";
                for (int turn = 0; turn < kLookEveryTurns && m->scanPosition == position; ++turn) {
                    ASSERT_TRUE(Turn());
                }
            }
            EXPECT_GE(look, 2) << "the marker stepped on too soon";
            ASSERT_EQ(Mover(), m) << "the exercise ended while the marker stepped";
        }
    }

    std::filesystem::path frames;
};

TEST_P(ScanMarkerShown, TheMarkerIsOnTheScreenAtEveryScanStepBeforeAndAfterAMove) {
    StartGame();
    ASSERT_TRUE(RunUntil([this] { return Mover() != nullptr && Settled(); }));
    TMover* m = Mover();
    ASSERT_NE(m, nullptr);
    ASSERT_TRUE(RunUntil([m] { return !m->scanFresh; }, kStepTurns))
        << "the marker was never placed";
    // More steps than any carrier has positions, so that the marker wraps.
    ASSERT_NO_FATAL_FAILURE(WatchSteps("before", 6));
    // The switch takes the move shown when it is a way along or a reach:
    // not the check symbol, which would end the exercise, nor the way back
    // up, which is the wizard's spell (while his stars fly the marker goes
    // on stepping, and it rests while he lowers his wand). The carrier
    // makes the move and waits again.
    const auto takes = [m] {
        const int command = ScanCommand(m->LayoutKind(), m->scanPosition);
        return command != cmArrangementDone && command != cmWithdraw;
    };
    while (!takes()) {
        ASSERT_NO_FATAL_FAILURE(NextStep());
    }
    test::LoopHarness::Key(true, SDLK_SPACE);
    ASSERT_TRUE(Turn());
    test::LoopHarness::Key(false, SDLK_SPACE);
    ASSERT_TRUE(Turn());
    ASSERT_TRUE(RunUntil([this] { return Settled(); }));
    ASSERT_NO_FATAL_FAILURE(WatchSteps("after", 3));
}

std::string CarrierName(const ::testing::TestParamInfo<MarkerCarrier>& carrier) {
    return carrier.param.name;
}

INSTANTIATE_TEST_SUITE_P(Carriers, ScanMarkerShown,
                         ::testing::Values(MarkerCarrier{"Helicopter", "tipo1\\mela"},
                                           MarkerCarrier{"Ufo", "tipo2\\uovo"},
                                           MarkerCarrier{"Elevator", "tipo3\\uovo"},
                                           MarkerCarrier{"Magnet", "tipo4\\uovo"},
                                           MarkerCarrier{"LittleMan", "tipo5\\frutta"},
                                           MarkerCarrier{"Wizard", "tipo6\\frutta"}),
                         CarrierName);

} // namespace
} // namespace pelzo
