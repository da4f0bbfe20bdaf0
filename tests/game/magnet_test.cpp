/*
 * Plays short exercises on the magnet mover and checks geometry, states and sounds at chosen loop
 * turns. Start lays out an arrangement, Command and Declare give the input, and Turn or RunUntil
 * lets the animation go on; then the mover's fields and the positions of objects and magnet are
 * read. An order of {1, 2, 0} starts wrong, {0, 1, 2} starts solved. Within a test the steps build
 * on each other, since each starts from the state, reach and sound counts that the one before it
 * left.
 */
#include "game/carriers/magnet/TMagneteMover.h"

#include "base/Shapes.h"
#include "game/carriers/CarrierTable.h"

#include "CarrierFixture.h"
#include "TestPictures.h"

#include <gtest/gtest.h>

#include <vector>

namespace pelzo {
namespace {

using Magnet = test::CarrierFixture<TMagneteMover>;

// The last of the screen's 600 rows. Objects stand 10 rows above it: one 100 rows high has its top
// at 599 - 10 - 100 = 489.
constexpr int kBottom = 599;

TEST_F(Magnet, TheTableGivesTheMagnetForKindThree) {
    const std::unique_ptr<TMover> made = MakeMover(CarrierKind::Magnet, store);
    // A null pointer fails this cast too, so the reads through made below are reached only with a
    // real object.
    ASSERT_NE(dynamic_cast<TMagneteMover*>(made.get()), nullptr);
    EXPECT_EQ(made->kind, CarrierKind::Magnet);
    EXPECT_EQ(made->soundGroup, 4);
    EXPECT_EQ(made->instructionId, 2);
    EXPECT_EQ(made->LayoutKind(), MoverLayout::Row);
}

TEST_F(Magnet, ObjectsAreFramedInBoxesThatShareTheRow) {
    // Boxes of (800 - 21 - 20 N) / N columns and 150 rows: 100 x 100
    // pictures grow to 149 for 3 and 4 objects, to 108 for 6.
    WriteFile(m_user / "img" / "square.bmp", test::Bmp(100, 100, 200, 40, 40));
    // Three boxes are (779 - 60) / 3 = 239 columns wide and four are 174, so the 150 rows limit
    // the picture; six are only 109 wide, so there the width does.
    const std::vector<std::pair<std::array<int, kMaxObjects>, int>> cases = {
        {{1, 2, 0, -1, -1, -1}, 149},
        {{1, 0, 3, 2, -1, -1}, 149},
        {{1, 0, 3, 2, 5, 4}, 108},
    };
    for (const auto& [order, side] : cases) {
        // Three and four objects both give 149, so the side alone cannot tell the count; the
        // fourth entry does, as -1 marks an unused one.
        const int count = side == 108 ? 6 : (order[3] < 0 ? 3 : 4);
        Start(order, std::vector<std::string>(static_cast<std::size_t>(count), "img\\square.bmp"));
        for (int i = 0; i < mover->objectCount; ++i) {
            const TObjToMove* o = mover->Object(i);
            EXPECT_TRUE(o->Opaque());
            EXPECT_EQ(o->Width(), side) << count;
            EXPECT_EQ(o->Height(), side) << count;
            EXPECT_EQ(o->Y() + o->Height(), kBottom - 10);
        }
    }
}

TEST_F(Magnet, TheMagnetPullsAnObjectUpCarriesItAndLetsItDrop) {
    Start({1, 2, 0, -1, -1, -1});
    TMagnete& magnet = *mover->Magnet();
    const int h = magnet.TrolleyHeight();
    TObjToMove* taken = mover->Object(mover->place);
    const int objectH = taken->Height();
    Command(cmReach);
    ASSERT_TRUE(RunUntil([&] { return mover->state == MoverState::Taken; }));
    // For an object 100 rows high, reach + h is 409, still 80 rows above its top at 489: the
    // magnet stops short and the pull has to bridge the rest.
    EXPECT_EQ(mover->reach, kBottom - objectH - h - 90);
    EXPECT_EQ(Heard(4, 1), 1);
    // The magnet holds still for five steps; on the next the object clings
    // to it.
    int held = 0;
    while (mover->state == MoverState::Taken && held < 20) {
        EXPECT_EQ(taken->Y(), taken->homeY);
        Turn();
        ++held;
    }
    EXPECT_EQ(held, 6);
    EXPECT_EQ(taken->Y(), h + mover->targetY + 48);
    EXPECT_EQ(mover->targetY, kBottom - objectH - h - 94);
    // targetY is now 4 less than reach, which has not changed, so both sums name the same row: 453
    // for an object 100 rows high, 36 above its home row.
    EXPECT_EQ(taken->Y(), mover->reach + h + 44);

    // Raised, it hangs under the magnet all the way up.
    Command(cmWithdraw);
    while (mover->state == MoverState::Withdrawing) {
        Turn();
        EXPECT_EQ(taken->Y(), mover->reach + h + 44);
    }
    // Each new descent with it (raised again before it is down) stops 4
    // rows deeper, but never lets it sink below its row.
    std::vector<int> depths;
    for (int i = 0; i < 12; ++i) {
        Command(cmReach);
        // Read before the turn, because the descent is cut short: what deepens is the row aimed
        // at, not a row that was reached.
        depths.push_back(mover->targetY);
        Turn();
        Command(cmWithdraw);
        ASSERT_TRUE(RunUntil([&] { return Settled(); }));
    }
    EXPECT_EQ(depths[0], kBottom - objectH - h - 90);
    EXPECT_EQ(depths[1], depths[0] + 4);
    // Nine deepenings of 4 close the gap of 36 rows, so the tenth descent already aims at the home
    // row and the last two show that the depth stops there.
    EXPECT_EQ(depths.back() + h + 44, taken->homeY);

    Command(cmReach);
    ASSERT_TRUE(RunUntil([&] { return mover->state == MoverState::PutDown; }));
    EXPECT_EQ(taken->Y(), taken->homeY);
    EXPECT_EQ(Heard(4, 0), 1);
    ASSERT_TRUE(RunUntil([&] { return Settled(); }));
    EXPECT_FALSE(mover->carrying);
}

TEST_F(Magnet, DeclaredRightWithTheMagnetDownItRisesBeforeTheCelebration) {
    Start({0, 1, 2, -1, -1, -1});
    // The first reach takes the object and the second puts it back where it belongs, which leaves
    // the magnet down with nothing carried.
    Command(cmReach);
    ASSERT_TRUE(RunUntil([&] { return Settled() && mover->carrying; }));
    Command(cmReach);
    ASSERT_TRUE(RunUntil([&] { return Settled() && !mover->carrying; }));
    Declare();
    EXPECT_EQ(mover->state, MoverState::Withdrawing);
    EXPECT_FALSE(sound.Heard(7, 1));
    // Another reach on the way up does not drop the celebration.
    Command(cmReach);
    ASSERT_TRUE(RunUntil([&] { return mover->state == MoverState::Right; }, 200));
    EXPECT_EQ(mover->reach, 0);
    EXPECT_TRUE(sound.Heard(7, 1));
    EXPECT_EQ(Heard(3, 4), 1);
}

TEST_F(Magnet, TheMagnetTearsOffFallsAndLandsWhileTheTrolleyStays) {
    Start({1, 2, 0, -1, -1, -1});
    TMagnete& magnet = *mover->Magnet();
    const int h = magnet.TrolleyHeight();
    Command(cmReach);
    ASSERT_TRUE(RunUntil([&] { return mover->state == MoverState::Taken; }));
    const int reach = mover->reach;
    const int trolleyX = magnet.X();
    // Set by hand to a magnet that is down and empty, a state in which a declaration is accepted;
    // reach keeps its value, so the fall starts from there.
    mover->state = MoverState::AtObject;
    mover->carrying = false;
    Declare();
    ASSERT_EQ(mover->state, MoverState::Wrong);
    EXPECT_EQ(Heard(4, 4), 1);
    ASSERT_TRUE(RunUntil([&] { return magnet.phase == TMagnete::kFalling; }, 10));
    EXPECT_EQ(magnet.Y(), reach + 80);
    std::vector<int> pictures;
    // The falling phase was asserted above, so at least one picture is stored and front() and
    // back() are valid. The limit of 200 ends the loop if the magnet does not land.
    while (magnet.phase == TMagnete::kFalling && pictures.size() < 200) {
        pictures.push_back(magnet.fallPicture);
        EXPECT_EQ(magnet.X(), trolleyX);
        Turn();
    }
    EXPECT_TRUE(std::is_sorted(pictures.begin(), pictures.end()));
    EXPECT_GE(pictures.front(), TMagnete::kFallFirst);
    EXPECT_LE(pictures.back(), TMagnete::kFallLast);
    EXPECT_EQ(magnet.phase, TMagnete::kLanded);
    EXPECT_EQ(magnet.fallPicture, TMagnete::kLying);
    EXPECT_EQ(magnet.Y(), kBottom + 1 - 3 - h / 2);
    EXPECT_EQ(Heard(4, 5), 1);
    // It lies there for 15 steps, then hangs from the trolley again.
    int lying = 0;
    while (mover->state == MoverState::Wrong && lying < 100) {
        Turn();
        ++lying;
    }
    EXPECT_EQ(lying, 16);
    EXPECT_EQ(mover->state, MoverState::Waiting);
    EXPECT_EQ(magnet.phase, TMagnete::kHanging);
    EXPECT_EQ(magnet.Y(), 0);
    EXPECT_EQ(mover->reach, 0);
    EXPECT_EQ(ExercisesOver(), 0);
}

TEST_F(Magnet, SecondErrorPlaysTheSolutionStoppingTenRowsHigher) {
    Start({1, 2, 0, -1, -1, -1});
    // One error is already counted, so this declaration is the second and starts automatic play.
    mover->errors = 1;
    Declare();
    ASSERT_TRUE(mover->autoPlay);
    const int h = mover->Magnet()->TrolleyHeight();
    ASSERT_TRUE(RunUntil([&] { return mover->state == MoverState::Taken; }));
    EXPECT_EQ(mover->reach, kBottom - mover->Object(mover->place)->Height() - h - 100);
    bool solved = false;
    ASSERT_TRUE(RunUntil([&] {
        // Latched at each check, so that a solved arrangement counts even if it is gone by the
        // time automatic play ends.
        solved = solved || pelzo::IsSolved(mover->RightPlaces());
        return !mover->autoPlay;
    }));
    EXPECT_TRUE(solved);
    EXPECT_EQ(ExercisesOver(), 0);
}

TEST_F(Magnet, ARightArrangementBouncesTheObjectsAwayToTheLeft) {
    Start({0, 1, 2, -1, -1, -1});
    TObjToMove* first = mover->Object(0);
    const int row = first->Y();
    Declare();
    ASSERT_EQ(mover->state, MoverState::Right);
    EXPECT_EQ(Heard(3, 4), 1);
    int highest = row;
    // The place moves on once the first object has left, so the loop covers just its flight.
    // Smaller Y is higher, hence the minimum.
    while (mover->place == 0) {
        Turn();
        highest = std::min(highest, first->Y());
        EXPECT_LE(first->Y(), row);
    }
    EXPECT_LT(highest, row - 40);
    EXPECT_LT(first->X(), -first->Width());
    ASSERT_TRUE(RunUntil([&] { return mover->state == MoverState::Waiting; }));
    // The objects further right bounce on their way.
    EXPECT_GE(Heard(4, 3), 1);
    for (int i = 0; i < 10; ++i) {
        Turn();
    }
    EXPECT_EQ(ExercisesOver(), 1);
}

} // namespace
} // namespace pelzo
