// The elevator and the magnet played through the real main loop with key
// events only, on the shipped exercises and pictures of the program folder
// (skipped when it has not been built): once to the solution with the arrow
// keys, once with three wrong declarations; the results log is checked.

#include "LoopGame.h"

#include <cstring>
#include <string>
#include <vector>

namespace pelzo {
namespace {

struct TShippedExercise {
    int kind;
    const char* line; // the activity-list line naming the exercise
    int objects;
};

class CarrierPlay : public test::LoopGame, public ::testing::WithParamInterface<TShippedExercise> {
protected:
    void SetUp() override {
        LoopGame::SetUp();
        if (!UseBuiltProgram()) {
            GTEST_SKIP() << "no built program folder";
        }
        PlayListAs("Carla", "prova", std::string(GetParam().line) + "\r\n");
        StartGame();
        ASSERT_TRUE(RunUntil([this] { return Settled(); }));
        const TMover* mover = Mover();
        ASSERT_NE(mover, nullptr);
        ASSERT_EQ(KindNumber(mover->kind), GetParam().kind);
        ASSERT_EQ(Objects(), GetParam().objects);
    }
};

TEST_P(CarrierPlay, SolvedWithTheArrowKeys) {
    Solve();
    Press(SDLK_RETURN);
    ASSERT_TRUE(RunUntil([this] { return GameOver(); }));
    EXPECT_EQ(ExerciseRecords("Carla"),
              (std::vector<std::pair<std::uint32_t, std::int32_t>>{
                  {4, GetParam().kind}, {5, GetParam().objects}, {6, 0}}));
}

TEST_P(CarrierPlay, ThreeWrongDeclarationsEndTheExercise) {
    // First error: the mishap, then the child tries again.
    Press(SDLK_RETURN);
    ASSERT_EQ(Errors(), 1);
    ASSERT_TRUE(InState(MoverState::Waiting));
    // Second: the carrier plays the solution, then a new arrangement starts.
    Press(SDLK_RETURN);
    ASSERT_EQ(Errors(), 2);
    ASSERT_TRUE(RunUntil([this] {
        const TMover* m = Mover();
        return m != nullptr && !m->autoPlay;
    }));
    ASSERT_TRUE(RunUntil([this] { return Settled(); }));
    // Third: the mishap, and the list (of one) is over.
    Press(SDLK_RETURN);
    ASSERT_TRUE(RunUntil([this] { return GameOver(); }));
    EXPECT_EQ(ExerciseRecords("Carla"),
              (std::vector<std::pair<std::uint32_t, std::int32_t>>{
                  {4, GetParam().kind}, {5, GetParam().objects}, {6, 3}}));
}

INSTANTIATE_TEST_SUITE_P(Shipped, CarrierPlay,
                         ::testing::Values(TShippedExercise{2, "tipo3\\veicoli", 4},
                                           TShippedExercise{3, "tipo4\\frutta", 4}),
                         [](const auto& test) {
                             return std::string(test.param.kind == 2 ? "Elevator" : "Magnet");
                         });

} // namespace
} // namespace pelzo
