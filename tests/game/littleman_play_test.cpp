// The little man played through the real main loop on the shipped exercise
// tipo5\frutta with the arrow keys and a wrong place on the way (skipped
// when the program folder has not been built); the results log is checked.
// The switch play test plays it with switches.

#include "core/Commands.h"
#include "game/carriers/littleman/TLittleManMover.h"

#include "LittleManPlan.h"
#include "LoopGame.h"

#include <cstring>
#include <string>
#include <vector>

namespace pelzo {
namespace {

class LittleManPlay : public test::LoopGame {
protected:
    void SetUp() override {
        LoopGame::SetUp();
        if (!UseBuiltProgram()) {
            GTEST_SKIP() << "no built program folder";
        }
        PlayListAs("Carla", "omino", "tipo5\\frutta\r\n");
    }
    [[nodiscard]] const TLittleManMover* Man() const {
        return dynamic_cast<const TLittleManMover*>(Mover());
    }
    // Turns until he stands still, dances or the game is over.
    [[nodiscard]] bool Calm() {
        return RunUntil([this] {
            const TLittleManMover* m = Man();
            return GameOver() || m == nullptr || m->state == MoverState::Right ||
                   (m->state == MoverState::Waiting && PendingCommands() == 0);
        });
    }
    void Key(SDL_Keycode key) {
        test::LoopHarness::Key(true, key);
        ASSERT_TRUE(Turn());
        test::LoopHarness::Key(false, key);
        ASSERT_TRUE(Turn());
        ASSERT_TRUE(Turn());
        ASSERT_TRUE(Calm());
    }
};

TEST_F(LittleManPlay, SolvedWithTheArrowKeysAfterAWrongPlace) {
    StartGame();
    ASSERT_TRUE(RunUntil([this] { return Man() != nullptr && Settled(); }));
    ASSERT_EQ(Objects(), 3);
    // Up: he takes the picture over him; down at once: never its own place
    // (no picture starts above it), so it bounces back.
    Key(SDLK_UP);
    const TLittleManMover* man = Man();
    ASSERT_NE(man, nullptr);
    ASSERT_TRUE(man->carrying);
    Key(SDLK_DOWN);
    EXPECT_EQ(Errors(), 1);
    ASSERT_TRUE(man->carrying);
    for (int moves = 0; moves < 60; ++moves) {
        const TLittleManMover* m = Man();
        const std::optional<int> move = m != nullptr ? test::LittleManNextMove(*m) : std::nullopt;
        if (!move) {
            break;
        }
        Key(KeyFor(*move));
    }
    ASSERT_TRUE(RunUntil([this] { return GameOver(); }));
    EXPECT_EQ(ExerciseRecords("Carla"),
              (std::vector<std::pair<std::uint32_t, std::int32_t>>{{4, 4}, {5, 3}, {6, 1}}));
}

} // namespace
} // namespace pelzo
