#include "game/carriers/ufo/TUfoMover.h"

#include "base/Random.h"
#include "core/CommandQueue.h"
#include "core/Commands.h"
#include "core/KeyCodes.h"
#include "core/TClock.h"
#include "core/TTimeSource.h"
#include "game/carriers/CarrierTable.h"
#include "game/carriers/ufo/UfoRules.h"

#include "GameFolders.h"
#include "MoverDriver.h"
#include "RecordingSound.h"
#include "TestPictures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace pelzo {
namespace {

TEST(UfoRules, TheWidestBoxLeavesTheGapsOfTheRow) {
    for (const auto& [count, width] : {std::pair{3, 249}, std::pair{4, 184}, std::pair{5, 145},
                                       std::pair{6, 119}, std::pair{0, 0}}) {
        EXPECT_EQ(UfoMaxWidth(count, 800), width) << count;
    }
}

TEST(UfoRules, RimLightsRunFromTheRightEndToTheLeftEnd) {
    EXPECT_EQ(UfoRimLightColumns(0, 200), (std::vector<int>{100, 87, 50, 0, -50, -87, -100}));
    // Moved on by 3 degrees the seventh light has passed the left end.
    EXPECT_EQ(UfoRimLightColumns(3, 200), (std::vector<int>{100, 84, 45, -5, -54, -89}));
    EXPECT_EQ(UfoRimLightColumns(27, 200), (std::vector<int>{89, 54, 5, -45, -84, -100}));
}

class Ufo : public test::GameFolders {
protected:
    void SetUp() override {
        GameFolders::SetUp();
        time = &UseFakeClock();
        SeedRandom(3);
        // Four pictures of different heights; without the archive the
        // saucer has no picture and so no height.
        lines.clear();
        for (int i = 0; i < 4; ++i) {
            const std::string name = "p" + std::to_string(i) + ".bmp";
            WriteFile(m_user / name, test::Bmp(120, 80 + 30 * i, 200, 40, 40));
            lines.push_back(name);
        }
        Build(lines);
    }
    void TearDown() override {
        driver.reset();
        mover.reset();
        GameFolders::TearDown();
    }
    void Build(const std::vector<std::string>& pictureLines) {
        mover = std::make_unique<TUfoMover>(pictures);
        mover->SetSoundOutput(sound);
        mover->SetInputMode(InputMode::Keys);
        mover->lines = pictureLines;
        mover->objectCount = static_cast<int>(pictureLines.size());
        mover->placeCount = mover->objectCount;
        mover->CreateCarrier();
        mover->NewArrangement();
        mover->StartAttempt();
        driver = std::make_unique<test::MoverDriver>(*mover, *time);
    }
    void Arrange(const std::array<int, kMaxObjects>& order) { test::Rearrange(*mover, order, 0); }
    // Takes the object under the saucer and lifts it up to the saucer.
    void TakeAndLift() {
        driver->Key(key::Down);
        ASSERT_TRUE(driver->RunUntil([&] { return driver->Settled(); }));
        driver->Key(key::Up);
        ASSERT_TRUE(driver->RunUntil([&] { return driver->Settled(); }));
        ASSERT_TRUE(mover->carrying);
    }
    [[nodiscard]] int SaucerHeight() const {
        const SDL_Surface* saucer = mover->Ufo()->Shape();
        return saucer != nullptr ? saucer->h : 0;
    }
    [[nodiscard]] int Turns(MoverState while_, int max = 2000) {
        int n = 0;
        while (mover->state == while_ && n < max) {
            driver->Turn();
            ++n;
        }
        return n;
    }

