/*
 * Drives a THeliMover through whole exercises on a fake clock and checks the box sizes, the
 * turning, the hook, the crash, the automatic solution, the switch scanning and the parachute. The
 * fixture builds four objects with a seeded shuffle, and a driver turns keys and events into game
 * turns. Tests either play by events and run until a state is reached, or set the mover's fields
 * directly and then start an attempt. The crash and parachute tests skip the mover's turns: they
 * advance the clock themselves and call the update once per step. The sound recorder and the
 * command queue show what the game did besides moving.
 */
#include "game/carriers/helicopter/THeliMover.h"

#include "base/Random.h"
#include "core/CommandQueue.h"
#include "core/Commands.h"
#include "core/KeyCodes.h"
#include "core/TClock.h"
#include "core/TEvent.h"
#include "core/TTimeSource.h"
#include "game/carriers/CarrierTable.h"

#include "GameFolders.h"
#include "MoverDriver.h"
#include "PostedCommands.h"
#include "RecordingSound.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>
#include <utility>
#include <vector>

namespace pelzo {
namespace {

using test::TRecordingSound;

// For four boxes the heights shrink from 400 by a factor of about 1.4: 400, 286, 204, 146. Each
// width is about 0.68 of its height, so 400 gives 272 and 146 gives 99.
TEST(HelicopterBoxes, GrowByTheRatioAndFillTheScreen) {
    const std::vector<TSize> four = HelicopterBoxes(4, 800, 600);
    ASSERT_EQ(four.size(), 4u);
    EXPECT_EQ(four[3].h, 400);
    EXPECT_EQ(four[0].h, 146);
    EXPECT_EQ(four[0].w, 99);
    EXPECT_EQ(four[3].w, 272);
    for (const int n : {2, 3, 5, 6}) {
        const std::vector<TSize> boxes = HelicopterBoxes(n, 800, 600);
        int width = 0;
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            width += boxes[i].w;
            if (i > 0) {
                EXPECT_GT(boxes[i].h, boxes[i - 1].h) << n;
            }
        }
        // The boxes and the 25 px gaps between them together fill 780 of the 800 px. The tolerance
        // of n allows one pixel of rounding for each box.
        EXPECT_NEAR(width + (n - 1) * 25, 780, n) << n;
    }
}

// The fixture owns the mover and everything it is built on. Its sound and pictures are members
// declared before the mover, so they outlive it.
class Helicopter : public test::GameFolders {
protected:
    void SetUp() override {
        GameFolders::SetUp();
        time = &UseFakeClock();
        // A fixed seed, set before NewArrangement shuffles, gives the same start row on each run.
        SeedRandom(3);
        mover = std::make_unique<THeliMover>(pictures);
        mover->SetSoundOutput(sound);
        mover->SetInputMode(InputMode::Keys);
        mover->lines = {"a.png", "a.png", "a.png", "a.png"};
        mover->objectCount = 4;
        mover->placeCount = 4;
        mover->CreateCarrier();
        mover->NewArrangement();
        mover->StartAttempt();
        driver = std::make_unique<test::MoverDriver>(*mover, *time);
    }
    // The driver was built on the mover, and the mover on the pictures, so they are dropped in
    // that order before the base class tears down the folders.
    void TearDown() override {
        driver.reset();
        mover.reset();
        GameFolders::TearDown();
    }
    // Replaces the shuffled row with a known one and starts afresh. The order {0, 1, 2, 3, -1, -1}
    // is the solved row, and -1 fills the slots beyond the four objects. The boxes are computed
    // for four, so the mover must still hold four objects.
    void Arrange(std::array<int, kMaxObjects> order) {
        mover->startOrder = order;
        mover->BuildObjects(HelicopterBoxes(4, 800, 600), 0);
        mover->StartAttempt();
    }
    // Turns, keys and the declaration as the sequence hands them over.
    void Turn(TEvent event = {}) { driver->Turn(event); }
    void Key(int k) { driver->Key(k); }
    // Returns whether `done` became true before `max` ran out, so callers assert on the result.
    // Some tests count inside `done`, which is why it may have side effects.
    template <typename F> bool RunUntil(F done, int max = 3000) {
        return driver->RunUntil(done, max);
    }
    void Declare() { driver->Declare(); }
    // Takes the object under the hook, puts it down again and declares with
    // the hook still down.
    bool DeclareWithTheHookDown() {
        Key(key::Down);
        if (!RunUntil([&] { return Settled(); })) {
            return false;
        }
        // The hook is still at the object after the take, so the same key now puts it down. No
        // withdraw follows, which leaves the hook lowered.
        Key(key::Down);
        if (!RunUntil([&] { return Settled() && !mover->carrying; })) {
            return false;
        }
        // Empties the queue so that nothing posted earlier is handled ahead of the declaration.
        ClearCommands();
        Declare();
        return true;
    }
    bool Settled() const { return driver->Settled(); }

