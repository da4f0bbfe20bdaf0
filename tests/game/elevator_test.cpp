#include "game/carriers/elevator/TElevMover.h"

#include "game/carriers/CarrierTable.h"

#include "CarrierFixture.h"
#include "TestPictures.h"

#include <gtest/gtest.h>

#include <vector>

namespace pelzo {
namespace {

using Elevator = test::CarrierFixture<TElevMover>;

TEST_F(Elevator, TheTableGivesTheElevatorForKindTwo) {
    const std::unique_ptr<TMover> made = MakeMover(CarrierKind::Elevator, store);
    ASSERT_NE(dynamic_cast<TElevMover*>(made.get()), nullptr);
    EXPECT_EQ(made->kind, CarrierKind::Elevator);
    EXPECT_EQ(made->soundGroup, 3);
    EXPECT_EQ(made->instructionId, 2);
    EXPECT_EQ(made->LayoutKind(), MoverLayout::Column);
}

TEST_F(Elevator, TheWidestPictureSetsTheHeightOfAll) {
    struct Case {
        std::vector<TSize> pictures;
        // The widest picture's new size, and the height of every other one.
        TSize widest;
        std::vector<int> heights;
    };
    // Three objects: (600 - 30 - 20) / 3 = 183 rows each at most.
    const std::vector<Case> cases = {
        // The widest grows into (400, 183); the others fit its old width
        // and its new height.
        {{{200, 100}, {100, 100}, {50, 80}}, {364, 182}, {182, 181, 181}},
        // Two equally wide: the first in line order is the widest; the
        // second keeps its old width as its limit.
        {{{100, 50}, {100, 80}, {60, 60}}, {364, 182}, {182, 79, 99}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> lines;
        for (std::size_t i = 0; i < c.pictures.size(); ++i) {
            const std::string name =
                "p" + std::to_string(i) + "_" + std::to_string(c.pictures[i].w) + ".bmp";
            WriteFile(m_user / "img" / name,
                      test::Bmp(c.pictures[i].w, c.pictures[i].h, 200, 40, 40));
            lines.push_back("img\\" + name);
        }
        Start({1, 2, 0, -1, -1, -1}, lines);
        std::vector<int> heights(c.pictures.size());
        for (int i = 0; i < 3; ++i) {
            const TObjToMove* o = mover->Object(i);
            heights[static_cast<std::size_t>(o->rightPlace)] = o->Height();
            if (o->rightPlace == 0) {
                EXPECT_EQ(o->Width(), c.widest.w);
                EXPECT_EQ(o->Height(), c.widest.h);
            }
        }
        EXPECT_EQ(heights, c.heights);
    }
}

TEST_F(Elevator, TheVehicleDrivesOverLiftsWithItsGloveAndCarriesTheObjectBack) {
    Start({1, 2, 0, -1, -1, -1});
    TElevator& vehicle = *mover->Elevator();
    TObjToMove* taken = mover->Object(mover->place);
    const int home = taken->homeX;
    const int width = vehicle.Shape() != nullptr ? vehicle.Shape()->w : 0;
    Command(cmReach);
    ASSERT_TRUE(RunUntil([&] { return mover->state == MoverState::Taken; }));
    EXPECT_EQ(mover->reach, home - width - 20);
    EXPECT_TRUE(mover->carrying);
    // The glove rises one row per step for five steps, then the lift sounds.
    EXPECT_EQ(vehicle.armRise, 0);
    std::vector<int> rises;
    while (mover->state == MoverState::Taken && rises.size() < 10) {
        EXPECT_EQ(Heard(3, 0), 0);
        Turn();
        rises.push_back(vehicle.armRise);
    }
    EXPECT_EQ(rises, (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(mover->state, MoverState::AtObject);
    EXPECT_EQ(Heard(3, 0), 1);

    // Driving back, the object stays at the glove.
    Command(cmWithdraw);
    while (mover->state == MoverState::Withdrawing) {
        EXPECT_EQ(taken->X(), mover->reach + vehicle.X() + width);
        Turn();
    }
    EXPECT_EQ(mover->reach, 0);
    EXPECT_EQ(taken->X(), TElevator::kHomeColumn + width);

    // Putting it down: the glove sinks and the object is back in the column.
    Command(cmReach);
    ASSERT_TRUE(RunUntil([&] { return mover->state == MoverState::PutDown; }));
    ASSERT_TRUE(RunUntil([&] { return mover->state == MoverState::AtObject; }));
    EXPECT_EQ(vehicle.armRise, 0);
    EXPECT_FALSE(mover->carrying);
    EXPECT_EQ(taken->X(), home);
    EXPECT_EQ(Heard(3, 1), 1);
}

TEST_F(Elevator, TheCollapseDropsThePlatformThenTheVehicleAndStartsAgain) {
    Start({1, 2, 0, -1, -1, -1});
    TElevator& vehicle = *mover->Elevator();
    Turn();
    const int startRow = vehicle.Y();
    Declare();
    ASSERT_EQ(mover->state, MoverState::Wrong);
    EXPECT_EQ(mover->errors, 1);
    EXPECT_EQ(Heard(3, 5), 1);
    // The platform drops 50 rows a step; the vehicle waits in the air.
    std::vector<int> platform;
    while (vehicle.platformY < 599 && platform.size() < 30) {
        Turn();
        platform.push_back(vehicle.platformY);
        EXPECT_EQ(vehicle.Y(), startRow);
    }
    for (std::size_t i = 1; i < platform.size(); ++i) {
        EXPECT_EQ(platform[i] - platform[i - 1], 50);
    }
    EXPECT_EQ(Heard(3, 6), 1);
    // Then the vehicle falls ever faster and lands once.
    std::vector<int> rows{vehicle.Y()};
    while (vehicle.Y() < 599 && rows.size() < 100) {
        Turn();
        rows.push_back(vehicle.Y());
    }
    for (std::size_t i = 2; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i] - rows[i - 1], rows[i - 1] - rows[i - 2] + 2) << i;
    }
    EXPECT_EQ(Heard(3, 3), 1);
    // It lies out of sight for 30 steps, then a new attempt begins.
    int lying = 0;
    while (mover->state == MoverState::Wrong && lying < 100) {
        Turn();
        ++lying;
    }
    EXPECT_EQ(lying, 31);
    EXPECT_EQ(mover->state, MoverState::Waiting);
    EXPECT_EQ(vehicle.X(), TElevator::kHomeColumn);
    EXPECT_EQ(vehicle.Y(), startRow);
    Turn();
    EXPECT_EQ(vehicle.platformY, vehicle.Y());
    EXPECT_EQ(Heard(3, 3), 1);
    EXPECT_EQ(ExercisesOver(), 0);
}

TEST_F(Elevator, SecondErrorPlaysTheSolutionStoppingTheArmFiveColumnsEarlier) {
    Start({1, 2, 0, -1, -1, -1});
    mover->errors = 1;
    Declare();
    ASSERT_TRUE(mover->autoPlay);
    const TElevator& vehicle = *mover->Elevator();
    const int width = vehicle.Shape() != nullptr ? vehicle.Shape()->w : 0;
    ASSERT_TRUE(RunUntil([&] { return mover->state == MoverState::Taken; }));
    EXPECT_EQ(mover->reach, mover->Object(mover->place)->homeX - width - 25);
    // It puts every object right, then the child tries a new arrangement.
    bool solved = false;
    ASSERT_TRUE(RunUntil([&] {
        solved = solved || pelzo::IsSolved(mover->RightPlaces());
        return !mover->autoPlay;
    }));
    EXPECT_TRUE(solved);
    EXPECT_EQ(mover->state, MoverState::Waiting);
    EXPECT_EQ(mover->errors, 2);
    EXPECT_EQ(ExercisesOver(), 0);
}

TEST_F(Elevator, ARightArrangementSlidesTheObjectsOffOneByOne) {
    Start({0, 1, 2, -1, -1, -1});
    TObjToMove* first = mover->Object(0);
    TObjToMove* second = mover->Object(1);
    const int secondHome = second->X();
    std::vector<int> xs{first->X()};
    Declare();
    ASSERT_EQ(mover->state, MoverState::Right);
    xs.push_back(first->X());
    while (mover->place == 0 && xs.size() < 200) {
        Turn();
        xs.push_back(first->X());
        if (mover->place == 0) {
            EXPECT_EQ(second->X(), secondHome);
        }
    }
    // Faster and faster: 1, 3, 5 ... columns a step.
    EXPECT_EQ(xs[1] - xs[0], 1);
    EXPECT_EQ(xs[2] - xs[1], 3);
    EXPECT_GE(first->X(), 799);
    ASSERT_TRUE(RunUntil([&] { return mover->state == MoverState::Waiting; }));
    for (int i = 0; i < 10; ++i) {
        Turn();
    }
    EXPECT_EQ(ExercisesOver(), 1);
}

} // namespace
} // namespace pelzo
