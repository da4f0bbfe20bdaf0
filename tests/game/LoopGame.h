#pragma once

// A game run through the real main loop on the fake clock: the game context
// sits inside a root context, every turn moves the clock on by 5 ms, and the
// test looks at the sequence and its mover between turns.

#include "base/FileAccess.h"
#include "base/TJoinFile.h"
#include "core/CommandQueue.h"
#include "core/Commands.h"
#include "core/MainLoop.h"
#include "game/demo/TPelzDemoContext.h"
#include "game/movers/MoverRules.h"
#include "game/session/TClosingContext.h"
#include "game/session/TPelzoGameContext.h"
#include "users/CurrentProfile.h"
#include "users/TDataFile.h"

#include "FrameFolders.h"
#include "GameFolders.h"
#include "LoopHarness.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pelzo::test {

// The screen a finished game gives way to.
class TMenuStandIn final : public TContext {};

class LoopGame : public GameFolders {
protected:
    void SetUp() override {
        GameFolders::SetUp();
        harness = std::make_unique<LoopHarness>();
    }
    void TearDown() override {
        LeaveAll(root);
        SetInner(root, nullptr);
        harness.reset();
        SetMainArchive(nullptr);
        GameFolders::TearDown();
    }

    // Plays from the built program folder, with its archive and shipped
    // exercises; false when it has not been built.
    bool UseBuiltProgram() {
        const std::optional<std::string> dir = BuiltProgramDir();
        if (!dir) {
            return false;
        }
        SetEnv("PELZO_PROGRAM_DIR", dir->c_str());
        archive = TJoinFile::Load("resource.bin");
        SetMainArchive(archive.get());
        return archive != nullptr;
    }

    // A list of two helicopter exercises, of three and four objects, that
    // the profile plays as its activity list.
    void UseTwoExerciseList() {
        WriteFile(m_user / "tipo1" / "mela.ese",
                  "img\\mela.png\r\nimg\\mela.png\r\nimg\\mela.png\r\n");
        WriteFile(m_user / "tipo1" / "pera.ese",
                  "img\\pera.png\r\nimg\\pera.png\r\nimg\\pera.png\r\nimg\\pera.png\r\n");
        PlayList("prova", "tipo1\\mela\r\ntipo1\\pera\r\n");
    }
    // Writes the activity list `name` with these lines into the user folder
    // and makes it the profile's game.
    void PlayList(const char* name, std::string_view lines) {
        WriteFile(m_user / "liste" / (std::string(name) + ".lst"), lines);
        currentProfile.gameMode = static_cast<std::uint32_t>(GameMode::ActivityList);
        std::strncpy(currentProfile.activityList, name, sizeof currentProfile.activityList - 1);
    }
    // The same, played by `child` with the results saved in the log.
    void PlayListAs(const char* child, const char* name, std::string_view lines) {
        PlayList(name, lines);
        currentProfile.saveResults = 1;
        std::strncpy(profileName, child, sizeof profileName - 1);
    }
    void StartGame() {
        SetInner(root, std::make_unique<TPelzoGameContext>(
                           [] { return std::make_unique<TMenuStandIn>(); }));
        EnterContext(root);
    }
    [[nodiscard]] bool GameOver() const {
        return dynamic_cast<TMenuStandIn*>(root.Inner()) != nullptr;
    }
    [[nodiscard]] TMover* Mover() const {
        const TPelzoContext* sequence = Sequence();
        return sequence != nullptr ? sequence->Mover() : nullptr;
    }
    // The game's pointer play; null without a game.
    [[nodiscard]] const TPointerPlay* Pointing() const {
        const TPelzoContext* sequence = Sequence();
        return sequence != nullptr ? &sequence->Pointing() : nullptr;
    }
    // Exercises finished in the list; -1 once the game has ended.
    [[nodiscard]] int Played() const {
        const TPelzoContext* sequence = Sequence();
        return sequence != nullptr ? sequence->PlayedCount() : -1;
    }
    // The line of the list the exercise in play comes from; -1 without a game.
    [[nodiscard]] int LineIndex() const {
        const TPelzoContext* sequence = Sequence();
        return sequence != nullptr ? sequence->LineIndex() : -1;
    }
    // The demonstration film runs before the exercise.
    [[nodiscard]] bool FilmShowing() const {
        const TPelzoContext* sequence = Sequence();
        return sequence != nullptr && dynamic_cast<TPelzDemoContext*>(sequence->Inner()) != nullptr;
    }
    // The celebration after the last exercise.
    [[nodiscard]] const TClosingContext* Celebration() const {
        const TPelzoContext* sequence = Sequence();
        return sequence != nullptr ? dynamic_cast<const TClosingContext*>(sequence->Inner())
                                   : nullptr;
    }
    // The mover waits for the child's next move and no command is on its way.
    [[nodiscard]] bool Settled() const {
        const TMover* m = Mover();
        return m == nullptr ||
               ((m->state == MoverState::Waiting || m->state == MoverState::AtObject) &&
                PendingCommands() == 0);
    }
    // The move that brings the current exercise nearer to its solution; none
    // once the objects stand right and the carrier is free (or no mover).
    [[nodiscard]] std::optional<int> NextSolvingMove() const {
        const TMover* m = Mover();
        if (m == nullptr) {
            return std::nullopt;
        }
        const TAutoDecision d = AutoDecide(m->state, m->carrying, m->place, m->RightPlaces());
        if (d.allRight || (m->state == MoverState::AtObject && !m->carrying && m->IsSolved())) {
            return std::nullopt;
        }
        return d.command;
    }
    bool Turn() {
        harness->Clock().Advance(5);
        if (!MainLoopTurn(root, record)) {
            ADD_FAILURE() << "the loop ended; command " << record.command;
            return false;
        }
        return true;
    }
    // Loop turns until `done` or the loop ended.
    template <typename F> bool RunUntil(F done, int max = 20000) {
        for (int i = 0; i < max; ++i) {
            if (done()) {
                return true;
            }
            if (!Turn()) {
                return false;
            }
        }
        return done();
    }

