// A child who points: every carrier played to its end through the real main
// loop by clicks (or taps on a touch screen) alone, with the results log
// checked; a click declaration of a wrong arrangement, a click during a
// movement, drag and drop, a double click, and clicks with a switch device.

#include "PointerGame.h"

#include <cstring>
#include <string>

namespace pelzo {
namespace {

using test::PointerGame;
using test::Pointing;
using test::Records;

// Runs the same test bodies once per Pointing value. A test here must hold for both ways of
// pointing, so it uses the fixture's helpers and never asks which one is active.
class PointerPlayBy : public PointerGame, public ::testing::WithParamInterface<Pointing> {
protected:
    void SetUp() override {
        // GoogleTest calls only the most derived SetUp, so the base one has to be called by hand
        // or the game would not be prepared.
        PointerGame::SetUp();
        touch = GetParam() == Pointing::Touch;
    }
};

// The last argument turns the parameter into the test's suffix; GoogleTest wants these unique and
// made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(MouseAndTouch, PointerPlayBy,
                         ::testing::Values(Pointing::Mouse, Pointing::Touch), [](const auto& p) {
                             return p.param == Pointing::Mouse ? "Mouse" : "Touch";
                         });

// The list names two exercise files written just before, one of three lines and one of four. The
// loop count and the 2 given to ExpectNoErrors both follow the list's two lines and must change
// with it.
TEST_P(PointerPlayBy, ClicksAloneSolveAHelicopterList) {
    WriteFile(m_user / "tipo1" / "mela.ese", "img\\mela.png\r\nimg\\mela.png\r\nimg\\mela.png\r\n");
    WriteFile(m_user / "tipo1" / "pera.ese",
              "img\\pera.png\r\nimg\\pera.png\r\nimg\\pera.png\r\nimg\\pera.png\r\n");
    PlayListAs("Carla", "prova", "tipo1\\mela\r\ntipo1\\pera\r\n");
    StartGame();
    for (int exercise = 0; exercise < 2; ++exercise) {
        // A fatal assertion inside a helper only leaves the helper; this wrapper ends the test
        // too, so the next exercise is not played on a broken state.
        ASSERT_NO_FATAL_FAILURE(SolveByClicks());
    }
    ASSERT_TRUE(RunUntil([this] { return GameOver(); }));
    ExpectNoErrors("Carla", 2);
}

TEST_P(PointerPlayBy, TheDoneButtonOnAWrongArrangementCountsAnError) {
    WriteFile(m_user / "tipo1" / "mela.ese", "img\\mela.png\r\nimg\\mela.png\r\nimg\\mela.png\r\n");
    PlayListAs("Carla", "prova", "tipo1\\mela\r\n");
    StartGame();
    ASSERT_TRUE(RunUntil([this] { return Mover() != nullptr && Idle(); }));
    // A start that happened to be solved would make the button a right declaration, and the error
    // awaited below would never come.
    ASSERT_FALSE(Current().IsSolved());
    Press(kDoneButton);
    Release(kDoneButton);
    // The wait ends as soon as the error is counted, so the next line looks at the carrier's
    // answer to it and not at a later state.
    ASSERT_TRUE(RunUntil([this] { return Errors() == 1; }, 50));
    EXPECT_TRUE(InState(MoverState::Wrong));
}

// One run of the built-in lists: the name becomes the test's suffix, the kind is the one carrier
// ticked in the profile, and the last field chooses clicks or taps.
struct CarrierList {
    const char* name;
    CarrierKind kind;
    Pointing by;
};

class PointerPlaysEveryShippedExercise : public PointerGame,
                                         public ::testing::WithParamInterface<CarrierList> {};

// Mouse and touch alternate down the list, so six runs play each carrier once and each way of
// pointing three times.
INSTANTIATE_TEST_SUITE_P(
    Carriers, PointerPlaysEveryShippedExercise,
    ::testing::Values(CarrierList{"Helicopter", CarrierKind::Helicopter, Pointing::Mouse},
                      CarrierList{"Ufo", CarrierKind::Ufo, Pointing::Touch},
                      CarrierList{"Elevator", CarrierKind::Elevator, Pointing::Mouse},
                      CarrierList{"Magnet", CarrierKind::Magnet, Pointing::Touch},
                      CarrierList{"LittleMan", CarrierKind::LittleMan, Pointing::Mouse},
                      CarrierList{"Wizard", CarrierKind::Wizard, Pointing::Touch}),
    [](const auto& p) { return std::string(p.param.name); });

// The carrier's whole built-in list, as a child plays it by character: every
// exercise solved by clicks (or taps) alone, none with an error.
TEST_P(PointerPlaysEveryShippedExercise, ByClicksAloneWithoutAnError) {
    if (!UseBuiltProgram()) {
        GTEST_SKIP() << "no built program folder";
    }
    // This fixture has no SetUp of its own, so the way of pointing is set here, ahead of the first
    // click.
    touch = GetParam().by == Pointing::Touch;
    currentProfile.gameMode = static_cast<std::uint32_t>(GameMode::Carriers);
    // Every tick is cleared before one is set; a carrier left ticked would bring in exercises of
    // another kind and fail the check in the loop.
    for (auto& ticked : currentProfile.carriers) {
        ticked = 0;
    }
    currentProfile.carriers[KindNumber(GetParam().kind)] = 1;
    currentProfile.saveResults = 1;
    // The results are looked up under this name at the end, so it must match the one given to
    // ExpectNoErrors.
    std::strncpy(profileName, "Carla", sizeof profileName - 1);
    StartGame();
    int exercises = 0;
    // The cap of 10 stops a list that never ends; the wait for the game's end after the loop then
    // reports it.
    while (!GameOver() && exercises < 10) {
        // After a solved exercise either the next carrier gets ready or the game ends, so the wait
        // accepts both and the break below keeps a finished game from being asked for its carrier.
        ASSERT_TRUE(RunUntil([this] { return GameOver() || (Mover() != nullptr && Idle()); }));
        if (GameOver()) {
            break;
        }
        EXPECT_EQ(Current().kind, GetParam().kind);
        ASSERT_NO_FATAL_FAILURE(SolveAnyByClicks());
        ++exercises;
    }
    ASSERT_TRUE(RunUntil([this] { return GameOver(); }));
    // The lower bound catches a list that ends too early, which would otherwise pass as played
    // without errors.
    EXPECT_GE(exercises, 4);
    ExpectNoErrors("Carla", exercises);
}

class PointerPlayTest : public PointerGame {
protected:
    void StartHelicopter() {
        WriteFile(m_user / "tipo1" / "pera.ese",
                  "img\\pera.png\r\nimg\\pera.png\r\nimg\\pera.png\r\nimg\\pera.png\r\n");
        PlayListAs("Carla", "prova", "tipo1\\pera\r\n");
        StartGame();
        ASSERT_TRUE(RunUntil([this] { return Mover() != nullptr && Idle(); }));
    }
    // A place at least two away from where the carrier stands.
    [[nodiscard]] int FarPlace() const {
        // With four pictures, places 0 and 1 give 3, and places 2 and 3 give 0, so the distance is
        // 2 or 3. With three pictures, place 1 would give 0, only one step away; keep at least
        // four in the exercise.
        const TMover* m = &Current();
        return m->place < m->objectCount / 2 ? m->objectCount - 1 : 0;
    }
};

TEST_F(PointerPlayTest, AClickDuringAMovementIsDoneAfterIt) {
    StartHelicopter();
    const int far = FarPlace();
    // Both places are worked out before the key is sent, because the carrier's place changes once
    // it moves. From place 1, far is 3 and next is 2.
    const int next = Current().place < far ? Current().place + 1 : Current().place - 1;
    // A key sets the helicopter going; the click comes while it moves.
    test::LoopHarness::Key(true, Current().place < far ? SDLK_RIGHT : SDLK_LEFT);
    test::LoopHarness::Key(false, Current().place < far ? SDLK_RIGHT : SDLK_LEFT);
    // Waits until the helicopter is really under way; a click while it still stood would not test
    // the delay.
    ASSERT_TRUE(RunUntil(
        [this] {
            return Current().state != MoverState::Waiting &&
                   Current().state != MoverState::AtObject;
        },
        20));
    // The picture is remembered by its address, so the last check can tell it from the other
    // three, which come from the same image.
    const TObjToMove* wanted = Current().Object(far);
    Press(OnPlace(far));
    Release(OnPlace(far));
    ASSERT_TRUE(Turn());
    ASSERT_TRUE(Turn());
    EXPECT_NE(Current().state, MoverState::Waiting);
    // One goal held while the carrier is still moving shows that the click was neither dropped nor
    // already carried out.
    EXPECT_EQ(PointingNow().Pilot().Goals(), 1u);
    ASSERT_TRUE(RunUntil([this] { return Idle(); }));
    // The key's move was made, then the click's: the picture is taken.
    EXPECT_NE(next, far);
    EXPECT_EQ(Current().place, far);
    EXPECT_TRUE(Current().carrying);
    EXPECT_EQ(Current().Object(far), wanted);
}

TEST_F(PointerPlayTest, TwoQuickClicksTakeAPictureAndCarryItToTheSecond) {
    StartHelicopter();
    // The carrier's own place is the target, so it must go out and come back: standing at 0, it
    // fetches the picture from 3 and sets it down at 0.
    const int from = FarPlace();
    const int to = Current().place;
    const TObjToMove* carried = Current().Object(from);
    Press(OnPlace(from));
    Release(OnPlace(from));
    // Just one turn is run here, so that the first click is taken in but not finished.
    ASSERT_TRUE(Turn());
    // The second click comes while the first is still under way.
    Press(OnPlace(to));
    Release(OnPlace(to));
    ASSERT_TRUE(Turn());
    ASSERT_TRUE(RunUntil([this] { return Idle(); }));
    EXPECT_FALSE(Current().carrying);
    EXPECT_EQ(Current().place, to);
    EXPECT_EQ(Current().Object(to), carried);
}

TEST_F(PointerPlayTest, DraggingAPictureToAPlaceIsTheTwoClicks) {
    StartHelicopter();
    const int from = FarPlace();
    const int to = Current().place;
    const TObjToMove* carried = Current().Object(from);
    const TPoint grab = OnPlace(from);
    const TPoint drop = OnPlace(to);
    Press(grab);
    ASSERT_TRUE(Turn());
    // The pointer passes the midpoint with the button held, so the game sees a movement between
    // press and release.
    test::LoopHarness::Motion((grab.x + drop.x) / 2, (grab.y + drop.y) / 2);
    ASSERT_TRUE(Turn());
    Release(drop);
    ASSERT_TRUE(Turn());
    ASSERT_TRUE(RunUntil([this] { return Idle(); }));
    EXPECT_FALSE(Current().carrying);
    EXPECT_EQ(Current().Object(to), carried);
    // A hand that shakes a little between press and release only clicks.
    const int far = FarPlace();
    // The far place is worked out afresh, as the drag has left the carrier somewhere else.
    const TPoint again = OnPlace(far);
    Press(again);
    ASSERT_TRUE(Turn());
    // The release lies about 13 pixels from the press (10 across, 8 up). Were it taken for a drop,
    // the picture would not still be carried below.
    Release(TPoint{again.x + 10, again.y - 8});
    ASSERT_TRUE(Turn());
    ASSERT_TRUE(RunUntil([this] { return Idle(); }));
    EXPECT_TRUE(Current().carrying);
    EXPECT_EQ(Current().place, far);
}

TEST_F(PointerPlayTest, AClickOnTheBarsBesideTheSceneDoesNothing) {
    StartHelicopter();
    const int place = Current().place;
    // Where a window of another shape shows black bars, positions lie off
    // the 800 x 600 scene.
    for (const TPoint bar : {TPoint{-30, 300}, TPoint{830, 300}, TPoint{400, -20}}) {
        test::LoopHarness::Button(true, SDL_BUTTON_LEFT, bar.x, bar.y);
        test::LoopHarness::Button(false, SDL_BUTTON_LEFT, bar.x, bar.y);
        // The turns give the click time to show an effect; checked at once, the expectations would
        // hold even for a click that counted.
        for (int i = 0; i < 5; ++i) {
            ASSERT_TRUE(Turn());
        }
        EXPECT_EQ(PointingNow().Pilot().Goals(), 0u);
        EXPECT_EQ(Current().place, place);
        EXPECT_EQ(Current().state, MoverState::Waiting);
    }
}

TEST_F(PointerPlayTest, ADoubleClickOnAPictureTakesItOnce) {
    StartHelicopter();
    const int from = FarPlace();
    const TPoint at = OnPlace(from);
    Press(at);
    Release(at);
    ASSERT_TRUE(Turn());
    // If this second click counted as a goal of its own, it would set the picture down again and
    // the carrying check would fail.
    Press(at);
    Release(at);
    ASSERT_TRUE(Turn());
    ASSERT_TRUE(RunUntil([this] { return Idle(); }));
    EXPECT_TRUE(Current().carrying);
    EXPECT_EQ(Current().place, from);
}

TEST_F(PointerPlayTest, TheDoneButtonWhileCarryingRepeatsTheInstructionAndCountsNothing) {
    StartHelicopter();
    ASSERT_NO_FATAL_FAILURE(Click(OnPlace(FarPlace())));
    ASSERT_TRUE(Current().carrying);
    ASSERT_NO_FATAL_FAILURE(Click(kDoneButton));
    // With nothing carried, the same button on a wrong arrangement counts an error; the picture in
    // hand makes the difference here.
    EXPECT_EQ(Errors(), 0);
    EXPECT_TRUE(Current().carrying);
    EXPECT_TRUE(Current().checkArmed);
}

struct SwitchDevice {
    const char* name;
    DeviceKind kind;
    bool direct;
};

class PointerWithSwitches : public PointerGame,
                            public ::testing::WithParamInterface<SwitchDevice> {};

// Both devices are keyboards, so mouse clicks are no switch input here; mouse buttons used as
// switches have their own test below.
INSTANTIATE_TEST_SUITE_P(Devices, PointerWithSwitches,
                         ::testing::Values(SwitchDevice{"KeysScanning", DeviceKind::Keyboard,
                                                        false},
                                           SwitchDevice{"KeysDirect", DeviceKind::Keyboard, true}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_P(PointerWithSwitches, ClicksChangeNothing) {
    WriteFile(m_user / "tipo1" / "pera.ese",
              "img\\pera.png\r\nimg\\pera.png\r\nimg\\pera.png\r\nimg\\pera.png\r\n");
    PlayListAs("Carla", "prova", "tipo1\\pera\r\n");
    TDeviceSettings& device = currentProfile.deviceSettings;
    device.enabled = 1;
    device.kind = static_cast<std::uint32_t>(GetParam().kind);
    device.direct = GetParam().direct ? 1 : 0;
    // Two switches (nothing scans by itself), one with direct inputs.
    device.scanMode = GetParam().direct ? 1 : 2;
    StartGame();
    ASSERT_TRUE(RunUntil([this] { return Mover() != nullptr && Settled(); }));
    const TMover* m = &Current();
    const int place = m->place;
    // A copy taken before the clicks, to compare with the arrangement after them.
    const std::vector<int> arrangement = m->RightPlaces();
    // Every place is clicked, the carrier's own included, with a few turns after each so that a
    // reaction could show.
    for (int p = 0; p < m->objectCount; ++p) {
        Press(OnPlace(p));
        Release(OnPlace(p));
        for (int i = 0; i < 5; ++i) {
            ASSERT_TRUE(Turn());
        }
    }
    Press(kDoneButton);
    Release(kDoneButton);
    // A long wait, so that a late movement or a declaration from the done button would come out
    // before the checks.
    for (int i = 0; i < 200; ++i) {
        ASSERT_TRUE(Turn());
    }
    // The same carrier object is still in play, so no click ended the exercise.
    EXPECT_EQ(Mover(), m);
    EXPECT_EQ(m->place, place);
    EXPECT_FALSE(m->carrying);
    EXPECT_EQ(m->RightPlaces(), arrangement);
    EXPECT_EQ(m->errors, 0);
    EXPECT_EQ(PointingNow().Pilot().Goals(), 0u);
    EXPECT_FALSE(PointingNow().On());
}

TEST_F(PointerGame, WithMouseButtonsAsSwitchesThePointerPlaysNoPart) {
    WriteFile(m_user / "tipo1" / "pera.ese", "img\\pera.png\r\nimg\\pera.png\r\nimg\\pera.png\r\n");
    PlayListAs("Carla", "prova", "tipo1\\pera\r\n");
    TDeviceSettings& device = currentProfile.deviceSettings;
    device.enabled = 1;
    device.kind = static_cast<std::uint32_t>(DeviceKind::Mouse);
    device.scanMode = 2;
    StartGame();
    ASSERT_TRUE(RunUntil([this] { return Mover() != nullptr && Settled(); }));
    EXPECT_FALSE(PointingNow().On());
    // The buttons are the switches; a press is no click on the picture
    // under the pointer: the carrier never walks to it to take it.
    const TMover* m = &Current();
    // The target is never the carrier's own place: from 0 it is 2, from 1 or 2 it is 0.
    const int target = m->place == 0 ? 2 : 0;
    const TPoint elsewhere = OnPlace(target);
    for (int i = 0; i < 3; ++i) {
        Press(elsewhere);
        // A turn between press and release lets the game see the button held down.
        ASSERT_TRUE(Turn());
        Release(elsewhere);
        ASSERT_TRUE(RunUntil([this] { return Settled(); }));
        // As switches, the presses may still make the carrier act, so the check does not ask it to
        // stand still; it rules out only that the picture under the pointer was fetched.
        EXPECT_FALSE(m->carrying && m->place == target);
    }
    EXPECT_EQ(PointingNow().Pilot().Goals(), 0u);
}

} // namespace
} // namespace pelzo
