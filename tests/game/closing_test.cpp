// The celebration at the end of a game: what it shows, that it ends by
// itself after a few seconds or at once on a key, a mouse button or a
// switch, and that a finished game shows it before the main menu while a
// game the child left does not.

#include "base/TStringTable.h"
#include "core/Commands.h"
#include "core/MainLoop.h"
#include "game/session/TClosingContext.h"
#include "graphics/TScreen.h"

#include "LoopGame.h"
#include "RecordingSound.h"
#include "tests/support/BuiltProgram.h"

#include <gtest/gtest.h>

#include <string>

namespace pelzo {
namespace {

class Closing : public test::LoopGame {
protected:
    void SetUp() override {
        LoopGame::SetUp();
        ASSERT_TRUE(test::UseBuiltTexts("en"));
    }
    void TearDown() override {
        LoopGame::TearDown();
        SetStringTable(nullptr);
    }
    // A celebration for Anna inside the root context.
    TClosingContext* Show(TGameSummary summary) {
        auto closing = std::make_unique<TClosingContext>(std::move(summary), pictures, sound);
        TClosingContext* shown = closing.get();
        SetInner(root, std::move(closing));
        return shown;
    }
    [[nodiscard]] static TGameSummary Anna() {
        return {"Anna", 2, 3, {CarrierKind::Helicopter, CarrierKind::Wizard}};
    }
    // Turns of 5 ms until the celebration is gone; the commands it posted.
    std::vector<int> RunToEnd(int maxTurns = 2000) {
        std::vector<int> commands;
        for (int i = 0; i < maxTurns && root.Inner() != nullptr; ++i) {
            harness->Clock().Advance(5);
            if (!MainLoopTurn(root, record)) {
                break;
            }
            commands.push_back(record.command);
        }
        // The turn after it left carries what it posted.
        harness->Clock().Advance(5);
        (void)MainLoopTurn(root, record);
        commands.push_back(record.command);
        return commands;
    }

    TCarrierPictures pictures;
    test::TRecordingSound sound;
};

TEST_F(Closing, ShowsTheNameTheSolvedCountAndPlaysTheJingle) {
    TClosingContext* closing = Show(Anna());
    EXPECT_EQ(closing->Greeting(), "Well done, Anna!");
    EXPECT_EQ(closing->SolvedLine(), "Exercises solved: 2 of 3");
    EXPECT_TRUE(sound.Heard(3, 4));
    TGameSummary nameless = Anna();
    nameless.childName.clear();
    TClosingContext* second = Show(nameless);
    EXPECT_EQ(second->Greeting(), "Well done!");
}

TEST_F(Closing, EndsByItselfAfterItsTimeAndSaysTheGameIsOver) {
    Show(Anna());
    const std::uint32_t start = harness->Clock().Now();
    const std::vector<int> commands = RunToEnd();
    EXPECT_EQ(root.Inner(), nullptr);
    const std::uint32_t took = harness->Clock().Now() - start;
    EXPECT_GE(took, TClosingContext::kShowMs);
    EXPECT_LE(took, 5000u);
    EXPECT_EQ(commands.back(), cmGameOver);
}

TEST_F(Closing, AKeyOrAMouseButtonSkipsIt) {
    const auto skip = [this](const std::function<void()>& press) {
        Show(Anna());
        harness->Clock().Advance(5);
        ASSERT_TRUE(MainLoopTurn(root, record));
        ASSERT_NE(root.Inner(), nullptr);
        const std::uint32_t start = harness->Clock().Now();
        press();
        const std::vector<int> commands = RunToEnd(20);
        EXPECT_EQ(root.Inner(), nullptr);
        EXPECT_LT(harness->Clock().Now() - start, 100u);
        EXPECT_EQ(commands.back(), cmGameOver);
    };
    skip([] { test::LoopHarness::Key(true, SDLK_a); });
    skip([] { test::LoopHarness::Button(true, SDL_BUTTON_LEFT, 400, 300); });
}

TEST_F(Closing, AFinishedGameCelebratesBeforeTheMenu) {
    if (!UseBuiltProgram()) {
        GTEST_SKIP() << "no built program folder";
    }
    PlayListAs("Carla", "uno", "tipo1\\mela\r\n");
    WriteFile(m_user / "tipo1" / "mela.ese", "img\\mela.png\r\nimg\\mela.png\r\nimg\\mela.png\r\n");
    StartGame();
    ASSERT_TRUE(RunUntil([this] { return Settled() && Mover() != nullptr; }));
    Solve();
    Press(SDLK_RETURN);
    ASSERT_TRUE(RunUntil([this] { return Celebration() != nullptr || GameOver(); }));
    const TClosingContext* closing = Celebration();
    ASSERT_NE(closing, nullptr);
    EXPECT_EQ(closing->Summary().childName, "Carla");
    EXPECT_EQ(closing->Summary().solved, 1);
    EXPECT_EQ(closing->Summary().played, 1);
    EXPECT_EQ(closing->Summary().carriers, std::vector<CarrierKind>{CarrierKind::Helicopter});
    // Looked at: the celebration as the child sees it.
    const std::filesystem::path frames = test::FramesDir(m_root / "frames");
    EXPECT_TRUE(screen->SavePng((frames / "closing.png").string()));
    ASSERT_TRUE(RunUntil([this] { return GameOver(); }));
}

TEST_F(Closing, LeavingTheGameShowsNoCelebration) {
    PlayListAs("Carla", "uno", "tipo1\\mela\r\n");
    WriteFile(m_user / "tipo1" / "mela.ese", "img\\mela.png\r\nimg\\mela.png\r\nimg\\mela.png\r\n");
    StartGame();
    ASSERT_TRUE(RunUntil([this] { return Settled() && Mover() != nullptr; }));
    auto* game = dynamic_cast<TPelzoGameContext*>(root.Inner());
    ASSERT_NE(game, nullptr);
    game->exitConfirmed = 1;
    ASSERT_TRUE(Turn());
    EXPECT_TRUE(GameOver());
}

} // namespace
} // namespace pelzo
