// The rules of pointer play without a loop: which command brings the
// carrier nearer to a pointed goal, when it takes one, which place a spot
// of the scene belongs to, and the done button's square.

#include "core/Commands.h"
#include "game/pointer/PointerRules.h"

#include <gtest/gtest.h>

#include <vector>

namespace pelzo {
namespace {

// A goal is reached by one command at a time: goal 3 seen from place 0 gives cmNext, and goal 0
// seen from place 4 gives cmPrevious. The flag in the move is true just when the goal's own
// command is handed out, which needs the carrier to stand at the goal's place. A kNoWalk goal
// skips the walk, so its command comes at once from place 2.
TEST(PointerRules, TheCarrierWalksPlaceByPlaceThenGivesTheGoalsCommand) {
    struct Case {
        TPointerGoal goal;
        int place;
        TPointerMove move;
    };
    const Case cases[] = {
        {{3, cmReach}, 0, {cmNext, false}},
        {{3, cmReach}, 2, {cmNext, false}},
        {{3, cmReach}, 3, {cmReach, true}},
        {{0, cmReach}, 4, {cmPrevious, false}},
        {{1, cmWithdraw}, 1, {cmWithdraw, true}},
        {{1, cmWithdraw}, 5, {cmPrevious, false}},
        // The done button is given where the carrier stands.
        {{TPointerGoal::kNoWalk, cmArrangementDone}, 2, {cmArrangementDone, true}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NextPointerMove(c.goal, c.place), c.move)
            << "goal " << c.goal.place << "/" << c.goal.command << " at " << c.place;
    }
}

// The style matters in the AtObject state: Places takes a command there, while Spells and
// HooksAndPlaces wait until the carrier is Waiting again. States in which the carrier moves are
// refused whatever the style.
TEST(PointerRules, OnlyACarrierStandingStillTakesTheNextCommand) {
    using S = MoverState;
    struct Case {
        PointerStyle style;
        S state;
        bool takes;
    };
    const Case cases[] = {
        {PointerStyle::Places, S::Waiting, true},
        {PointerStyle::Places, S::AtObject, true},
        {PointerStyle::Places, S::MovingNext, false},
        {PointerStyle::Places, S::Reaching, false},
        {PointerStyle::Places, S::Withdrawing, false},
        {PointerStyle::Places, S::TurningLeft, false},
        // The wizard's stars fly while he is "at the object".
        {PointerStyle::Spells, S::Waiting, true},
        {PointerStyle::Spells, S::AtObject, false},
        {PointerStyle::Spells, S::StoppingLeft, false},
        {PointerStyle::HooksAndPlaces, S::Waiting, true},
        {PointerStyle::HooksAndPlaces, S::AtObject, false},
        {PointerStyle::HooksAndPlaces, S::Bouncing, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TakesPointerMove(c.style, c.state), c.takes)
            << static_cast<int>(c.style) << " in state " << static_cast<int>(c.state);
    }
}

// MovingNext counts as playing here although TakesPointerMove refuses it, so a click made during a
// move can be kept for later. With autoPlay set, even Waiting gives false.
TEST(PointerRules, ClicksAreKeptOnlyWhileTheChildPlays) {
    using S = MoverState;
    struct Case {
        S state;
        bool autoPlay;
        bool plays;
    };
    const Case cases[] = {
        {S::Waiting, false, true}, {S::MovingNext, false, true}, {S::AtObject, false, true},
        {S::Waiting, true, false}, {S::Right, false, false},     {S::Wrong, false, false},
        {S::Built, false, false},  {S::Pausing, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PointerPlays(c.state, c.autoPlay), c.plays)
            << "state " << static_cast<int>(c.state) << " auto " << c.autoPlay;
    }
}

TEST(PointerRules, EverySpotBelongsToTheNearestPlace) {
    const std::vector<int> centres{100, 300, 500, 700};
    struct Case {
        int at;
        int place;
    };
    // The centres lie 200 apart, so the first border is at 200. That spot is 100 from both
    // neighbours and the tie goes to the lower index; 201 is 99 from centre 300 and gives 1. Spots
    // beyond either end, such as -40, belong to the end place.
    const Case cases[] = {{0, 0},   {199, 0}, {200, 0}, {201, 1},
                          {450, 2}, {650, 3}, {799, 3}, {-40, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(NearestPlace(centres, c.at), c.place) << "at " << c.at;
    }
    // A place without an object is never pointed at.
    const std::vector<int> gap{100, kNoCentre, 500};
    // The missing centre keeps its index, so the answer jumps from 0 to 2. Spot 290 is 190 from
    // 100 and 210 from 500; spot 310 is the reverse.
    EXPECT_EQ(NearestPlace(gap, 290), 0);
    EXPECT_EQ(NearestPlace(gap, 310), 2);
    // With no usable centre the result is -1, which a caller must not use as an index.
    EXPECT_EQ(NearestPlace(std::vector<int>{}, 10), -1);
    EXPECT_EQ(NearestPlace(std::vector<int>{kNoCentre}, 10), -1);
}

TEST(PointerRules, TheDoneButtonFillsTheSceneCornersSquare) {
    const TArea area = DoneButtonArea({800, 600});
    struct Case {
        TPoint at;
        bool inside;
    };
    // In an 800 by 600 scene the square starts at (700, 500). Its left and top edges belong to it,
    // but x = 800 is already outside.
    const Case cases[] = {{{700, 500}, true},  {{799, 599}, true},  {{750, 550}, true},
                          {{699, 550}, false}, {{750, 499}, false}, {{800, 599}, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(area.Contains(c.at), c.inside) << c.at.x << "," << c.at.y;
    }
}

TEST(PointerRules, TheDoneButtonIsItsRoundFaceNotTheSquaresCorners) {
    struct Case {
        TPoint at;
        bool on;
    };
    // Distances count from the centre (750, 550): 45 to the left is on the face and 46 is off. On
    // the diagonal, (781, 581) is about 43.8 away and on, while (790, 590) is about 56.6 away and
    // off.
    const Case cases[] = {{{750, 550}, true},  {{705, 550}, true},  {{750, 595}, true},
                          {{781, 581}, true},  {{704, 550}, false}, {{705, 505}, false},
                          {{790, 590}, false}, {{799, 599}, false}, {{712, 516}, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(OnDoneButton(c.at, {800, 600}), c.on) << c.at.x << "," << c.at.y;
    }
}

TEST(PointerRules, AShakingHandIsNoDrag) {
    EXPECT_FALSE(IsDrag({100, 100}, {100, 100}));
    // Each axis is measured by itself: 23 across and 23 up is about 32.5 in a straight line, yet
    // no drag, while 24 on one axis is enough.
    EXPECT_FALSE(IsDrag({100, 100}, {123, 77}));
    EXPECT_TRUE(IsDrag({100, 100}, {124, 100}));
    EXPECT_TRUE(IsDrag({100, 100}, {100, 60}));
}

} // namespace
} // namespace pelzo
