// The lists that come with pelzo played through the real main loop with the
// arrow keys, every exercise to its end, the way a child who knows the
// answer plays them: the mixed activity lists (every carrier in one game)
// and the little man's built-in list with the demonstration before each
// exercise. The results log must hold every exercise played, with its
// carrier and its number of objects as the exercise file gives them.
// Skipped when the program folder has not been built.

#include "core/Commands.h"
#include "game/carriers/littleman/TLittleManMover.h"
#include "game/carriers/wizard/TMagoMover.h"

#include "LittleManPlan.h"
#include "LoopGame.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace pelzo {
namespace {

using Records = std::vector<std::pair<std::uint32_t, std::int32_t>>;

// The lines of a text file of the program folder, without their CR and
// without empty lines.
std::vector<std::string> ProgramFileLines(const std::filesystem::path& path) {
    std::vector<std::string> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) {
        while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) {
            line.pop_back();
        }
        if (!line.empty()) {
            lines.push_back(line);
        }
    }
    return lines;
}

// One line of a list: its exercise's type (1..6) and the number of objects
// its file holds (a little man's object takes three lines).
struct TListedExercise {
    int type;
    int objects;
};

TListedExercise ReadListLine(const std::filesystem::path& program, const std::string& line) {
    // "tipoN\name": the type digit follows the folder prefix.
    const std::size_t slash = line.find('\\');
    EXPECT_NE(slash, std::string::npos) << line;
    const int type = line.at(slash - 1) - '0';
    const std::filesystem::path file =
        program / line.substr(0, slash) / (line.substr(slash + 1) + ".ese");
    const int lines = static_cast<int>(ProgramFileLines(file).size());
    EXPECT_GE(lines, 3) << file;
    return {type, type == KindNumber(CarrierKind::LittleMan) + 1 ? lines / 3 : lines};
}

class ShippedListPlay : public test::LoopGame {
protected:
    void SetUp() override {
        LoopGame::SetUp();
        if (!UseBuiltProgram()) {
            GTEST_SKIP() << "no built program folder";
        }
        program = *test::BuiltProgramDir();
        currentProfile.saveResults = 1;
        std::strcpy(profileName, "Lia");
    }

    // Plays the game to its end, every exercise solved with the keys after
    // its film (when there is one); for each exercise, in the order played,
    // the line of the list it came from. Counts the films shown.
    std::vector<int> PlayEveryExercise(std::size_t listLines) {
        StartGame();
        std::vector<int> played;
        while (!GameOver() && played.size() <= listLines) {
            if (FilmShowing()) {
                ++films;
                EXPECT_TRUE(RunUntil([this] { return !FilmShowing(); }));
            }
            EXPECT_TRUE(
                RunUntil([this] { return GameOver() || (Mover() != nullptr && Settled()); }));
            if (GameOver() || Mover() == nullptr) {
                break;
            }
            played.push_back(LineIndex());
            const int before = Played();
            SolveWithKeys();
            if (HasFatalFailure()) {
                break;
            }
            EXPECT_TRUE(RunUntil([this, before] { return Played() != before; }))
                << "exercise of line " << played.back() << " did not end";
        }
        EXPECT_TRUE(RunUntil([this] { return GameOver(); }));
        return played;
    }