    // Points at the clock that UseFakeClock installed; the fixture does not own it.
    TFakeTimeSource* time = nullptr;
    TRecordingSound sound;
    TCarrierPictures pictures;
    std::unique_ptr<THeliMover> mover;
    std::unique_ptr<test::MoverDriver> driver;
};

TEST_F(Helicopter, TheTableGivesTheHelicopterForKindZero) {
    const std::unique_ptr<TMover> made = MakeMover(CarrierKind::Helicopter, pictures);
    ASSERT_NE(dynamic_cast<THeliMover*>(made.get()), nullptr);
    EXPECT_EQ(made->kind, CarrierKind::Helicopter);
    EXPECT_EQ(made->soundGroup, 1);
    EXPECT_EQ(made->instructionId, 2);
}

TEST_F(Helicopter, TurnsInSixStepsBeforeMovingTheOtherWay) {
    Arrange({1, 2, 3, 0, -1, -1}); // the carrier starts at place 1
    THelicopter& heli = *mover->Helicopter();
    ASSERT_EQ(heli.frame, THelicopter::kFacingRight);
    Key(key::Left);
    EXPECT_EQ(mover->state, MoverState::TurningLeft);
    // The list begins with the frame shown after the key was handled, so the check below covers
    // the steps from there on.
    std::vector<int> frames{heli.frame};
    // The size limit ends the loop if the turn never finishes; the checks after it then fail
    // instead of the test hanging.
    while (mover->state == MoverState::TurningLeft && frames.size() < 20) {
        Turn();
        frames.push_back(heli.frame);
    }
    // One picture per 50 ms step, through every turning picture.
    for (std::size_t i = 1; i < frames.size(); ++i) {
        EXPECT_EQ(frames[i], frames[i - 1] - 1);
    }
    EXPECT_EQ(heli.frame, THelicopter::kFacingLeft);
    // The one key press leads through the turn straight into the flight, with no second command.
    EXPECT_EQ(mover->state, MoverState::MovingPrevious);
    ASSERT_TRUE(RunUntil([&] { return Settled(); }));
    EXPECT_EQ(mover->place, 0);
    // The flight ends with the helicopter's centre over the middle of the object, which is where
    // the hook has to come down.
    EXPECT_EQ(heli.CentreX(), mover->Object(0)->X() + mover->Object(0)->Width() / 2);
    // Facing left now, a move right turns first.
    Key(key::Right);
    EXPECT_EQ(mover->state, MoverState::TurningRight);
}

TEST_F(Helicopter, HookTakesAndPutsDownWithItsSounds) {
    Arrange({1, 2, 3, 0, -1, -1});
    Key(key::Down);
    ASSERT_TRUE(RunUntil([&] { return Settled(); }));
    EXPECT_TRUE(mover->carrying);
    EXPECT_EQ(mover->state, MoverState::AtObject);
    EXPECT_TRUE(sound.Heard(1, 0));
    const TObjToMove* carried = mover->Object(mover->place);
    // With the hook still lowered, the bottom edge of the taken object is at 589 on the 600 px
    // screen.
    EXPECT_EQ(carried->Y() + carried->Height(), 600 - 1 - 10);
    Key(key::Down);
    ASSERT_TRUE(RunUntil([&] { return Settled(); }));
    EXPECT_FALSE(mover->carrying);
    EXPECT_TRUE(sound.Heard(1, 1));
}

TEST_F(Helicopter, RightArrangementWithTheHookDownRaisesItThenTheObjectsJumpAway) {
    Arrange({0, 1, 2, 3, -1, -1});
    ASSERT_TRUE(DeclareWithTheHookDown());
    // The declaration is accepted at once, but the success waits: the hook must be all the way up,
    // with reach back at 0, before the state becomes Right.
    EXPECT_EQ(mover->state, MoverState::Withdrawing);
    ASSERT_TRUE(RunUntil([&] { return mover->state == MoverState::Right; }, 100));
    EXPECT_EQ(mover->reach, 0);
    EXPECT_TRUE(sound.Heard(7, 1));
    EXPECT_TRUE(sound.Heard(1, 4));
    ASSERT_TRUE(RunUntil([&] { return mover->state == MoverState::Waiting; }, 3000));
    for (int i = 0; i < 4; ++i) {
        // X below minus the width means that the right edge has passed the left side of the screen
        // too: an object 99 px wide has to be left of -99.
        EXPECT_LT(mover->Object(i)->X(), -mover->Object(i)->Width());
    }
    // Ten turns more give a second cmExerciseOver the chance to appear; the count below must still
    // be one.
    for (int i = 0; i < 10; ++i) {
        Turn();
    }
    EXPECT_EQ(std::count(driver->delivered.begin(), driver->delivered.end(), cmExerciseOver), 1);
}

TEST_F(Helicopter, ReachingWhileTheHookRisesForARightArrangementKeepsTheSuccess) {
    Arrange({0, 1, 2, 3, -1, -1});
    ASSERT_TRUE(DeclareWithTheHookDown());
    ASSERT_EQ(mover->state, MoverState::Withdrawing);
    // The declaration was taken; a reach now must not cancel the success,
    // or the exercise could never end.
    Key(key::Down);
    EXPECT_FALSE(mover->carrying);
    ASSERT_TRUE(RunUntil([&] { return mover->state == MoverState::Right; }, 100));
    // Reaching the Right state is not enough: the success must also run on until it posts the end
    // of the exercise.
    ASSERT_TRUE(RunUntil([&] { return mover->ExerciseOverPosted(); }));
}

TEST_F(Helicopter, CrashFallsByTheClockThroughItsPicturesToTheWreck) {
    THelicopter& heli = *mover->Helicopter();
    // Facing left means frames 2 and 3 only; the rest fall to the right.
    for (const auto& [frame, base, dx] :
         {std::tuple{2, 9, -7}, std::tuple{3, 9, -7}, std::tuple{4, 17, 7}, std::tuple{8, 17, 7}}) {
        heli.frame = frame;
        heli.StartCrash();
        EXPECT_EQ(heli.crashBase, base) << frame;
        EXPECT_EQ(heli.crashDx, dx) << frame;
        // A crash brings a parachute with it, so it is removed before the next case starts another
        // crash.
        heli.parachute.reset();
    }
    heli.frame = 8;
    heli.MoveTo(300, 0);
    // The four crashes above have been recorded as well; without this the exact comparison below
    // would find more than one sound.
    sound.effects.clear();
    heli.StartCrash(); // no pictures here: the centre is the top-left corner
    EXPECT_EQ(sound.effects, (std::vector<std::pair<int, int>>{{1, 6}}));
    EXPECT_EQ(heli.crashStartY, 0);
    time->Advance(100);
    (void)heli.UpdateCrash();
    EXPECT_EQ(heli.X(), 300) << "a step needs more than 100 ms";
    // Centre row and picture after each step: gravity 5 px per step, pictures
    // 0..4 by 40 rows, 5 from row 200, the impact at 400, the wreck at 540.
    const std::vector<std::pair<int, int>> expected{
        {0, 0},   {5, 0},   {15, 0},  {30, 0},  {50, 1},  {75, 1},  {105, 2}, {140, 3},
        {180, 4}, {225, 5}, {275, 5}, {330, 5}, {390, 5}, {400, 6}, {540, 7}};
    std::vector<std::pair<int, int>> seen;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // 101 ms is just over the limit, so each pass makes one step. The fall speed starts at 0
        // and grows by 5: the rows go 0, 5, 15, 30, 50. After row 390 the next 65 px would give
        // 455, but the impact holds the centre at 400 for one step before the wreck appears at
        // 540.
        time->Advance(101);
        (void)heli.UpdateCrash();
        seen.emplace_back(heli.Y(), heli.crashFrame);
        // The sound belongs to the wreck, so it may be heard only from the last of the fifteen
        // steps.
        EXPECT_EQ(sound.Heard(1, 7), i + 1 == expected.size()) << i;
    }
    EXPECT_EQ(seen, expected);
    // Sideways 7 px a step until the impact stops it.
    EXPECT_EQ(heli.X(), 300 + 14 * 7);
    // Time that passes after the wreck has appeared must not move it any further.
    time->Advance(500);
    (void)heli.UpdateCrash();
    EXPECT_EQ(heli.Y(), 540);
    EXPECT_EQ(heli.X(), 300 + 14 * 7);
}

