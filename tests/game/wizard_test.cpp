// The wizard: his rules (the shuffle, the circle, the input, automatic
// play's choice), his walk and spell, the odd one's error sequence and the
// success, driven on the fake clock with recorded sounds.

#include "game/carriers/wizard/TMagoMover.h"

#include "core/KeyCodes.h"
#include "game/carriers/CarrierTable.h"

#include "CarrierFixture.h"
#include "TestPictures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <sstream>
#include <tuple>
#include <vector>

namespace pelzo {
namespace {

using Wizard = test::CarrierFixture<TMagoMover>;

// The sound group of the wizard's effects and of the spoken feedback.
constexpr int kGroup = 6;
constexpr int kSay = 7;

std::string OrderText(const std::array<int, kMaxObjects>& order) {
    std::ostringstream text;
    for (const int p : order) {
        text << p << ' ';
    }
    return text.str();
}

TEST(WizardRules, ShuffleGivesAnyOrderAndKeepsTheEndsWhenAsked) {
    SeedRandom(11);
    for (const bool keepEnds : {false, true}) {
        for (int count = 3; count <= kMaxObjects; ++count) {
            bool someAtTheirPlace = false;
            std::set<std::array<int, kMaxObjects>> seen;
            for (int draw = 0; draw < 300; ++draw) {
                const std::array<int, kMaxObjects> order = WizardShuffleOrder(count, keepEnds);
                seen.insert(order);
                std::array<int, kMaxObjects> sorted = order;
                std::sort(sorted.begin(), sorted.begin() + count);
                for (int i = 0; i < kMaxObjects; ++i) {
                    EXPECT_EQ(sorted[static_cast<std::size_t>(i)], i < count ? i : -1)
                        << count << ": " << OrderText(order);
                }
                for (int i = 1; i < count - 1; ++i) {
                    someAtTheirPlace |= order[static_cast<std::size_t>(i)] == i;
                }
                if (keepEnds) {
                    EXPECT_EQ(order[0], 0) << OrderText(order);
                    EXPECT_EQ(order[static_cast<std::size_t>(count - 1)], count - 1);
                }
            }
            // Any order is accepted, objects at their own places included;
            // with the ends kept three objects stand in their own order.
            EXPECT_TRUE(someAtTheirPlace) << count;
            const std::size_t middle = keepEnds ? count - 2 : count;
            std::size_t orders = 1;
            for (std::size_t k = 2; k <= middle; ++k) {
                orders *= k;
            }
            if (orders <= 24) {
                EXPECT_EQ(seen.size(), orders) << count << keepEnds;
            }
        }
    }
}

TEST(WizardRules, TheChosenPicturesGatherOnACircleFromFifteenDegrees) {
    const std::vector<TPoint> three = SuccessCircle(3, 800, 600, 125);
    EXPECT_EQ(three, (std::vector<TPoint>{{432, 421}, {368, 179}}));
    // Six objects: 72 degrees apart, from 15 to 303.
    const std::vector<TPoint> six = SuccessCircle(6, 800, 600, 125);
    EXPECT_EQ(six,
              (std::vector<TPoint>{{432, 421}, {525, 307}, {445, 183}, {303, 221}, {295, 368}}));
    EXPECT_TRUE(SuccessCircle(1, 800, 600, 125).empty());
}

TEST(WizardRules, TheCircleIsWideEnoughThatNoChosenPictureCoversAnother) {
    // Three to six pictures in their boxes (the widest pictures the box
    // lets through, as tall as it lets), the odd one left out.
    for (int count = 3; count <= kMaxObjects; ++count) {
        SCOPED_TRACE(count);
        const int w = WizardBoxWidth(800, count) - 1;
        const int h = 149;
        const int radius = SuccessCircleRadius(count - 1, w, h, 600, 125);
        EXPECT_GE(radius, 125);
        const std::vector<TPoint> circle = SuccessCircle(count, 800, 600, radius);
        for (std::size_t a = 0; a < circle.size(); ++a) {
            // On the screen.
            EXPECT_GE(circle[a].y - h / 2, 0);
            EXPECT_LE(circle[a].y + h / 2, 599);
            for (std::size_t b = a + 1; b < circle.size(); ++b) {
                const bool apart = std::abs(circle[a].x - circle[b].x) >= w ||
                                   std::abs(circle[a].y - circle[b].y) >= h;
                EXPECT_TRUE(apart) << a << " and " << b;
            }
        }
    }
}

TEST(WizardRules, InputHasThreeMovesAndNoReach) {
    const auto key = [](int sym, int state = ksPressed) {
        TEvent e;
        e.keyState = state;
        e.sym = sym;
        e.key = sym;
        return e;
    };
    const auto channel = [](int c) {
        TEvent e;
        e.SetChannel(c, 0);
        return e;
    };
    struct Case {
        const char* what;
        TEvent event;
        InputMode mode;
        int scanPosition;
        std::vector<int> commands;
    };
    const std::vector<Case> cases = {
        {"up", key(key::Up), InputMode::Keys, 0, {cmWithdraw}},
        {"right repeat", key(key::Right, ksRepeat), InputMode::Keys, 0, {cmNext}},
        {"left", key(key::Left), InputMode::Keys, 0, {cmPrevious}},
        {"down", key(key::Down), InputMode::Keys, 0, {}},
        {"right released", key(key::Right, ksReleased), InputMode::Keys, 0, {}},
        {"switch 5", channel(5), InputMode::Direct, 0, {cmPrevious}},
        {"switch 3", channel(3), InputMode::Direct, 0, {cmNext}},
        {"switch 2", channel(2), InputMode::Direct, 0, {cmWithdraw}},
        {"switch 4", channel(4), InputMode::Direct, 0, {}},
        {"switch 3 with keys only", channel(3), InputMode::Keys, 0, {}},
        {"scan right", channel(0), InputMode::Scanning, 0, {cmNext}},
        {"scan cast", channel(0), InputMode::Scanning, 1, {cmWithdraw}},
        {"scan left", channel(0), InputMode::Scanning, 2, {cmPrevious}},
        {"scan step", channel(1), InputMode::Scanning, 1, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WizardInputCommands(c.event, c.mode, c.scanPosition), c.commands) << c.what;
    }
    // The marker never offers a walk off the ends.
    EXPECT_EQ(AdjustWizardScanPosition(0, 3, 4), 1);
    EXPECT_EQ(AdjustWizardScanPosition(2, 0, 4), 0);
    EXPECT_EQ(AdjustWizardScanPosition(2, 1, 4), 2);
}

TEST(WizardRules, AutomaticPlayChoosesFromTheLeftAndPassesOverTheOddOne) {
    // Right places by place: the odd one (0) stands at place 1.
    const std::vector<int> at{2, 0, 1, 3};
    TChosenTable chosen{};
    EXPECT_EQ(NextPlaceToChoose(chosen, at), 0);
    chosen[0] = true;
    EXPECT_EQ(NextPlaceToChoose(chosen, at), 2);
    EXPECT_TRUE(chosen[1]) << "the odd one is marked on the way";
    EXPECT_FALSE(AllButOddChosen(chosen, at));
    chosen[2] = true;
    chosen[3] = true;
    EXPECT_TRUE(AllButOddChosen(chosen, at));
    EXPECT_EQ(NextPlaceToChoose(chosen, at), -1);
}

TEST_F(Wizard, TheTableGivesTheWizardForKindFiveWithItsOwnInstruction) {
    const std::unique_ptr<TMover> made = MakeMover(CarrierKind::Wizard, store);
    ASSERT_NE(dynamic_cast<TMagoMover*>(made.get()), nullptr);
    EXPECT_EQ(made->kind, CarrierKind::Wizard);
    EXPECT_EQ(made->soundGroup, kGroup);
    // Sound 2 is the success fanfare; the instruction is 3.
    EXPECT_EQ(made->instructionId, 3);
    EXPECT_EQ(made->LayoutKind(), MoverLayout::Row);
}

TEST_F(Wizard, PicturesHangAtTheTopInBoxesThatShrinkWithTheirNumber) {
    // Pictures of 100 x 100 are fitted to boxes ((800 - 1) / N - 10 N, 150)
    // (the fit scales by (box - 1) / size).
    WriteFile(m_user / "img" / "square.bmp", test::Bmp(100, 100, 200, 40, 40));
    for (const auto& [order, side] : std::vector<std::pair<std::array<int, kMaxObjects>, int>>{
             {{1, 2, 0, -1, -1, -1}, 149}, {{1, 0, 3, 2, -1, -1}, 149}, {{1, 0, 3, 2, 5, 4}, 72}}) {
        const auto count = static_cast<std::size_t>(
            std::count_if(order.begin(), order.end(), [](int p) { return p >= 0; }));
        Start(order, std::vector<std::string>(count, "img\\square.bmp"));
        for (int p = 0; p < mover->objectCount; ++p) {
            const TObjToMove* o = mover->Object(p);
            EXPECT_TRUE(o->Opaque());
            EXPECT_EQ(o->Width(), side) << mover->objectCount;
            EXPECT_EQ(o->Y(), 20);
        }
        // The wizard starts under the first picture, in the middle of the screen.
        EXPECT_EQ(mover->place, 0);
        EXPECT_EQ(mover->Wizard()->X(), mover->Object(0)->X());
        EXPECT_EQ(mover->Wizard()->Y(), 339);
        EXPECT_EQ(mover->OddPlace(), order[0]);
    }
}

TEST_F(Wizard, HeTurnsWalksAndStopsUnderTheNextPicture) {
    struct Case {
        int from;
        int command;
        std::vector<int> start;
        std::vector<int> end;
    };
    const std::vector<Case> cases = {
        {0, cmNext, {0, 12, 2, 17, 4, 21, 4, 20, 4}, {4, 17, 2, 0}},
        {2, cmPrevious, {0, 6, 1, 16, 15, 3, 19, 3, 18, 3}, {3, 15, 16, 1, 0}},
    };
    for (const Case& c : cases) {
        Start({1, 2, 0, -1, -1, -1});
        while (mover->place != c.from) {
            Command(cmNext);
            ASSERT_TRUE(RunUntil([&] { return Settled(); }));
        }
        std::vector<int> shown{mover->Wizard()->picture};
        Command(c.command);
        ASSERT_TRUE(RunUntil([&] {
            if (shown.back() != mover->Wizard()->picture) {
                shown.push_back(mover->Wizard()->picture);
            }
            return Settled();
        }));
        ASSERT_GE(shown.size(), c.start.size() + c.end.size());
        EXPECT_TRUE(std::equal(c.start.begin(), c.start.end(), shown.begin()))
            << c.command << ": " << ::testing::PrintToString(shown);
        EXPECT_TRUE(std::equal(c.end.rbegin(), c.end.rend(), shown.rbegin())) << c.command;
        const int to = c.from + (c.command == cmNext ? 1 : -1);
        EXPECT_EQ(mover->place, to);
        EXPECT_EQ(mover->Wizard()->X(), mover->Object(to)->X());
        EXPECT_EQ(mover->Wizard()->Y(), 339);
    }
    // No walk off the ends, and no reaching down.
    Start({1, 2, 0, -1, -1, -1});
    Command(cmPrevious);
    EXPECT_EQ(mover->state, MoverState::Waiting);
    EXPECT_EQ(mover->place, 0);
    driver->Key(key::Down);
    EXPECT_EQ(mover->state, MoverState::Waiting);
    EXPECT_EQ(mover->reach, 0);
}

TEST_F(Wizard, ASpellRaisesTheWandSendsEightStarsAndFramesThePicture) {
    Start({1, 2, 0, -1, -1, -1});
    TMago& w = *mover->Wizard();
    const int x0 = w.X();
    const int y0 = w.Y();
    // (picture, columns and rows from where he stood), each change once.
    using Pose = std::tuple<int, int, int>;
    std::vector<Pose> poses{{w.picture, 0, 0}};
    int mostStars = 0;
    int flyingTurns = 0;
    const auto record = [&] {
        const Pose now{w.picture, w.X() - x0, w.Y() - y0};
        if (poses.back() != now) {
            poses.push_back(now);
        }
        mostStars = std::max(mostStars, mover->StarCount());
    };
    // Turn by turn, looking both after the command (a state's first
    // picture) and after the step.
    PostCommand(cmWithdraw);
    for (int turn = 0; turn < 400; ++turn) {
        time->Advance(51);
        TEvent event;
        event.command = TakeCommand();
        mover->HandleEvent(event);
        record();
        mover->Step();
        record();
        flyingTurns += mover->state == MoverState::AtObject ? 1 : 0;
        if (turn > 0 && Settled() && mover->state == MoverState::Waiting) {
            break;
        }
    }
    // Up through the turning and wand pictures, 9 rows higher with the wand
    // up, and down through the same positions back to where he stood.
    EXPECT_EQ(poses, (std::vector<Pose>{{0, 0, 0},
                                        {12, 12, 0},
                                        {2, 22, 0},
                                        {13, 11, 0},
                                        {14, 13, 0},
                                        {5, 14, -9},
                                        {14, 13, 0},
                                        {13, 11, 0},
                                        {2, 22, 0},
                                        {0, 0, 0}}));
    EXPECT_EQ(mostStars, 8);
    // The spell ends as the first star reaches the picture's middle row,
    // before the 4 s the stars may take at most.
    EXPECT_GT(flyingTurns, 4);
    EXPECT_LT(flyingTurns, 60);
    EXPECT_EQ(mover->StarCount(), 0);
    EXPECT_EQ(Heard(kGroup, 0), 1);
    EXPECT_TRUE(mover->Chosen()[0]);
    EXPECT_FALSE(mover->Chosen()[1] || mover->Chosen()[2]);
    EXPECT_EQ(mover->errors, 0);

    // A second spell on the same picture costs only its time.
    driver->Key(key::Up);
    ASSERT_TRUE(RunUntil([&] { return Settled() && mover->state == MoverState::Waiting; }));
    EXPECT_EQ(Heard(kGroup, 0), 2);
    EXPECT_EQ(mover->Chosen(), (TChosenTable{true, false, false, false, false, false}));
    EXPECT_EQ(mover->errors, 0);
    EXPECT_EQ(ExercisesOver(), 0);
}

TEST_F(Wizard, AnArrowWhileTheStarsFlyNeitherCastsAgainNorWalks) {
    for (const int command : {cmNext, cmPrevious}) {
        SCOPED_TRACE(command);
        // The odd one hangs at place 2.
        Start({2, 0, 1, -1, -1, -1});
        Command(cmNext);
        ASSERT_TRUE(RunUntil([&] { return Settled(); }));
        ASSERT_EQ(mover->place, 1);
        Command(cmWithdraw);
        ASSERT_TRUE(RunUntil([&] { return mover->StarCount() > 0; }));
        Command(command);
        EXPECT_EQ(mover->StarCount(), 8);
        ASSERT_TRUE(RunUntil([&] { return Settled() && mover->state == MoverState::Waiting; }));
        // One spell, on the picture he stood under, and he stands there still.
        EXPECT_EQ(Heard(kGroup, 0), 1);
        EXPECT_EQ(mover->place, 1);
        EXPECT_EQ(mover->Chosen(), (TChosenTable{false, true, false, false, false, false}));
        // Once the spell is over the arrow walks him again.
        Command(command);
        ASSERT_TRUE(RunUntil([&] { return Settled() && mover->state == MoverState::Waiting; }));
        EXPECT_EQ(mover->place, command == cmNext ? 2 : 0);
        sound = {};
    }
}

TEST_F(Wizard, EnterSaysTheInstructionAgainAndCountsNoError) {
    Start({0, 1, 2, -1, -1, -1});
    Declare();
    Declare();
    EXPECT_EQ(Heard(kGroup, 3), 2);
    EXPECT_EQ(mover->errors, 0);
    EXPECT_EQ(mover->state, MoverState::Waiting);
    EXPECT_TRUE(sound.feedback.empty());
    EXPECT_EQ(ExercisesOver(), 0);
}

TEST_F(Wizard, TheOddOneBurstsShowsTheSolutionAndBurstsAgainBeforeTheEnd) {
    Start({1, 2, 0, -1, -1, -1});
    const std::vector<int> arrangement = mover->RightPlaces();
    const auto spellOnTheOddOne = [&] {
        while (mover->place < mover->OddPlace()) {
            Command(cmNext);
            ASSERT_TRUE(RunUntil([&] { return Settled(); }));
        }
        const int before = mover->errors;
        Command(cmWithdraw);
        ASSERT_TRUE(RunUntil([&] { return mover->errors > before; }));
    };

    // First error: the odd picture bursts into pieces laid over it.
    spellOnTheOddOne();
    EXPECT_EQ(mover->errors, 1);
    EXPECT_EQ(sound.feedback.back(), std::make_pair(kSay, 3));
    EXPECT_EQ(Heard(kGroup, 1), 1);
    const TObjToMove& odd = *mover->Object(mover->OddPlace());
    ASSERT_EQ(mover->PieceCount(), 100);
    int inside = 0;
    mover->Pieces().ForEach([&](TList&, TElement& e, int) {
        const auto& piece = static_cast<TActor&>(e);
        inside += piece.X() >= odd.X() && piece.X() < odd.X() + odd.Width() &&
                          piece.Y() >= odd.Y() && piece.Y() < odd.Y() + odd.Height()
                      ? 1
                      : 0;
    });
    EXPECT_EQ(inside, 100);
    // The burst plays out (6 s), then a new attempt with nothing chosen.
    int steps = 0;
    ASSERT_TRUE(RunUntil([&] {
        ++steps;
        return mover->state == MoverState::Waiting;
    }));
    EXPECT_GT(steps, 100);
    EXPECT_EQ(mover->PieceCount(), 0);
    EXPECT_EQ(mover->Chosen(), TChosenTable{});
    EXPECT_EQ(mover->place, 0);

    // Second error: the wizard shows the solution by himself, without the
    // success, then the child gets the same arrangement again.
    spellOnTheOddOne();
    EXPECT_EQ(mover->errors, 2);
    EXPECT_TRUE(mover->autoPlay);
    EXPECT_EQ(Heard(kGroup, 1), 1);
    EXPECT_EQ(mover->PieceCount(), 0);
    bool allChosen = false;
    ASSERT_TRUE(RunUntil([&] {
        allChosen |= AllButOddChosen(mover->Chosen(), mover->RightPlaces());
        EXPECT_NE(mover->state, MoverState::Wrong);
        return !mover->autoPlay;
    }));
    EXPECT_TRUE(allChosen);
    EXPECT_EQ(Heard(kGroup, 2), 0);
    EXPECT_EQ(mover->errors, 2);
    EXPECT_EQ(mover->RightPlaces(), arrangement);
    EXPECT_EQ(mover->Chosen(), TChosenTable{});
    // The attempt in play is the one automatic play started.
    EXPECT_TRUE(mover->autoRestarted);

    // Third error: the burst plays out before the exercise ends.
    spellOnTheOddOne();
    EXPECT_EQ(mover->errors, 3);
    EXPECT_EQ(sound.feedback.back(), std::make_pair(kSay, 4));
    EXPECT_EQ(Heard(kGroup, 1), 2);
    for (int i = 0; i < 60; ++i) {
        Turn();
        ASSERT_EQ(ExercisesOver(), 0) << "step " << i;
    }
    ASSERT_TRUE(RunUntil([&] { return ExercisesOver() == 1; }));
    for (int i = 0; i < 50; ++i) {
        Turn();
    }
    EXPECT_EQ(ExercisesOver(), 1);
}

TEST_F(Wizard, ChoosingEveryOtherPictureGathersThemInACircle) {
    Start({1, 3, 0, 2, -1, -1});
    // The odd one stands at place 1; the others at 0, 2 and 3.
    for (const int p : {0, 2, 3}) {
        while (mover->place < p) {
            Command(cmNext);
            ASSERT_TRUE(RunUntil([&] { return Settled(); }));
        }
        Command(cmWithdraw);
        ASSERT_TRUE(RunUntil([&] {
            return mover->state == MoverState::Waiting || mover->state == MoverState::Right;
        }));
    }
    ASSERT_EQ(mover->state, MoverState::Right);
    EXPECT_EQ(Heard(kGroup, 2), 1);
    EXPECT_TRUE(sound.Heard(kSay, 1));
    const std::vector<TPoint> circle = SuccessCircle(4, 800, 600, 125);
    ASSERT_TRUE(RunUntil([&] { return mover->arrivedCount == 3; }));
    EXPECT_GT(mover->Wizard()->X(), 599);
    std::size_t k = 0;
    for (int p = 0; p < mover->objectCount; ++p) {
        const TObjToMove* o = mover->Object(p);
        if (o->rightPlace == 0) {
            continue;
        }
        EXPECT_EQ(o->X() + o->Width() / 2, circle[k].x) << p;
        EXPECT_EQ(o->Y() + o->Height() / 2, circle[k].y) << p;
        ++k;
    }
    // The pictures rest in the circle for 4 s, then the exercise is over.
    ASSERT_TRUE(RunUntil([&] { return ExercisesOver() == 1; }));
    EXPECT_EQ(mover->errors, 0);
    for (int i = 0; i < 50; ++i) {
        Turn();
    }
    EXPECT_EQ(ExercisesOver(), 1);
}

TEST_F(Wizard, ScanningOffersRightCastAndLeftAroundTheWizard) {
    // The odd one at the last place.
    Start({2, 0, 1, -1, -1, -1});
    mover->SetInputMode(InputMode::Scanning);
    mover->CreateScanMarker();
    const auto press = [&](int c) {
        TEvent e;
        e.SetChannel(c, 0);
        Turn(e);
        ASSERT_TRUE(RunUntil([&] { return Settled() && mover->state == MoverState::Waiting; }));
    };
    press(1);
    // At the first place walking left is passed over: right, cast, right.
    EXPECT_EQ(mover->scanPosition, 1);
    press(1);
    EXPECT_EQ(mover->scanPosition, 0);
    const TActor* marker = mover->ScanMarker();
    const TMago& w = *mover->Wizard();
    EXPECT_EQ(marker->X(), w.X() + w.Width() + 20 - 10);
    press(0);
    EXPECT_EQ(mover->place, 1);
    EXPECT_EQ(mover->scanPosition, 0);
    press(1);
    press(0);
    EXPECT_TRUE(mover->Chosen()[1]);
    EXPECT_EQ(Heard(kGroup, 0), 1);
}

} // namespace
} // namespace pelzo