    TFakeTimeSource* time = nullptr;
    test::TRecordingSound sound;
    TCarrierPictures pictures;
    std::vector<std::string> lines;
    std::unique_ptr<TUfoMover> mover;
    std::unique_ptr<test::MoverDriver> driver;
};

TEST_F(Ufo, TheTableGivesTheUfoForKindOne) {
    const std::unique_ptr<TMover> made = MakeMover(CarrierKind::Ufo, pictures);
    ASSERT_NE(dynamic_cast<TUfoMover*>(made.get()), nullptr);
    EXPECT_EQ(made->kind, CarrierKind::Ufo);
    EXPECT_EQ(made->soundGroup, 2);
    EXPECT_EQ(made->instructionId, 2);
    EXPECT_EQ(CarrierEntry(CarrierKind::Ufo).pictureType, 13);
}

TEST_F(Ufo, TheTallestFillsTheWidestBoxAndTheOthersItsWidth) {
    // 300 high (twice as wide), 100 high (square), 200 high (twice as wide).
    WriteFile(m_user / "a.bmp", test::Bmp(600, 300, 10, 200, 10));
    WriteFile(m_user / "b.bmp", test::Bmp(100, 100, 10, 200, 10));
    WriteFile(m_user / "c.bmp", test::Bmp(400, 200, 10, 200, 10));
    Build({"a.bmp", "b.bmp", "c.bmp"});
    std::vector<std::pair<int, int>> sizes(3);
    for (int p = 0; p < 3; ++p) {
        const TObjToMove* o = mover->Object(p);
        sizes[static_cast<std::size_t>(o->rightPlace)] = {o->Width(), o->Height()};
    }
    // The box (249, 300) for the tallest: 248 x 124; the others into
    // (248, 300), the height the tallest had: the square grows to 247.
    EXPECT_EQ(sizes, (std::vector<std::pair<int, int>>{{248, 124}, {247, 247}, {247, 124}}));
}

TEST_F(Ufo, ACarriedObjectClearsEveryStandingOneEvenWithTallPictures) {
    // Tall pictures: fitted as they are, two of them would overlap when one
    // is carried over the other.
    for (const char* name : {"t0.bmp", "t1.bmp", "t2.bmp"}) {
        WriteFile(m_user / name, test::Bmp(100, 300, 10, 10, 200));
    }
    Build({"t0.bmp", "t1.bmp", "t2.bmp"});
    std::vector<int> heights;
    for (int p = 0; p < 3; ++p) {
        heights.push_back(mover->Object(p)->Height());
    }
    std::sort(heights.rbegin(), heights.rend());
    EXPECT_GT(heights[1], 250) << "they keep most of their size";
    // The carried object hangs from the saucer's bottom; a standing one
    // rests 10 rows above the screen's bottom.
    TakeAndLift();
    const TObjToMove* carried = mover->Object(mover->place);
    EXPECT_EQ(carried->Y(), mover->Ufo()->Y() + SaucerHeight());
    for (int p = 0; p < 3; ++p) {
        const TObjToMove* o = mover->Object(p);
        if (o != carried) {
            EXPECT_LT(carried->Y() + carried->Height(), o->Y()) << p;
        }
    }
}

TEST_F(Ufo, TheBeamTakesAtOnceAndLiftsTenRowsEveryFiftyMilliseconds) {
    Arrange({1, 2, 3, 0, -1, -1});
    TObjToMove* o = mover->Object(mover->place);
    const int home = o->Y();
    driver->Key(key::Down);
    // The empty beam needs no travel: one step reaches, the next takes.
    driver->Turn();
    EXPECT_EQ(mover->state, MoverState::AtObject);
    EXPECT_TRUE(mover->carrying);
    EXPECT_EQ(mover->Ufo()->beamExtra, o->Height());
    EXPECT_EQ(mover->reach + SaucerHeight(), home) << "the beam ends on the object's top";
    EXPECT_EQ(sound.effects, (std::vector<std::pair<int, int>>{{2, 0}}));
    driver->Key(key::Up);
    ASSERT_EQ(mover->state, MoverState::Withdrawing);
    // The turn that took the command made the first step.
    std::vector<int> rows{o->Y()};
    while (mover->state == MoverState::Withdrawing && rows.size() < 100) {
        // A turn sooner than 50 ms after the last step moves nothing.
        const int before = o->Y();
        driver->Turn({}, 30);
        EXPECT_EQ(o->Y(), before);
        driver->Turn({}, 21);
        rows.push_back(o->Y());
        EXPECT_EQ(o->Y(), mover->reach + mover->Ufo()->Y() + SaucerHeight());
    }
    ASSERT_GE(rows.size(), 3u);
    EXPECT_EQ(rows[0], home - 10);
    EXPECT_EQ(rows[1], home - 20);
    EXPECT_EQ(mover->state, MoverState::Waiting);
    EXPECT_EQ(mover->reach, 0);
    EXPECT_EQ(o->Y(), SaucerHeight()) << "it hangs right under the saucer";
}

TEST_F(Ufo, PuttingDownEndsWithTheBeamGoneAndNoWithdrawing) {
    Arrange({1, 2, 3, 0, -1, -1});
    TakeAndLift();
    TObjToMove* o = mover->Object(mover->place);
    const int home = o->homeY;
    sound.effects.clear();
    driver->Key(key::Down);
    std::vector<MoverState> states;
    while (mover->carrying && states.size() < 200) {
        driver->Turn();
        states.push_back(mover->state);
    }
    EXPECT_EQ(mover->state, MoverState::Waiting);
    EXPECT_EQ(std::count(states.begin(), states.end(), MoverState::Withdrawing), 0);
    EXPECT_EQ(mover->reach, 0);
    EXPECT_EQ(o->Y(), home);
    EXPECT_EQ(sound.effects, (std::vector<std::pair<int, int>>{{2, 1}}));
}

TEST_F(Ufo, RightArrangementSendsTheObjectsUpOneAfterTheOther) {
    Arrange({0, 1, 2, 3, -1, -1});
    driver->Declare();
    ASSERT_EQ(mover->state, MoverState::Right);
    EXPECT_TRUE(sound.Heard(7, 1));
    // Only the first object flies; it speeds up by one row each step.
    const int y0 = mover->Object(0)->Y();
    const int y1 = mover->Object(1)->Y();
    for (int i = 0; i < 3; ++i) {
        driver->Turn();
    }
    // The turn of the declaration made the first step (1 row).
    EXPECT_EQ(mover->Object(0)->Y(), y0 - 2 - 3 - 4);
    EXPECT_EQ(mover->Object(1)->Y(), y1);
    ASSERT_TRUE(driver->RunUntil([&] { return mover->ExerciseOverPosted(); }));
    for (int p = 0; p < 4; ++p) {
        const TObjToMove* o = mover->Object(p);
        EXPECT_LT(o->Y() + o->Height(), 0) << p;
    }
    // One whoosh per object.
    EXPECT_EQ(std::count(sound.effects.begin(), sound.effects.end(), std::pair{2, 4}), 4);
}

TEST_F(Ufo, FirstErrorBreaksTheSaucerUpPhaseByPhaseThenTheChildTriesAgain) {
    Arrange({1, 0, 3, 2, -1, -1});
    mover->Ufo()->MoveTo(mover->Ufo()->X(), 0);
    driver->Declare();
    ASSERT_EQ(mover->state, MoverState::Wrong);
    ASSERT_TRUE(mover->Ufo()->BreakingUp());
    TUfo& ufo = *mover->Ufo();
    // Per phase: how many 50 ms steps (10 ms turns, for the pause) it lasts.
    std::vector<std::pair<int, int>> phases;
    std::vector<int> poofs;
    while (ufo.BreakingUp() && phases.size() < 10) {
        const int phase = ufo.phase;
        int turns = 0;
        while (ufo.BreakingUp() && ufo.phase == phase && turns < 500) {
            if (phase == TUfo::kPoofPhase) {
                poofs.push_back(ufo.blastFrame);
            }
            // The pause is 50 ms of the clock, however many turns come meanwhile.
            driver->Turn({}, phase == TUfo::kPausePhase ? 10 : 51);
            ++turns;
        }
        phases.emplace_back(phase, turns);
    }
    // Shaking for 7 steps (3 a step up to 21), the parts rise until they
    // have flown more than 260 rows (1 + 2 + ... + 23), each poof picture
    // two steps, then an empty sky for more than 50 ms.
    EXPECT_EQ(phases, (std::vector<std::pair<int, int>>{{1, 7}, {2, 23}, {3, 8}, {4, 6}}));
    EXPECT_EQ(poofs, (std::vector<int>{5, 5, 6, 6, 7, 7, 8, 8}));
    EXPECT_EQ(std::count(sound.effects.begin(), sound.effects.end(), std::pair{2, 5}), 1);
    // Whole again, and a new attempt with the objects where they were.
    EXPECT_EQ(mover->state, MoverState::Waiting);
    EXPECT_EQ(mover->errors, 1);
    EXPECT_EQ(ufo.Y(), 0);
    EXPECT_EQ(ufo.phase, TUfo::kShakePhase);
    EXPECT_EQ(ufo.rise, 0);
    EXPECT_EQ(mover->RightPlaces(), (std::vector<int>{1, 0, 3, 2}));
    EXPECT_FALSE(mover->ExerciseOverPosted());
}

TEST_F(Ufo, SecondErrorPlaysTheSolutionThenANewShuffle) {
    Arrange({1, 0, 3, 2, -1, -1});
    mover->errors = 1;
    driver->Declare();
    EXPECT_EQ(mover->errors, 2);
    EXPECT_TRUE(mover->autoPlay);
    EXPECT_FALSE(mover->Ufo()->BreakingUp());
    EXPECT_TRUE(sound.Heard(7, 2));
    bool solved = false;
    ASSERT_TRUE(driver->RunUntil(
        [&] {
            solved = solved || mover->IsSolved();
            return !mover->autoPlay;
        },
        5000));
    EXPECT_TRUE(solved);
    EXPECT_FALSE(mover->IsSolved()) << "a new shuffle for the child";
    EXPECT_FALSE(mover->ExerciseOverPosted());
}

TEST_F(Ufo, AfterTheThirdErrorTheExerciseEndsOnlyWhenTheBreakUpAndTheSoundsAreOver) {
    Arrange({1, 0, 3, 2, -1, -1});
    mover->errors = 2;
    driver->Declare();
    ASSERT_EQ(mover->errors, 3);
    ASSERT_TRUE(mover->Ufo()->BreakingUp());
    sound.busy = true;
    while (mover->Ufo()->BreakingUp() && driver->delivered.size() < 1000) {
        EXPECT_FALSE(mover->ExerciseOverPosted());
        driver->Turn();
    }
    // The saucer is whole again, the last words are still being spoken for
    // two seconds, longer than the last picture stands by itself.
    for (int i = 0; i < 40; ++i) {
        driver->Turn();
    }
    EXPECT_FALSE(mover->ExerciseOverPosted());
    EXPECT_EQ(mover->state, MoverState::Wrong);
    EXPECT_FALSE(mover->Ufo()->BreakingUp()) << "the break-up is not played twice";
    sound.busy = false;
    driver->Turn();
    EXPECT_TRUE(mover->ExerciseOverPosted());
    EXPECT_EQ(std::count(sound.effects.begin(), sound.effects.end(), std::pair{2, 5}), 1);
}

} // namespace
} // namespace pelzo