TEST_F(Helicopter, SolutionAfterTheSecondErrorStartsWithTheHookUp) {
    // The object under the hook is in its place: the solution begins with a flight.
    Arrange({0, 2, 1, 3, -1, -1});
    // With one error already counted, the next wrong declaration is the second, the one that
    // starts the automatic solution.
    mover->errors = 1;
    ASSERT_TRUE(DeclareWithTheHookDown());
    ASSERT_EQ(mover->errors, 2);
    ASSERT_TRUE(mover->autoPlay);
    // Makes sure that the solution really begins with the hook lowered; otherwise the count below
    // would prove nothing.
    ASSERT_GT(mover->reach, 0);
    int flyingWithTheHookDown = 0;
    ASSERT_TRUE(RunUntil([&] {
        const bool flying =
            mover->state == MoverState::MovingNext || mover->state == MoverState::MovingPrevious;
        // Only flights without a load are counted, since a carried object may hang on a hook that
        // is partly out.
        flyingWithTheHookDown += flying && mover->reach > 0 && !mover->carrying ? 1 : 0;
        return mover->IsSolved() && mover->state == MoverState::Waiting;
    }));
    EXPECT_EQ(flyingWithTheHookDown, 0);
}

TEST_F(Helicopter, TheCarriedObjectClearsEveryStandingOneThroughoutTheSolution) {
    // A square picture fills its boxes' widths: the two largest of three
    // would otherwise touch in flight.
    SurfacePtr square{SDL_CreateRGBSurfaceWithFormat(0, 90, 90, 24, SDL_PIXELFORMAT_RGB24)};
    ASSERT_NE(square, nullptr);
    SDL_FillRect(square.get(), nullptr, SDL_MapRGB(square->format, 200, 40, 40));
    // Saved in the test's user folder, where the mover is to find it under the plain name used in
    // `lines`.
    ASSERT_EQ(SDL_SaveBMP(square.get(), (m_user / "quadro.bmp").c_str()), 0);
    for (const int n : {2, 3, 4, 6}) {
        SCOPED_TRACE(n);
        mover->lines.assign(static_cast<std::size_t>(n), "quadro.bmp");
        mover->objectCount = n;
        mover->placeCount = n;
        // Set again for each count, because the declaration below raises it to 2.
        mover->errors = 1;
        mover->NewArrangement();
        mover->StartAttempt();
        // The sizes keep their order: the solution is still smallest first.
        std::vector<int> heights(static_cast<std::size_t>(n));
        for (int p = 0; p < n; ++p) {
            // Heights are filed under each object's right place, so a sorted list means that the
            // solved row runs from smallest to largest.
            heights[static_cast<std::size_t>(mover->Object(p)->rightPlace)] =
                mover->Object(p)->Height();
        }
        EXPECT_TRUE(std::is_sorted(heights.begin(), heights.end()));
        Declare();
        ASSERT_TRUE(mover->autoPlay);
        int carriedTurns = 0;
        int touching = 0;
        ASSERT_TRUE(RunUntil(
            [&] {
                const TObjToMove* c = mover->carrying ? mover->Object(mover->place) : nullptr;
                for (int p = 0; c != nullptr && p < n; ++p) {
                    const TObjToMove* o = mover->Object(p);
                    // Two rectangles overlap when each begins before the other ends, both across
                    // and down. The comparisons are strict, so sharing an edge does not count: a
                    // carried object at 100 with width 50 does not touch one standing at 150.
                    touching +=
                        o != c && o->X() < c->X() + c->Width() && c->X() < o->X() + o->Width() &&
                                o->Y() < c->Y() + c->Height() && c->Y() < o->Y() + o->Height()
                            ? 1
                            : 0;
                }
                carriedTurns += c != nullptr ? 1 : 0;
                return !mover->autoPlay;
            },
            10000));
        // Without a single turn spent carrying, the zero below would be reached without testing
        // anything.
        EXPECT_GT(carriedTurns, 0);
        EXPECT_EQ(touching, 0);
    }
}