    // Solves the exercise in play as its carrier asks: the little man takes
    // every picture to its place, the wizard casts a spell on every picture
    // but the odd one, the others carry every object to its place and the
    // child declares with Enter.
    void SolveWithKeys() {
        const TMover* mover = Mover();
        ASSERT_NE(mover, nullptr);
        switch (mover->kind) {
        case CarrierKind::LittleMan:
            SolveLittleMan();
            break;
        case CarrierKind::Wizard:
            SolveWizard();
            break;
        default:
            Solve();
            Press(SDLK_RETURN);
            break;
        }
    }
    void SolveLittleMan() {
        const int before = Played();
        for (int moves = 0; moves < 80 && Played() == before; ++moves) {
            const auto* man = dynamic_cast<const TLittleManMover*>(Mover());
            ASSERT_NE(man, nullptr);
            const std::optional<int> move = test::LittleManNextMove(*man);
            if (!move) {
                return; // the last picture is on its place: he dances
            }
            Press(KeyFor(*move));
        }
    }
    void SolveWizard() {
        const auto* wizard = dynamic_cast<const TMagoMover*>(Mover());
        ASSERT_NE(wizard, nullptr);
        const int before = Played();
        const int odd = wizard->OddPlace();
        const int count = wizard->objectCount;
        // The last spell ends the exercise and the mover with it.
        for (int p = 0; Played() == before && p < count; ++p) {
            if (p == odd) {
                continue;
            }
            while (wizard->place != p) {
                Press(wizard->place < p ? SDLK_RIGHT : SDLK_LEFT);
            }
            Press(SDLK_UP);
            // The spell plays out; the last one ends the exercise.
            ASSERT_TRUE(RunUntil([&] {
                return Played() != before ||
                       (wizard->state == MoverState::Waiting && !wizard->autoPlay && Settled());
            }));
        }
    }

    std::filesystem::path program;
    int films = 0;
};

// The mixed activity lists that come with pelzo.
class MixedList : public ShippedListPlay, public ::testing::WithParamInterface<const char*> {};

TEST_P(MixedList, EveryLineIsPlayedToItsEndAndLogged) {
    const std::vector<std::string> lines =
        ProgramFileLines(program / "liste" / (std::string(GetParam()) + ".lst"));
    ASSERT_GE(lines.size(), 6u);
    std::vector<TListedExercise> listed;
    for (const std::string& line : lines) {
        listed.push_back(ReadListLine(program, line));
    }
    currentProfile.gameMode = static_cast<std::uint32_t>(GameMode::ActivityList);
    std::strcpy(currentProfile.activityList, GetParam());

    const std::vector<int> played = PlayEveryExercise(lines.size());

    // Every line once, whatever order the game chose.
    std::vector<int> sorted = played;
    std::sort(sorted.begin(), sorted.end());
    std::vector<int> every(lines.size());
    for (std::size_t i = 0; i < every.size(); ++i) {
        every[i] = static_cast<int>(i);
    }
    EXPECT_EQ(sorted, every);
    // The log: carrier, objects and no error for each, in the order played.
    Records expected;
    for (const int line : played) {
        const TListedExercise& e = listed.at(static_cast<std::size_t>(line));
        expected.insert(expected.end(), {{4, e.type - 1}, {5, e.objects}, {6, 0}});
    }
    const Records records = LoggedRecords("Lia");
    ASSERT_EQ(records.size(), 3 + expected.size());
    EXPECT_EQ(Records(records.begin() + 3, records.end()), expected);
}

INSTANTIATE_TEST_SUITE_P(Shipped, MixedList, ::testing::Values("misto", "tutti-i-giochi"),
                         [](const auto& list) {
                             std::string name = list.param;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

TEST_F(ShippedListPlay, TheLittleMansListIsPlayedAfterTheDemonstration) {
    const std::vector<std::string> lines = ProgramFileLines(program / "predefinite" / "omino.lst");
    ASSERT_GE(lines.size(), 3u);
    currentProfile.gameMode = static_cast<std::uint32_t>(GameMode::Carriers);
    std::fill(std::begin(currentProfile.carriers), std::end(currentProfile.carriers), 0);
    currentProfile.carriers[KindNumber(CarrierKind::LittleMan)] = 1;
    currentProfile.demonstration = 1;

    const std::vector<int> played = PlayEveryExercise(lines.size());

    EXPECT_EQ(played.size(), lines.size());
    EXPECT_EQ(films, static_cast<int>(lines.size()));
    Records expected;
    for (const int line : played) {
        const TListedExercise e = ReadListLine(program, lines.at(static_cast<std::size_t>(line)));
        EXPECT_EQ(e.type, 5);
        expected.insert(expected.end(), {{4, 4}, {5, e.objects}, {6, 0}});
    }
    const Records records = LoggedRecords("Lia");
    ASSERT_EQ(records.size(), 3 + expected.size());
    EXPECT_EQ(Records(records.begin() + 3, records.end()), expected);
}

} // namespace
} // namespace pelzo
