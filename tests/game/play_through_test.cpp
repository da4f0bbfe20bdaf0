// A whole helicopter list played through the real main loop with key events
// only, the way a child at the keyboard plays it: one wrong declaration,
// then every object carried to its place and the right declaration; the
// results log is checked record by record.

#include "game/TPelzoGameContext.h"

#include "base/FileAccess.h"
#include "base/TDataFile.h"
#include "core/CommandQueue.h"
#include "core/Commands.h"
#include "core/MainLoop.h"
#include "game/MoverRules.h"
#include "users/CurrentProfile.h"

#include "GameFolders.h"
#include "LoopHarness.h"

#include <gtest/gtest.h>

#include <cstring>
#include <utility>
#include <vector>

namespace pelzo {
namespace {

class TMenuStandIn final : public TContext {};

class PlayThrough : public test::GameFolders {
protected:
    void SetUp() override {
        GameFolders::SetUp();
        harness = std::make_unique<test::LoopHarness>();
    }
    void TearDown() override {
        LeaveAll(root);
        SetInner(root, nullptr);
        harness.reset();
        GameFolders::TearDown();
    }

    TMover* Mover() const {
        const auto* game = dynamic_cast<TPelzoGameContext*>(root.Inner());
        return game != nullptr && game->Sequence() != nullptr ? game->Sequence()->Mover() : nullptr;
    }
    // Loop turns (each also moves the clock on) until `done` or the game ended.
    template <typename F> bool RunUntil(F done, int max = 20000) {
        for (int i = 0; i < max; ++i) {
            if (done()) {
                return true;
            }
            harness->Clock().Advance(5);
            if (!MainLoopTurn(root, record)) {
                ADD_FAILURE() << "the loop ended; mover " << (Mover() != nullptr) << " inner "
                              << (root.Inner() != nullptr) << " cmd " << record.command;
                return false;
            }
        }
        return done();
    }
    // Exercises finished in the list; -1 once the game has ended.
    int Played() const {
        const auto* game = dynamic_cast<TPelzoGameContext*>(root.Inner());
        return game != nullptr && game->Sequence() != nullptr ? game->Sequence()->PlayedCount()
                                                              : -1;
    }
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
    bool Settled() const {
        const TMover* m = Mover();
        return m == nullptr ||
               ((m->state == MoverState::Waiting || m->state == MoverState::AtObject) &&
                PendingCommands() == 0);
    }
    void Press(SDL_Keycode key) {
        test::LoopHarness::Key(true, key);
        test::LoopHarness::Key(false, key);
        // The key reaches the mover, which posts its command for the next turn.
        for (int i = 0; i < 3; ++i) {
            harness->Clock().Advance(5);
            ASSERT_TRUE(MainLoopTurn(root, record));
        }
        ASSERT_TRUE(RunUntil([this] { return Settled(); }));
    }
    // Plays the current exercise to its solution with the arrow keys.
    void Solve() {
        for (int moves = 0; moves < 200; ++moves) {
            TMover* m = Mover();
            ASSERT_NE(m, nullptr);
            const TAutoDecision d = AutoDecide(m->state, m->carrying, m->place, m->RightPlaces());
            if (d.allRight || (m->state == MoverState::AtObject && !m->carrying && m->IsSolved())) {
                return;
            }
            switch (d.command) {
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
                FAIL() << "no move in state " << static_cast<int>(m->state);
            }
        }
        FAIL() << "not solved";
    }

    std::unique_ptr<test::LoopHarness> harness;
    TContext root;
    TEvent record;
};

TEST_F(PlayThrough, AHelicopterListWithOneWrongDeclarationLogsEveryRecord) {
    WriteFile(m_user / "tipo1" / "mela.ese", "img\\mela.png\r\nimg\\mela.png\r\nimg\\mela.png\r\n");
    WriteFile(m_user / "tipo1" / "pera.ese",
              "img\\pera.png\r\nimg\\pera.png\r\nimg\\pera.png\r\nimg\\pera.png\r\n");
    WriteFile(m_user / "liste" / "prova.lst", "tipo1\\mela\r\ntipo1\\pera\r\n");
    currentProfile.gameMode = static_cast<std::uint32_t>(GameMode::ActivityList);
    std::strcpy(currentProfile.activityList, "prova");
    currentProfile.saveResults = 1;
    std::strcpy(profileName, "Carla");

    SetInner(root,
             std::make_unique<TPelzoGameContext>([] { return std::make_unique<TMenuStandIn>(); }));
    EnterContext(root);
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
    ASSERT_TRUE(RunUntil([this] { return dynamic_cast<TMenuStandIn*>(root.Inner()) != nullptr; }));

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