TEST_F(Helicopter, KeysPressedRightAfterTheSecondWrongDeclarationDoNotDisturbTheSolution) {
    const auto channel = [](int c) {
        TEvent e;
        e.SetChannel(c, 0);
        return e;
    };
    const auto arrow = [](int k) {
        TEvent e;
        e.keyState = ksPressed;
        e.sym = k;
        e.key = k;
        return e;
    };
    TEvent enter;
    enter.keyState = ksPressed;
    enter.key = key::Return;
    // A left arrow mashed together with Enter, facing left: the move reaches
    // the mover after the solution began. A second press of the switch on the
    // check symbol: a declaration the solution must not count.
    struct Case {
        InputMode mode;
        TEvent first;
        TEvent second;
    };
    for (const Case& c : {Case{InputMode::Keys, enter, arrow(key::Left)},
                          Case{InputMode::Scanning, channel(0), channel(0)}}) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        mover->SetInputMode(c.mode);
        Arrange({1, 0, 3, 2, -1, -1});
        mover->errors = 1;
        // Puts the marker on the check symbol, so that channel 0 declares instead of moving.
        mover->scanPosition = 4;
        mover->scanFresh = false;
        THelicopter& heli = *mover->Helicopter();
        // Turned directly and not by a command, so the left arrow can start a flight at once
        // without the turning phase.
        while (heli.frame != THelicopter::kFacingLeft) {
            heli.Turn(-1);
        }
        Turn(c.first);
        // Arrives one turn after the declaration, when the solution is taking over.
        Turn(c.second);
        ASSERT_TRUE(mover->autoPlay);
        int hookOffThePlace = 0;
        ASSERT_TRUE(RunUntil(
            [&] {
                const TObjToMove* o = mover->Object(mover->place);
                // Counts turns in which the hook goes down while the helicopter is not centred
                // over the object at its place, as would happen if the stray move changed the
                // place during the solution.
                hookOffThePlace += mover->state == MoverState::Reaching && o != nullptr &&
                                           heli.CentreX() != o->X() + o->Width() / 2
                                       ? 1
                                       : 0;
                return !mover->autoPlay;
            },
            5000));
        EXPECT_EQ(hookOffThePlace, 0);
        // Still 2 and not 3: the second declaration was not taken as another error.
        EXPECT_EQ(mover->errors, 2);
        EXPECT_EQ(mover->state, MoverState::Waiting);
        // Leftover commands must not reach the next case.
        ClearCommands();
    }
}

