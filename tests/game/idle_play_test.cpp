// A game that nobody touches between moves, through the real main loop: the
// loop sleeps until input or until the time the game asked the clock about,
// so every wait, mishap, automatic solution and film must run by the clock.
// The clock here jumps by each wait the loop asks for, and a wait for input
// alone (the program would sleep until someone presses a key) is counted.

#include "core/Commands.h"
#include "game/carriers/littleman/TLittleManMover.h"
#include "game/carriers/wizard/TMagoMover.h"

#include "LittleManPlan.h"
#include "LoopGame.h"

#include <algorithm>
#include <cstdint>

namespace pelzo {
namespace {

// An hour: someone came back to the keyboard.
constexpr std::uint32_t kUntilSomeoneComes = 3'600'000;
// A mishap, a shown solution or a film takes seconds; a minute is a hang.
constexpr std::uint32_t kLongestWaitMs = 60'000;

class IdlePlay : public test::LoopGame {
protected:
    void SetUp() override {
        LoopGame::SetUp();
        harness->Clock().FollowWaits(kUntilSomeoneComes);
    }
    // One carrier's built-in list, with the film before every exercise.
    void PlayCarrier(CarrierKind kind) {
        currentProfile.gameMode = static_cast<std::uint32_t>(GameMode::Carriers);
        std::fill(std::begin(currentProfile.carriers), std::end(currentProfile.carriers), 0);
        currentProfile.carriers[KindNumber(kind)] = 1;
        currentProfile.demonstration = 1;
        currentProfile.keepEnds = 0;
        StartGame();
    }
    [[nodiscard]] std::uint32_t Now() { return harness->Clock().Now(); }
    // Loop turns that only sleep as the loop asks, until `done`; fails when
    // a turn would wait for input or the game takes a minute.
    template <typename F> bool IdleUntil(F done) {
        const std::uint32_t start = Now();
        while (!done()) {
            if (harness->Clock().WaitsForInputAlone() != 0) {
                ADD_FAILURE() << "the game sleeps until a key is pressed";
                return false;
            }
            if (Now() - start > kLongestWaitMs) {
                ADD_FAILURE() << "nothing happened for a minute";
                return false;
            }
            if (!MainLoopTurn(root, record)) {
                ADD_FAILURE() << "the loop ended";
                return false;
            }
        }
        return true;
    }
    // The child's turn: the film is over and the carrier waits.
    [[nodiscard]] bool ChildsTurn() const {
        const TMover* m = Mover();
        return !FilmShowing() && m != nullptr && !m->autoPlay && m->state == MoverState::Waiting &&
               Settled();
    }
    // A key pressed and let go, and the turns that take it: the key becomes
    // a command, which the next turn hands to the mover.
    void Tap(SDL_Keycode key) {
        test::LoopHarness::Key(true, key);
        test::LoopHarness::Key(false, key);
        for (int i = 0; i < 3; ++i) {
            ASSERT_TRUE(MainLoopTurn(root, record));
        }
    }
    // A wrong answer with the keys: Enter declares the shuffled row; the
    // wizard walks to the odd picture and casts his spell on it.
    void AnswerWrong() {
        auto* wizard = dynamic_cast<TMagoMover*>(Mover());
        if (wizard == nullptr) {
            Tap(SDLK_RETURN);
            return;
        }
        const int odd = wizard->OddPlace();
        for (int steps = 0; wizard->place != odd && steps < kMaxObjects; ++steps) {
            Tap(wizard->place < odd ? SDLK_RIGHT : SDLK_LEFT);
            ASSERT_TRUE(IdleUntil([this] { return ChildsTurn(); }));
        }
        ASSERT_EQ(wizard->place, odd);
        Tap(SDLK_UP);
    }
};

class IdleMishaps : public IdlePlay, public ::testing::WithParamInterface<CarrierKind> {};

// Three wrong answers and nothing else: the first mishap and a new attempt,
// the solution played by the carrier and a new attempt, the third mishap,
// its last picture held, and the next exercise's film and exercise, all by
// themselves.
TEST_P(IdleMishaps, ThreeWrongAnswersEndTheExerciseAndTheNextOneBegins) {
    if (!UseBuiltProgram()) {
        GTEST_SKIP() << "no built program folder";
    }
    PlayCarrier(GetParam());
    ASSERT_TRUE(IdleUntil([this] { return ChildsTurn(); }));

    AnswerWrong();
    ASSERT_TRUE(IdleUntil([this] { return Errors() == 1; }));
    ASSERT_TRUE(IdleUntil([this] { return ChildsTurn(); }));

    AnswerWrong();
    ASSERT_TRUE(IdleUntil([this] { return Errors() == 2; }));
    ASSERT_TRUE(IdleUntil([this] {
        const TMover* m = Mover();
        return m != nullptr && m->autoPlay;
    }));
    ASSERT_TRUE(IdleUntil([this] { return ChildsTurn(); }));
    const TMover* again = Mover();
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->autoRestarted) << "the shown solution gives the child a new attempt";

    AnswerWrong();
    ASSERT_TRUE(IdleUntil([this] { return Errors() == 3; }));
    ASSERT_TRUE(IdleUntil([this] {
        const TMover* m = Mover();
        return m != nullptr && !m->MishapRunning();
    }));
    const std::uint32_t mishapOver = Now();
    ASSERT_TRUE(IdleUntil([this] { return Played() == 1; }));
    EXPECT_GE(Now() - mishapOver, TMover::kLastPictureMs) << "the last picture stays a moment";
    ASSERT_TRUE(IdleUntil([this] { return ChildsTurn(); }));
    EXPECT_EQ(Errors(), 0) << "a new exercise";
}

INSTANTIATE_TEST_SUITE_P(Carriers, IdleMishaps,
                         ::testing::Values(CarrierKind::Helicopter, CarrierKind::Ufo,
                                           CarrierKind::Elevator, CarrierKind::Magnet,
                                           CarrierKind::Wizard),
                         [](const auto& tested) {
                             return std::to_string(KindNumber(tested.param));
                         });

// The little man has no declaration: a picture put on the wrong place
// bounces back into his hands, and the exercise ends with his dance.
TEST_F(IdlePlay, TheLittleMansBounceAndDanceEndHisExerciseByThemselves) {
    if (!UseBuiltProgram()) {
        GTEST_SKIP() << "no built program folder";
    }
    PlayCarrier(CarrierKind::LittleMan);
    ASSERT_TRUE(IdleUntil([this] { return ChildsTurn(); }));
    const auto man = [this] { return dynamic_cast<TLittleManMover*>(Mover()); };
    ASSERT_NE(man(), nullptr);
    bool bounced = false;
    int errors = 0;
    for (int moves = 0; moves < 200 && Played() == 0; ++moves) {
        TLittleManMover* m = man();
        ASSERT_NE(m, nullptr);
        errors = m->errors;
        std::optional<int> move = test::LittleManNextMove(*m);
        if (!move) {
            break;
        }
        // Once, the picture he carries goes down on the wrong place first.
        if (!bounced && m->carrying && *move != cmReach) {
            move = cmReach;
            bounced = true;
        }
        PostCommand(*move);
        ASSERT_TRUE(IdleUntil([&] { return Played() != 0 || ChildsTurn(); }));
    }
    EXPECT_TRUE(bounced);
    EXPECT_EQ(errors, 1);
    ASSERT_TRUE(IdleUntil([this] { return Played() == 1; }));
    ASSERT_TRUE(IdleUntil([this] { return ChildsTurn(); }));
}

} // namespace
} // namespace pelzo
