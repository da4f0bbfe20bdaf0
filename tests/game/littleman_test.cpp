// The little man's matching game on the fake clock: the two shuffled rows,
// pictures padded to one size, taking a picture from its hook, putting it
// on its place or bouncing it back (errors without limit), hanging it back
// on any empty hook, the commands that do nothing, the walk and its
// footsteps, the dance that ends the exercise, and scanning with four
// positions.

#include "base/Random.h"
#include "game/carriers/littleman/LittleManRules.h"
#include "game/carriers/littleman/TLittleManMover.h"

#include "CarrierFixture.h"
#include "LittleManPlan.h"
#include "TestPictures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>

namespace pelzo {
namespace {

using Rows = std::array<int, kMaxObjects>;

TEST(LittleManRows, BothRowsAreShuffledAndNoPictureStartsAboveItsPlace) {
    for (int count = 1; count <= kMaxObjects; ++count) {
        for (std::uint32_t seed = 1; seed <= 100; ++seed) {
            SeedRandom(seed);
            const TLittleManRows rows = ShuffleLittleManRows(count);
            std::set<int> top;
            std::set<int> bottom;
            for (int i = 0; i < kMaxObjects; ++i) {
                const auto at = static_cast<std::size_t>(i);
                if (i >= count) {
                    EXPECT_EQ(rows.top[at], -1);
                    EXPECT_EQ(rows.bottom[at], -1);
                    continue;
                }
                top.insert(rows.top[at]);
                bottom.insert(rows.bottom[at]);
                if (count > 1) {
                    EXPECT_NE(rows.top[at], rows.bottom[at]) << count << " " << seed;
                }
            }
            EXPECT_EQ(top.size(), static_cast<std::size_t>(count));
            EXPECT_EQ(bottom.size(), static_cast<std::size_t>(count));
            EXPECT_EQ(*top.rbegin(), count - 1);
            EXPECT_EQ(*bottom.rbegin(), count - 1);
        }
    }
}

class LittleMan : public test::CarrierFixture<TLittleManMover> {
public:
    // Object i hangs from hook top[i]; its place picture stands at
    // bottom[i]. Pictures are placeholders unless named (three lines an
    // object).
    void StartRows(Rows top, Rows bottom, std::vector<std::string> lines = {}) {
        const auto count = static_cast<std::size_t>(
            std::count_if(top.begin(), top.end(), [](int p) { return p >= 0; }));
        if (lines.empty()) {
            lines.assign(3 * count, "missing.png");
        }
        Start(top, lines);
        mover->bottomOrder = bottom;
        mover->NewArrangement();
        mover->StartAttempt();
    }
    bool Standing() {
        return RunUntil([this] { return Settled(); }, 2000);
    }
    void Walk(int to) {
        while (mover->place != to) {
            Command(to > mover->place ? cmNext : cmPrevious);
            ASSERT_TRUE(Standing());
        }
    }
    // Up or down, and the turns until he stands again (or dances).
    void Act(int command) {
        Command(command);
        ASSERT_TRUE(RunUntil([this] { return Settled() || Dancing(); }));
    }
    [[nodiscard]] bool Dancing() const {
        return mover->state == MoverState::Right || mover->state == MoverState::Pausing;
    }
    [[nodiscard]] int HookOf(int object) const {
        for (int h = 0; h < mover->objectCount; ++h) {
            const TObjToMove* o = mover->Object(h);
            if (o != nullptr && o->rightPlace == object &&
                mover->hooks[static_cast<std::size_t>(h)] == h) {
                return h;
            }
        }
        return -1;
    }
    [[nodiscard]] int PlaceOf(int object) const {
        for (int p = 0; p < mover->objectCount; ++p) {
            const TObjToMove* o = mover->PlacePicture(p);
            if (o != nullptr && o->rightPlace == object) {
                return p;
            }
        }
        return -1;
    }
    // Takes object `object` from its own hook and puts it on place `to`.
    void Carry(int object, int to) {
        Walk(HookOf(object));
        Act(cmWithdraw);
        ASSERT_TRUE(mover->carrying);
        Walk(to);
        Act(cmReach);
    }
};

TEST_F(LittleMan, WidePicturesOfARowStandApart) {
    // Pictures wider than their box: three of them, then six.
    WriteFile(m_user / "wide.bmp", test::Bmp(400, 100, 40, 200, 40));
    for (const int count : {3, 6}) {
        SCOPED_TRACE(count);
        Rows order{-1, -1, -1, -1, -1, -1};
        Rows places{-1, -1, -1, -1, -1, -1};
        for (int i = 0; i < count; ++i) {
            order[static_cast<std::size_t>(i)] = (i + 1) % count;
            places[static_cast<std::size_t>(i)] = i;
        }
        StartRows(order, places,
                  std::vector<std::string>(static_cast<std::size_t>(3 * count), "wide.bmp"));
        // Fitted to (800 - 1) / N - 12 N columns (the fit takes one off).
        EXPECT_EQ(mover->PictureSize().w, 799 / count - 12 * count - 1);
        for (int p = 1; p < count; ++p) {
            const TObjToMove* left = mover->PlacePicture(p - 1);
            const TObjToMove* right = mover->PlacePicture(p);
            EXPECT_GE(right->X() - (left->X() + left->Width()), 20) << p;
        }
    }
}

TEST_F(LittleMan, PicturesOfDifferentSizesArePaddedWithTheirOwnGroundToTheLargest) {
    // Carried, place and second pictures, each of its own size.
    const std::array<TSize, 6> sizes{{{60, 40}, {30, 90}, {44, 44}, {70, 30}, {20, 20}, {50, 60}}};
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        const std::string name = "p" + std::to_string(i) + ".bmp";
        // Each on a ground of its own colour.
        const auto shade = static_cast<Uint8>(30 * i);
        WriteFile(m_user / name, test::Bmp(sizes[i].w, sizes[i].h, 200 - shade, 40 + shade, 40));
        lines.push_back(name);
    }
    // Object 0: p0 over p1, second p2; object 1: p3 over p4, second p5.
    StartRows({1, 0, -1, -1, -1, -1}, {0, 1, -1, -1, -1, -1}, lines);
    // Each grows to fit the 375 x 187 box keeping its proportions; then all
    // are padded to the widest and the tallest.
    const TSize common = mover->PictureSize();
    EXPECT_GE(common.h, 180);
    EXPECT_LE(common.h, 187);
    EXPECT_GT(common.w, common.h);
    for (int p = 0; p < 2; ++p) {
        for (const TObjToMove* o : {mover->Object(p), mover->PlacePicture(p)}) {
            ASSERT_NE(o, nullptr);
            EXPECT_EQ(o->Width(), common.w);
            EXPECT_EQ(o->Height(), common.h);
        }
    }
    ASSERT_NE(mover->Object(1)->SecondPicture(), nullptr);
    EXPECT_EQ(mover->Object(1)->SecondPicture()->w, common.w);
    EXPECT_EQ(mover->Object(1)->SecondPicture()->h, common.h);
    // The narrow place picture p1 (30 x 90) stands in the middle of its own
    // ground colour, not in a stripe of white.
    const TObjToMove* narrow = mover->PlacePicture(0);
    ASSERT_EQ(narrow->rightPlace, 0);
    mover->DrawBackground();
    mover->DrawForeground();
    const std::uint32_t white = screen->MapColour(15);
    const std::uint32_t ground = screen->ReadPixel(narrow->X() + common.w / 2, narrow->Y() + 2);
    EXPECT_EQ(screen->ReadPixel(narrow->X() + 2, narrow->Y() + 2), ground);
    EXPECT_NE(ground, white);
    EXPECT_EQ(ground, screen->RgbToPixel(170, 70, 40));
    // Hanging pictures at the top, place pictures at the bottom, a hook and
    // its place in one column.
    for (int p = 0; p < 2; ++p) {
        EXPECT_EQ(mover->Object(p)->Y(), kLittleManHookRow);
        EXPECT_EQ(mover->PlacePicture(p)->Y(), 600 - common.h - 5);
        EXPECT_EQ(mover->Object(p)->X(), mover->PlacePicture(p)->X());
    }
}

TEST_F(LittleMan, TakesAPictureAndPutsItOnItsPlace) {
    StartRows({1, 2, 0, -1, -1, -1}, {0, 1, 2, -1, -1, -1});
    // He starts under the picture of object 0, on hook 1.
    ASSERT_EQ(mover->place, 1);
    Act(cmWithdraw);
    EXPECT_TRUE(mover->carrying);
    EXPECT_EQ(mover->carried, 1);
    EXPECT_EQ(mover->hooks[1], -1);
    EXPECT_EQ(Heard(5, 0), 1);
    // It rests on his head.
    const TObjToMove& picture = *mover->Object(1);
    EXPECT_EQ(picture.Y() + picture.Height(), mover->Man()->Y());

    Walk(0);
    // He arrives with it over its place picture.
    EXPECT_EQ(picture.X(), mover->PlacePicture(0)->X());
    Act(cmReach);
    EXPECT_FALSE(mover->carrying);
    EXPECT_TRUE(mover->matched[1]);
    EXPECT_EQ(picture.Y(), mover->bottomRow[0]);
    EXPECT_EQ(picture.attemptPlace, 0);
    EXPECT_EQ(Heard(5, 6), 1);
    EXPECT_EQ(mover->errors, 0);
    EXPECT_EQ(ExercisesOver(), 0);
}

TEST_F(LittleMan, AWrongPlaceBouncesThePictureBackEveryTimeAndCountsEachError) {
    StartRows({1, 2, 0, -1, -1, -1}, {0, 1, 2, -1, -1, -1});
    Act(cmWithdraw);
    for (int attempt = 1; attempt <= 4; ++attempt) {
        Walk(attempt % 2 == 1 ? 1 : 2);
        Command(cmReach);
        ASSERT_TRUE(RunUntil([this] { return mover->state == MoverState::Bouncing; }));
        EXPECT_EQ(mover->errors, attempt);
        EXPECT_EQ(Heard(5, 3), attempt);
        // It flies up, then falls back into his hands with the catch sound.
        ASSERT_TRUE(Standing());
        EXPECT_TRUE(mover->carrying);
        EXPECT_EQ(Heard(5, 2), attempt);
        const TObjToMove& picture = *mover->Object(1);
        EXPECT_EQ(picture.Y() + picture.Height(), mover->Man()->Y());
    }
    EXPECT_FALSE(
        std::any_of(mover->matched.begin(), mover->matched.end(), [](bool m) { return m; }));
    EXPECT_EQ(ExercisesOver(), 0);
}

TEST_F(LittleMan, APictureHangsBackOnAnyEmptyHookAndIsTakenFromThere) {
    StartRows({1, 2, 0, -1, -1, -1}, {0, 1, 2, -1, -1, -1});
    Carry(0, 0); // hook 1 is empty now
    ASSERT_TRUE(mover->matched[1]);
    // Object 1 from hook 2 onto hook 1.
    Walk(2);
    Act(cmWithdraw);
    Walk(1);
    Act(cmWithdraw);
    EXPECT_FALSE(mover->carrying);
    EXPECT_EQ(mover->hooks[1], 2);
    EXPECT_EQ(mover->hooks[2], -1);
    EXPECT_EQ(mover->Object(2)->Y(), kLittleManHookRow);
    EXPECT_EQ(mover->Object(2)->attemptPlace, 1);
    ASSERT_FALSE(sound.effects.empty());
    EXPECT_EQ(sound.effects.back(), std::make_pair(5, 0));
    Act(cmWithdraw);
    EXPECT_TRUE(mover->carrying);
    EXPECT_EQ(mover->carried, 2);
}

TEST_F(LittleMan, APictureThrownBackSlowlyStillReachesItsHook) {
    StartRows({1, 2, 0, -1, -1, -1}, {0, 1, 2, -1, -1, -1});
    Act(cmWithdraw);
    // As if caught with almost no speed: thrown up, it would stop short.
    mover->catchSpeed = -1;
    Command(cmWithdraw);
    ASSERT_EQ(mover->state, MoverState::HangingBack);
    ASSERT_TRUE(Standing());
    EXPECT_EQ(mover->hooks[1], 1);
    EXPECT_EQ(mover->Object(1)->Y(), kLittleManHookRow);
}

struct TIdleCase {
    const char* name;
    std::function<void(LittleMan&)> prepare;
    int command;
};

TEST_F(LittleMan, CommandsThatHaveNothingToDoChangeNothing) {
    const std::vector<TIdleCase> cases{
        {"down with empty hands", [](LittleMan&) {}, cmReach},
        {"up under an empty hook with empty hands",
         [](LittleMan& t) {
             t.Carry(0, 0);
             t.Walk(1);
         },
         cmWithdraw},
        {"up under a full hook with full hands",
         [](LittleMan& t) {
             t.Act(cmWithdraw);
             t.Walk(2);
         },
         cmWithdraw},
        {"left at the first place", [](LittleMan& t) { t.Walk(0); }, cmPrevious},
        {"right at the last place", [](LittleMan& t) { t.Walk(2); }, cmNext},
    };
    for (const TIdleCase& c : cases) {
        SCOPED_TRACE(c.name);
        StartRows({1, 2, 0, -1, -1, -1}, {0, 1, 2, -1, -1, -1});
        ASSERT_NO_FATAL_FAILURE(c.prepare(*this));
        const auto hooks = mover->hooks;
        const bool carrying = mover->carrying;
        const int place = mover->place;
        const int manX = mover->Man()->X();
        const std::size_t sounds = sound.effects.size();
        Command(c.command);
        Turn();
        EXPECT_EQ(mover->state, MoverState::Waiting);
        EXPECT_EQ(mover->hooks, hooks);
        EXPECT_EQ(mover->carrying, carrying);
        EXPECT_EQ(mover->place, place);
        EXPECT_EQ(mover->Man()->X(), manX);
        EXPECT_EQ(sound.effects.size(), sounds);
    }
}

TEST_F(LittleMan, WalksWithFootstepsOnBothFeetAndTurnsBackOnTheWay) {
    StartRows({0, 1, 2, -1, -1, -1}, {1, 2, 0, -1, -1, -1});
    ASSERT_EQ(mover->place, 0);
    Command(cmNext);
    ASSERT_EQ(mover->state, MoverState::MovingNext);
    EXPECT_EQ(mover->Man()->CurrentPicture(), kWalkRightEmpty + 7);
    // The first step changes no picture.
    Turn();
    EXPECT_EQ(mover->Man()->CurrentPicture(), kWalkRightEmpty + 7);
    ASSERT_TRUE(Standing());
    // Right, he stops exactly at his target, and stands with picture 0.
    EXPECT_EQ(mover->Man()->X(), mover->targetX);
    EXPECT_EQ(mover->Man()->CurrentPicture(), TLittleMan::kStanding);
    EXPECT_GT(Heard(5, 4), 0);
    EXPECT_EQ(Heard(5, 5), 0);
    EXPECT_EQ(Heard(5, 0), 1);
    // Left: the other foot's footstep too.
    Command(cmPrevious);
    ASSERT_TRUE(Standing());
    EXPECT_EQ(mover->place, 0);
    EXPECT_GT(Heard(5, 5), 0);
    // Turned back half way, he walks back to where he started.
    Command(cmNext);
    for (int i = 0; i < 4; ++i) {
        Turn();
    }
    ASSERT_EQ(mover->place, 1);
    ASSERT_EQ(mover->state, MoverState::MovingNext);
    Command(cmPrevious);
    EXPECT_EQ(mover->state, MoverState::MovingPrevious);
    ASSERT_TRUE(Standing());
    EXPECT_EQ(mover->place, 0);
}

TEST_F(LittleMan, TheLastPictureOnItsPlaceMakesHimDanceAndEndsTheExerciseOnce) {
    StartRows({1, 2, 0, -1, -1, -1}, {2, 0, 1, -1, -1, -1});
    for (int object = 0; object < 2; ++object) {
        Carry(object, PlaceOf(object));
        ASSERT_EQ(mover->state, MoverState::Waiting);
    }
    EXPECT_EQ(Heard(5, 1), 0);
    Carry(2, PlaceOf(2));
    EXPECT_TRUE(mover->IsSolved());
    std::set<int> shown;
    ASSERT_TRUE(RunUntil([&] {
        shown.insert(mover->Man()->CurrentPicture());
        return ExercisesOver() > 0;
    }));
    EXPECT_EQ(Heard(5, 1), 1);
    EXPECT_TRUE(shown.contains(4) && shown.contains(5) && shown.contains(6));
    EXPECT_EQ(mover->Man()->CurrentPicture(), TLittleMan::kStanding);
    EXPECT_EQ(mover->Man()->Y(), mover->carrierY);
    // No spoken praise of the other carriers, and the end comes once.
    EXPECT_TRUE(sound.feedback.empty());
    for (int i = 0; i < 100; ++i) {
        Turn();
    }
    EXPECT_EQ(ExercisesOver(), 1);
    EXPECT_EQ(mover->errors, 0);
}

TEST_F(LittleMan, FourScanPositionsWithoutADeclaration) {
    StartRows({1, 2, 0, -1, -1, -1}, {0, 1, 2, -1, -1, -1});
    mover->SetInputMode(InputMode::Scanning);
    mover->CreateScanMarker();
    TEvent step;
    step.device = 1U << 3; // channel 1 pressed
    TEvent select;
    select.device = 1U; // channel 0 pressed
    // In the middle place: right, up, down, left, and round again.
    ASSERT_EQ(mover->place, 1);
    std::vector<int> positions;
    for (int i = 0; i < 5; ++i) {
        Turn(step);
        positions.push_back(mover->scanPosition);
    }
    EXPECT_EQ(positions, (std::vector<int>{1, 2, 3, 0, 1}));
    // Selecting takes the shown move (up: take) and starts again on the right.
    Turn(select);
    EXPECT_EQ(mover->scanPosition, 0);
    ASSERT_TRUE(Standing());
    EXPECT_TRUE(mover->carrying);
    // At the last place the right arrow gives way to up; at the first the
    // left arrow to right.
    Walk(2);
    EXPECT_EQ(mover->scanPosition, 1);
    Walk(0);
    mover->scanPosition = 3;
    mover->PlaceScanMarker();
    EXPECT_EQ(mover->scanPosition, 0);
}

TEST_F(LittleMan, SixPicturesAreSolvedByThePlanWithoutAnError) {
    StartRows({1, 2, 3, 4, 5, 0}, {0, 1, 2, 3, 4, 5});
    for (int moves = 0; moves < 100; ++moves) {
        const std::optional<int> move = test::LittleManNextMove(*mover);
        if (!move) {
            break;
        }
        Act(*move);
    }
    EXPECT_TRUE(mover->IsSolved());
    ASSERT_TRUE(RunUntil([this] { return ExercisesOver() == 1; }));
    EXPECT_EQ(mover->errors, 0);
}

} // namespace
} // namespace pelzo