TEST_F(Helicopter, AfterTheThirdCrashTheWreckAndThePilotStayUntilTheExerciseEnds) {
    Arrange({1, 0, 3, 2, -1, -1});
    mover->errors = 2;
    Declare();
    ASSERT_EQ(mover->errors, 3);
    THelicopter& heli = *mover->Helicopter();
    // The last words are still being spoken when the pilot lands.
    sound.busy = true;
    ASSERT_TRUE(RunUntil([&] {
        return heli.crashFrame == THelicopter::kWreckFrame && heli.Parachute() != nullptr &&
               heli.Parachute()->Landed();
    }));
    // Two seconds: longer than the last picture stands by itself.
    for (int i = 0; i < 40; ++i) {
        Turn();
    }
    // The pilot has landed and the picture has stood long enough, so only the busy sound holds
    // back the end.
    EXPECT_FALSE(mover->ExerciseOverPosted());
    EXPECT_EQ(mover->state, MoverState::Wrong);
    EXPECT_EQ(heli.Y(), 540);
    ASSERT_NE(heli.Parachute(), nullptr);
    EXPECT_TRUE(heli.Parachute()->Landed());
    sound.busy = false;
    // One turn is enough, because the other waits ran out during the forty turns above.
    Turn();
    EXPECT_TRUE(mover->ExerciseOverPosted());
}

