// Whole lists played through the real main loop with key events only, the
// way a child at the keyboard plays them: wrong declarations, every object
// carried to its place and the right declaration; the results log is
// checked record by record.

#include "core/Commands.h"
#include "game/carriers/ufo/TUfoMover.h"
#include "game/carriers/wizard/TMagoMover.h"

#include "LoopGame.h"

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

namespace pelzo {
namespace {

class PlayThrough : public test::LoopGame {
protected:
    // Enter, and the turns until the carrier's answer has played out and the
    // child may move again (after the second error: the solution it played).
    void Declare() {
        Press(SDLK_RETURN);
        ASSERT_TRUE(RunUntil([this] {
            const TMover* m = Mover();
            return m == nullptr || (!m->autoPlay && m->state == MoverState::Waiting && Settled());
        }));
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

    const std::vector<std::pair<std::uint32_t, std::int32_t>> records = LoggedRecords("Carla");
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

// The UFO's built-in list in carriers mode, with and without the
// demonstration before every exercise: each exercise solved with the keys.
class UfoBuiltInList : public PlayThrough, public ::testing::WithParamInterface<bool> {};

TEST_P(UfoBuiltInList, IsSolvedWithKeysExerciseByExercise) {
    if (!UseBuiltProgram()) {
        GTEST_SKIP() << "no built program folder";
    }
    currentProfile.gameMode = static_cast<std::uint32_t>(GameMode::Carriers);
    std::fill(std::begin(currentProfile.carriers), std::end(currentProfile.carriers), 0);
    currentProfile.carriers[KindNumber(CarrierKind::Ufo)] = 1;
    currentProfile.demonstration = GetParam() ? 1 : 0;
    currentProfile.saveResults = 1;
    std::strcpy(profileName, "Ugo");

    StartGame();
    std::vector<std::pair<std::uint32_t, std::int32_t>> expected;
    int films = 0;
    while (!GameOver() && expected.size() < 30) {
        if (FilmShowing()) {
            ++films;
            ASSERT_TRUE(RunUntil([this] { return !FilmShowing(); }));
        }
        ASSERT_TRUE(RunUntil([this] { return GameOver() || (Mover() != nullptr && Settled()); }));
        if (GameOver()) {
            break;
        }
        const TMover* m = Mover();
        ASSERT_NE(m, nullptr);
        ASSERT_EQ(m->kind, CarrierKind::Ufo);
        expected.insert(expected.end(), {{4, 1}, {5, Objects()}, {6, 0}});
        Solve();
        const int played = Played();
        Press(SDLK_RETURN);
        ASSERT_TRUE(RunUntil([this, played] { return Played() != played; }));
    }
    ASSERT_TRUE(GameOver());
    // The five shipped UFO exercises, each solved without an error.
    EXPECT_EQ(expected.size(), 15u);
    EXPECT_EQ(films, GetParam() ? 5 : 0);
    const std::vector<std::pair<std::uint32_t, std::int32_t>> records = LoggedRecords("Ugo");
    ASSERT_EQ(records.size(), 3 + expected.size());
    EXPECT_EQ(std::vector(records.begin() + 3, records.end()), expected);
}

INSTANTIATE_TEST_SUITE_P(Demonstration, UfoBuiltInList, ::testing::Bool());

TEST_F(PlayThrough, ThreeWrongDeclarationsEndAUfoExerciseAfterItsSaucerBrokeUp) {
    if (!UseBuiltProgram()) {
        GTEST_SKIP() << "no built program folder";
    }
    PlayListAs("Ugo", "uovo", "tipo2\\uovo\r\n");

    StartGame();
    ASSERT_TRUE(RunUntil([this] { return Settled(); }));
    ASSERT_NE(Mover(), nullptr);
    const int objects = Objects();
    Declare(); // the saucer pops apart and comes back
    EXPECT_EQ(Errors(), 1);
    Declare(); // it plays the solution, then shuffles again
    EXPECT_EQ(Errors(), 2);
    test::LoopHarness::Key(true, SDLK_RETURN);
    test::LoopHarness::Key(false, SDLK_RETURN);
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(Turn());
    }
    EXPECT_EQ(Errors(), 3);
    // The exercise ends only when the break-up has played out.
    const auto* ufo = dynamic_cast<const TUfoMover*>(Mover());
    ASSERT_TRUE(ufo != nullptr && ufo->Ufo() != nullptr);
    EXPECT_TRUE(ufo->Ufo()->BreakingUp());
    EXPECT_EQ(Played(), 0);
    ASSERT_TRUE(RunUntil([this] { return GameOver(); }));
    const std::vector<std::pair<std::uint32_t, std::int32_t>> records = LoggedRecords("Ugo");
    ASSERT_EQ(records.size(), 6u);
    EXPECT_EQ(std::vector(records.begin() + 3, records.end()),
              (std::vector<std::pair<std::uint32_t, std::int32_t>>{{4, 1}, {5, objects}, {6, 3}}));
    EXPECT_EQ(objects, 3);
}

// The wizard's built-in list with keys only: in the first exercise a spell
// on the odd picture (it bursts) before every other picture is chosen.
TEST_F(PlayThrough, TheWizardsBuiltInListIsPlayedWithKeys) {
    if (!UseBuiltProgram()) {
        GTEST_SKIP() << "no built program folder";
    }
    currentProfile.gameMode = static_cast<std::uint32_t>(GameMode::Carriers);
    std::fill(std::begin(currentProfile.carriers), std::end(currentProfile.carriers), 0);
    currentProfile.carriers[KindNumber(CarrierKind::Wizard)] = 1;
    currentProfile.demonstration = 1;
    currentProfile.saveResults = 1;
    std::strcpy(profileName, "Mina");

    const auto wizard = [this] { return dynamic_cast<TMagoMover*>(Mover()); };
    // Walks to a place and casts a spell there, until the wizard waits
    // again or the exercise is over.
    const auto spellAt = [&](int p) {
        const TMagoMover* here = wizard();
        ASSERT_NE(here, nullptr);
        while (here->place != p) {
            Press(here->place < p ? SDLK_RIGHT : SDLK_LEFT);
        }
        const int played = Played();
        Press(SDLK_UP);
        ASSERT_TRUE(RunUntil([&] {
            const TMagoMover* m = wizard();
            return Played() != played ||
                   (m != nullptr && m->state == MoverState::Waiting && !m->autoPlay && Settled());
        }));
    };

    StartGame();
    std::vector<std::pair<std::uint32_t, std::int32_t>> expected;
    int films = 0;
    while (!GameOver() && expected.size() < 30) {
        if (FilmShowing()) {
            ++films;
            ASSERT_TRUE(RunUntil([this] { return !FilmShowing(); }));
        }
        ASSERT_TRUE(RunUntil([this] { return GameOver() || (Mover() != nullptr && Settled()); }));
        if (GameOver()) {
            break;
        }
        const TMagoMover* m = wizard();
        ASSERT_NE(m, nullptr);
        const bool first = expected.empty();
        expected.insert(expected.end(), {{4, 5}, {5, Objects()}, {6, first ? 1 : 0}});
        if (first) {
            spellAt(m->OddPlace());
            ASSERT_EQ(Errors(), 1);
        }
        const int played = Played();
        const int odd = m->OddPlace();
        for (int p = 0; p < Objects() && Played() == played; ++p) {
            if (p != odd) {
                spellAt(p);
            }
        }
        ASSERT_TRUE(RunUntil([this, played] { return Played() != played; }));
    }
    ASSERT_TRUE(GameOver());
    // The six shipped wizard exercises, each after its film.
    EXPECT_EQ(expected.size(), 18u);
    EXPECT_EQ(films, 6);
    const std::vector<std::pair<std::uint32_t, std::int32_t>> records = LoggedRecords("Mina");
    ASSERT_EQ(records.size(), 3 + expected.size());
    EXPECT_EQ(std::vector(records.begin() + 3, records.end()), expected);
}

} // namespace
} // namespace pelzo
