// A whole helicopter list played through the real main loop with key events
// only, the way a child at the keyboard plays it: one wrong declaration,
// then every object carried to its place and the right declaration; the
// results log is checked record by record.

#include "base/FileAccess.h"
#include "core/Commands.h"
#include "users/TDataFile.h"

#include "LoopGame.h"

#include <cstring>
#include <utility>
#include <vector>

namespace pelzo {
namespace {

class PlayThrough : public test::LoopGame {
protected:
    int Errors() const {
        const TMover* m = Mover();
        return m != nullptr ? m->errors : -1;
    }
    int Objects() const {
        const TMover* m = Mover();
        return m != nullptr ? m->objectCount : -1;
    }
    bool InState(MoverState s) const {
        const TMover* m = Mover();
        return m != nullptr && m->state == s;
    }
    void Press(SDL_Keycode key) {
        test::LoopHarness::Key(true, key);
        test::LoopHarness::Key(false, key);
        // The key reaches the mover, which posts its command for the next turn.
        for (int i = 0; i < 3; ++i) {
            ASSERT_TRUE(Turn());
        }
        ASSERT_TRUE(RunUntil([this] { return Settled(); }));
    }
    // Plays the current exercise to its solution with the arrow keys.
    void Solve() {
        for (int moves = 0; moves < 200; ++moves) {
            const std::optional<int> move = NextSolvingMove();
            if (!move) {
                return;
            }
            switch (*move) {
            case cmNext:
                Press(SDLK_RIGHT);
                break;
            case cmPrevious:
                Press(SDLK_LEFT);
                break;
            case cmReach:
                Press(SDLK_DOWN);
                break;
            case cmWithdraw:
                Press(SDLK_UP);
                break;
            default:
                FAIL() << "no key for command " << *move;
            }
        }
        FAIL() << "not solved";
    }
};

TEST_F(PlayThrough, AHelicopterListWithOneWrongDeclarationLogsEveryRecord) {
    UseTwoExerciseList();
    currentProfile.saveResults = 1;
    std::strcpy(profileName, "Carla");

    StartGame();
    ASSERT_TRUE(RunUntil([this] { return Settled(); }));

    std::vector<int> objectCounts;
    // First exercise: a wrong declaration first (the start is never solved).
    objectCounts.push_back(Objects());
    // Pressing Enter declares; the helicopter crashes, its pilot lands and
    // the child tries again.
    Press(SDLK_RETURN);
    ASSERT_TRUE(InState(MoverState::Waiting));
    EXPECT_EQ(Errors(), 1);
    for (int exercise = 0; exercise < 2; ++exercise) {
        if (exercise == 1) {
            objectCounts.push_back(Objects());
        }
        Solve();
        const int played = Played();
        Press(SDLK_RETURN);
        ASSERT_TRUE(RunUntil([this, played] { return Played() != played; }));
    }
    // The list is over: the game gave way to the next screen.
    ASSERT_TRUE(RunUntil([this] { return GameOver(); }));

    std::vector<std::pair<std::uint32_t, std::int32_t>> records;
    auto log = TDataFile::Open(sizeof(TProfileSettings), DataDir());
    ASSERT_TRUE(log);
    ASSERT_EQ(
        log->ExportUserLog("Carla",
                           [&records](std::uint32_t code, std::span<const std::uint8_t> data) {
                               std::int32_t value = -1;
                               if (data.size() == 4) {
                                   std::memcpy(&value, data.data(), 4);
                               }
                               records.emplace_back(code, value);
                               return std::optional<std::string>("x");
                           }),
        ExportResult::Exported);
    ASSERT_EQ(records.size(), 9u);
    EXPECT_EQ(records[0].first, 1u);
    EXPECT_EQ(records[1].first, 2u);
    EXPECT_EQ(records[2].first, 3u);
    const std::vector<std::pair<std::uint32_t, std::int32_t>> exercises(records.begin() + 3,
                                                                        records.end());
    EXPECT_EQ(exercises,
              (std::vector<std::pair<std::uint32_t, std::int32_t>>{
                  {4, 0}, {5, objectCounts[0]}, {6, 1}, {4, 0}, {5, objectCounts[1]}, {6, 0}}));
}

} // namespace
} // namespace pelzo