TEST_F(Helicopter, ErrorsCrashThenPlayTheSolutionThenCrashAndEnd) {
    Arrange({1, 0, 3, 2, -1, -1});

    // First error: crash, parachute, a new attempt when it has landed.
    Declare();
    ASSERT_EQ(mover->state, MoverState::Wrong);
    ASSERT_NE(mover->Helicopter()->Parachute(), nullptr);
    EXPECT_TRUE(sound.Heard(1, 6));
    ASSERT_TRUE(RunUntil([&] { return mover->state == MoverState::Waiting; }));
    EXPECT_TRUE(sound.Heard(1, 7));
    EXPECT_EQ(mover->Helicopter()->Parachute(), nullptr);
    // Back at the top row without a parachute: the new attempt has cleared away the crash.
    EXPECT_EQ(mover->Helicopter()->Y(), 0);
    EXPECT_EQ(mover->errors, 1);
    // The first error keeps the exercise going, so no command may have been posted for the
    // sequence.
    EXPECT_TRUE(test::TakeAllCommands().empty());

    // Second error: the helicopter solves it, then a new shuffle is played.
    Declare();
    EXPECT_EQ(mover->errors, 2);
    EXPECT_TRUE(mover->autoPlay);
    ASSERT_TRUE(RunUntil([&] { return !mover->autoPlay; }, 5000));
    // The solution left a solved row, so an unsolved one shows that the objects were shuffled
    // again.
    EXPECT_FALSE(mover->IsSolved());

    // Third error: crash, and the exercise ends once the parachute landed.
    ClearCommands();
    Declare();
    EXPECT_EQ(mover->errors, 3);
    std::vector<int> posted;
    ASSERT_TRUE(RunUntil([&] {
        // Taking the commands empties the queue, so each is seen once; they are gathered here
        // until the first ones arrive.
        const std::vector<int> now = test::TakeAllCommands();
        posted.insert(posted.end(), now.begin(), now.end());
        return !posted.empty();
    }));
    EXPECT_EQ(posted, std::vector<int>{cmExerciseOver});
    // Fifty turns more show that the end is not posted twice.
    for (int i = 0; i < 50; ++i) {
        Turn();
    }
    EXPECT_TRUE(test::TakeAllCommands().empty());
}