    // The current mover's errors and objects, -1 without a mover.
    [[nodiscard]] int Errors() const {
        const TMover* m = Mover();
        return m != nullptr ? m->errors : -1;
    }
    [[nodiscard]] int Objects() const {
        const TMover* m = Mover();
        return m != nullptr ? m->objectCount : -1;
    }
    [[nodiscard]] bool InState(MoverState s) const {
        const TMover* m = Mover();
        return m != nullptr && m->state == s;
    }
    // A key pressed and released, and the turns until the mover has done
    // what it stands for.
    void Press(SDL_Keycode key) {
        LoopHarness::Key(true, key);
        LoopHarness::Key(false, key);
        // The key reaches the mover, which posts its command for the next turn.
        for (int i = 0; i < 3; ++i) {
            ASSERT_TRUE(Turn());
        }
        ASSERT_TRUE(RunUntil([this] { return Settled(); }));
    }
    // The arrow key of a mover command: a row moves with left and right and
    // reaches down, a column moves with up and down and reaches right.
    [[nodiscard]] SDL_Keycode KeyFor(int command) const {
        const TMover* m = Mover();
        const bool column = m != nullptr && m->LayoutKind() == MoverLayout::Column;
        switch (command) {
        case cmNext:
            return column ? SDLK_DOWN : SDLK_RIGHT;
        case cmPrevious:
            return column ? SDLK_UP : SDLK_LEFT;
        case cmReach:
            return column ? SDLK_RIGHT : SDLK_DOWN;
        case cmWithdraw:
            return column ? SDLK_LEFT : SDLK_UP;
        default:
            ADD_FAILURE() << "no key for command " << command;
            return SDLK_UNKNOWN;
        }
    }
    // Plays the current exercise to its solution with the arrow keys.
    void Solve() {
        for (int moves = 0; moves < 200; ++moves) {
            const std::optional<int> move = NextSolvingMove();
            if (!move) {
                return;
            }
            Press(KeyFor(*move));
        }
        FAIL() << "not solved";
    }
    // Code and int32 value (-1 for other lengths) of every record logged
    // for the user.
    [[nodiscard]] static std::vector<std::pair<std::uint32_t, std::int32_t>>
    LoggedRecords(const char* user) {
        std::vector<std::pair<std::uint32_t, std::int32_t>> records;
        auto log = TDataFile::Open(sizeof(TProfileSettings), DataDir());
        EXPECT_TRUE(log);
        if (!log) {
            return records;
        }
        EXPECT_EQ(
            log->ExportUserLog(user,
                               [&records](std::uint32_t code, std::span<const std::uint8_t> data) {
                                   std::int32_t value = -1;
                                   if (data.size() == 4) {
                                       std::memcpy(&value, data.data(), 4);
                                   }
                                   records.emplace_back(code, value);
                                   return std::optional<std::string>("x");
                               }),
            ExportResult::Exported);
        return records;
    }

    // The records of the one exercise a user's log holds after the three of
    // the game's start: carrier, objects, errors.
    [[nodiscard]] static std::vector<std::pair<std::uint32_t, std::int32_t>>
    ExerciseRecords(const char* user) {
        const auto records = LoggedRecords(user);
        EXPECT_EQ(records.size(), 6u);
        return records.size() < 3 ? records
                                  : std::vector<std::pair<std::uint32_t, std::int32_t>>(
                                        records.begin() + 3, records.end());
    }

    std::unique_ptr<LoopHarness> harness;
    std::unique_ptr<TJoinFile> archive;
    TContext root;
    TEvent record;

private:
    [[nodiscard]] TPelzoContext* Sequence() const {
        const auto* game = dynamic_cast<TPelzoGameContext*>(root.Inner());
        return game != nullptr ? game->Sequence() : nullptr;
    }
};

} // namespace pelzo::test
