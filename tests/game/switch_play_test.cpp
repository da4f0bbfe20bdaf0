// A helicopter list and shipped exercises of the other carriers played to
// their end through the real main loop by a child with switches only: the
// keyboard stands in as the switch interface (Space and Enter are its
// switches), the device steps the scan marker by itself with one switch and
// on the second switch with two, and the select switch takes the move the
// marker shows.

#include "core/Commands.h"
#include "game/carriers/wizard/TMagoMover.h"
#include "game/carriers/wizard/WizardRules.h"
#include "game/movers/MoverRules.h"

#include "LittleManPlan.h"
#include "LoopGame.h"

namespace pelzo {
namespace {

struct SwitchSetup {
    const char* name;
    ScanMode mode;
    SDL_Keycode select;
    // The key of the step switch; 0 = the device's own scanning tick.
    SDL_Keycode step;
};

class SwitchPlay : public test::LoopGame, public ::testing::WithParamInterface<SwitchSetup> {
protected:
    // Plays the profile's list of `exercises` exercises to its end with the
    // switches of the parameter, each exercise solved without an error.
    void PlayTheListWithSwitches(int exercises) {
        UseSwitches();
        StartGame();
        ASSERT_TRUE(RunUntil([this] { return Settled(); }));

        for (int exercise = 0; exercise < exercises; ++exercise) {
            ASSERT_TRUE(RunUntil([this] { return Mover() != nullptr && Settled(); }));
            for (int moves = 0; moves < 200; ++moves) {
                const std::optional<int> move = NextSolvingMove();
                if (!move) {
                    break;
                }
                ASSERT_NO_FATAL_FAILURE(Take(*move));
            }
            const TMover* solved = Mover();
            ASSERT_NE(solved, nullptr);
            ASSERT_TRUE(solved->IsSolved());
            EXPECT_EQ(solved->errors, 0);
            // The check symbol declares; the carrier's success runs to its end.
            const int played = Played();
            ASSERT_NO_FATAL_FAILURE(Take(cmArrangementDone));
            ASSERT_TRUE(RunUntil([this, played] { return Played() != played; }));
        }
        ASSERT_TRUE(RunUntil([this] { return GameOver(); }));
    }
    // Sets up the profile's device for the switches of the parameter.
    void UseSwitches() {
        TDeviceSettings& device = currentProfile.deviceSettings;
        device.enabled = 1;
        device.kind = static_cast<std::uint32_t>(DeviceKind::Keyboard);
        device.scanMode = static_cast<std::int32_t>(GetParam().mode);
        device.direct = 0;
        device.setting1 = 0; // no acceptance time
        device.setting2 = 5; // half a second per scanning step
    }
    void Press(SDL_Keycode key) {
        test::LoopHarness::Key(true, key);
        ASSERT_TRUE(Turn());
        test::LoopHarness::Key(false, key);
        ASSERT_TRUE(Turn());
    }
    // Waits for the marker to show `command` (stepping it with the step
    // switch when there is one), then selects it.
    void Take(int command) {
        const SwitchSetup& setup = GetParam();
        for (int steps = 0; steps < 12; ++steps) {
            TMover* m = Mover();
            ASSERT_NE(m, nullptr);
            ASSERT_NE(m->ScanMarker(), nullptr);
            if (ScanCommand(m->LayoutKind(), m->scanPosition) == command) {
                Press(setup.select);
                ASSERT_TRUE(RunUntil([this] { return Settled(); }));
                return;
            }
            if (setup.step != 0) {
                Press(setup.step);
            } else {
                // The scanning tick comes once per interval (half a second here).
                const int before = m->scanPosition;
                ASSERT_TRUE(RunUntil([m, before] { return m->scanPosition != before; }, 200));
            }
        }
        FAIL() << "the marker never showed command " << command;
    }
    // The wizard's marker stands on his own three moves (right, cast,
    // left): waits for `position`, then selects it and lets it play out.
    void TakeWizardMove(int position) {
        const SwitchSetup& setup = GetParam();
        for (int steps = 0; steps < 12; ++steps) {
            const TMover* m = Mover();
            ASSERT_NE(m, nullptr);
            if (m->scanPosition == position) {
                const int played = Played();
                Press(setup.select);
                ASSERT_TRUE(RunUntil([this, played] {
                    const TMover* now = Mover();
                    return Played() != played ||
                           (now != nullptr && now->state == MoverState::Waiting && Settled());
                }));
                return;
            }
            if (setup.step != 0) {
                Press(setup.step);
            } else {
                const int before = m->scanPosition;
                ASSERT_TRUE(RunUntil([m, before] { return m->scanPosition != before; }, 200));
            }
        }
        FAIL() << "the marker never stood on the wizard's move " << position;
    }
};

TEST_P(SwitchPlay, SwitchesAloneSolveAWholeHelicopterList) {
    UseTwoExerciseList();
    PlayTheListWithSwitches(2);
}

TEST_P(SwitchPlay, SwitchesAloneSolveShippedExercisesOfEveryNewCarrier) {
    if (!UseBuiltProgram()) {
        GTEST_SKIP() << "no built program folder";
    }
    // Two exercises of the UFO, one of the elevator (a column, reaching to
    // the right) and one of the magnet.
    PlayList("nuovi", "tipo2\\uovo\r\ntipo2\\frutta\r\ntipo3\\uovo\r\ntipo4\\uovo\r\n");
    PlayTheListWithSwitches(4);
}

TEST_P(SwitchPlay, SwitchesAloneSolveTheLittleMansShippedExercise) {
    if (!UseBuiltProgram()) {
        GTEST_SKIP() << "no built program folder";
    }
    PlayListAs("Carla", "omino", "tipo5\\frutta\r\n");
    UseSwitches();
    StartGame();
    ASSERT_TRUE(RunUntil([this] { return Mover() != nullptr && Settled(); }));
    // He has no declaration: the last picture on its place ends the game.
    for (int moves = 0; moves < 60; ++moves) {
        const auto* man = dynamic_cast<const TLittleManMover*>(Mover());
        const std::optional<int> move =
            man != nullptr ? test::LittleManNextMove(*man) : std::nullopt;
        if (!move) {
            break;
        }
        ASSERT_NO_FATAL_FAILURE(Take(*move));
    }
    ASSERT_TRUE(RunUntil([this] { return GameOver(); }));
    EXPECT_EQ(ExerciseRecords("Carla"),
              (std::vector<std::pair<std::uint32_t, std::int32_t>>{{4, 4}, {5, 3}, {6, 0}}));
}

TEST_P(SwitchPlay, SwitchesAloneCastTheWizardsSpellsOnAShippedExercise) {
    if (!UseBuiltProgram()) {
        GTEST_SKIP() << "no built program folder";
    }
    PlayListAs("Carla", "mago", "tipo6\\frutta\r\n");
    UseSwitches();
    StartGame();
    ASSERT_TRUE(RunUntil([this] { return Mover() != nullptr && Settled(); }));
    const auto wizard = [this] { return dynamic_cast<const TMagoMover*>(Mover()); };
    const TMagoMover* first = wizard();
    ASSERT_NE(first, nullptr);
    const int odd = first->OddPlace();
    const int count = Objects();
    const int played = Played();
    // A spell on every picture but the odd one, walking there by switch.
    for (int p = 0; p < count && Played() == played; ++p) {
        if (p == odd) {
            continue;
        }
        for (const TMagoMover* here = wizard();
             Played() == played && here != nullptr && here->place != p; here = wizard()) {
            ASSERT_NO_FATAL_FAILURE(TakeWizardMove(here->place < p ? 0 : 2));
        }
        ASSERT_NO_FATAL_FAILURE(TakeWizardMove(1));
    }
    ASSERT_TRUE(RunUntil([this] { return GameOver(); }));
    EXPECT_EQ(ExerciseRecords("Carla"),
              (std::vector<std::pair<std::uint32_t, std::int32_t>>{{4, 5}, {5, count}, {6, 0}}));
}

class DeviceMissing : public test::LoopGame {};

TEST_F(DeviceMissing, AProfileDeviceThatCannotBeOpenedLeavesTheKeyboardToPlay) {
    UseTwoExerciseList();
    TDeviceSettings& device = currentProfile.deviceSettings;
    device.enabled = 1;
    device.kind = static_cast<std::uint32_t>(DeviceKind::Joystick); // none here
    StartGame();
    ASSERT_TRUE(RunUntil([this] { return Mover() != nullptr && Settled(); }));
    const TMover* mover = Mover();
    ASSERT_NE(mover, nullptr);
    EXPECT_EQ(mover->Input(), InputMode::Keys);
    EXPECT_EQ(mover->ScanMarker(), nullptr);
    // Enter declares, as it does without a device.
    test::LoopHarness::Key(true, SDLK_RETURN);
    test::LoopHarness::Key(false, SDLK_RETURN);
    ASSERT_TRUE(RunUntil([mover] { return mover->errors == 1; }, 50));
}

std::string SetupName(const ::testing::TestParamInfo<SwitchSetup>& setup) {
    return setup.param.name;
}

INSTANTIATE_TEST_SUITE_P(
    Modes, SwitchPlay,
    ::testing::Values(SwitchSetup{"OneSwitch", ScanMode::OneSwitch, SDLK_SPACE, 0},
                      SwitchSetup{"TwoSwitches", ScanMode::TwoSwitches, SDLK_RETURN, SDLK_SPACE}),
    SetupName);

} // namespace
} // namespace pelzo