TEST_F(Helicopter, TwoSwitchesAloneSolveTheExerciseThroughTheScanMarker) {
    mover->SetInputMode(InputMode::Scanning);
    mover->CreateScanMarker();
    Arrange({2, 0, 3, 1, -1, -1});
    const auto channel = [](int c) {
        TEvent e;
        e.SetChannel(c, 0);
        return e;
    };
    // Channel 1 steps the marker, channel 0 takes the move it shows.
    const auto take = [&](int command) {
        // Steps the marker until it shows the wanted command. The limit of ten ends the search if
        // the row never offers it, and the assertion below then fails.
        for (int i = 0; i < 10 && ScanCommand(MoverLayout::Row, mover->scanPosition) != command;
             ++i) {
            Turn(channel(1));
        }
        ASSERT_EQ(ScanCommand(MoverLayout::Row, mover->scanPosition), command);
        Turn(channel(0));
        // The switch press only posts the command; this turn hands it to the mover, so that
        // Settled is not asked too early.
        Turn();
        ASSERT_TRUE(RunUntil([&] { return Settled(); }));
    };
    for (int moves = 0; moves < 100; ++moves) {
        // The decision function of the automatic solution serves as the player here, but its moves
        // go in through the switches alone.
        const TAutoDecision d =
            AutoDecide(mover->state, mover->carrying, mover->place, mover->RightPlaces());
        // Once the last object is down the row is solved even though the hook is still lowered.
        // There is no need to withdraw it first, as a right declaration raises it.
        if (d.allRight ||
            (mover->state == MoverState::AtObject && !mover->carrying && mover->IsSolved())) {
            break;
        }
        take(d.command);
        ASSERT_NE(mover->ScanMarker(), nullptr);
    }
    ASSERT_TRUE(mover->IsSolved());
    // The check symbol declares; the success runs to its end.
    take(cmArrangementDone);
    EXPECT_TRUE(sound.Heard(7, 1));
    EXPECT_TRUE(mover->ExerciseOverPosted());
    EXPECT_EQ(mover->errors, 0);
}

TEST_F(Helicopter, ParachuteStopsDriftingAtTheRightEdgeAndLands) {
    TPara para(820, 100, pictures); // a crash at the very edge
    int landedAt = -1;
    int stoppedX = -1;
    std::vector<std::pair<int, int>> early;
    for (int i = 0; i < 200 && landedAt < 0; ++i) {
        // Each pass gives the parachute one step, so `early` holds one row and picture per step.
        time->Advance(151);
        para.Update();
        if (i < 12) {
            early.emplace_back(para.Y(), para.frame);
        }
        // Once the drift has stopped, X must stay the same all the way down.
        if (stoppedX >= 0) {
            EXPECT_EQ(para.X(), stoppedX);
        } else if (para.dx == 0) {
            stoppedX = para.X();
        }
        if (para.Landed()) {
            landedAt = i;
        }
    }
    // The first step that passes the edge stops the drift, back inside (no
    // pictures here: the pilot is 0 px wide).
    EXPECT_EQ(stoppedX, 800);
    // Up 5 px, then 3 px more downward each step; the canopy opens (0..5)
    // and then swings 4, 3, 4, 5, 4, 3 ...
    const std::vector<std::pair<int, int>> expected{{95, 1},  {93, 2},  {94, 3},  {98, 4},
                                                    {105, 5}, {115, 4}, {128, 3}, {144, 4},
                                                    {163, 5}, {185, 4}, {210, 3}, {238, 4}};
    // The vertical speed runs -5, -2, 1, 4, 7, so from the start at 100 the rows are 95, 93, 94,
    // 98, 105.
    EXPECT_EQ(early, expected);
    ASSERT_GE(landedAt, 0);
    // The steps keep growing and would seldom end exactly on the landing row, so the pilot has to
    // be set onto it.
    EXPECT_EQ(para.Y(), TPara::kLandingRow);
    EXPECT_EQ(para.frame, TPara::kLandedFrame);
}

} // namespace
} // namespace pelzo
