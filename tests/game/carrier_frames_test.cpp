// Pictures of every phase of the elevator and magnet exercises (moving,
// carrying, success, the mishap, the automatic solution), drawn with the
// shipped archive and sample pictures of the program folder, to be looked
// at beside the helicopter's. Skipped when the program folder has not been
// built. The PNG files go to PELZO_FRAMES_DIR when it is set, else into the
// test's temporary folder.

#include "core/CommandQueue.h"
#include "core/Commands.h"
#include "core/TEvent.h"
#include "core/TTimeSource.h"
#include "game/carriers/elevator/TElevMover.h"
#include "game/carriers/magnet/TMagneteMover.h"

#include "FixedOrder.h"
#include "ShippedFrames.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace pelzo {
namespace {

class CarrierFrames : public test::ShippedFrames {
protected:
    void TearDown() override {
        mover.reset();
        ShippedFrames::TearDown();
    }
    template <typename Mover>
    Mover& Start(std::vector<std::string> lines, std::array<int, kMaxObjects> order) {
        auto made = std::make_unique<test::TFixedOrder<Mover>>(pictures);
        made->order = order;
        Mover& carrier = *made;
        mover = std::move(made);
        mover->SetSoundOutput(sound);
        mover->SetInputMode(InputMode::Keys);
        mover->lines = std::move(lines);
        mover->objectCount = static_cast<int>(mover->lines.size());
        mover->placeCount = mover->objectCount;
        mover->CreateCarrier();
        EXPECT_NE(mover->Scenery(), nullptr);
        mover->NewArrangement();
        mover->StartAttempt();
        Turn();
        return carrier;
    }
    // A new arrangement in a chosen start order.
    template <typename Mover> void Rearrange(std::array<int, kMaxObjects> order) {
        static_cast<test::TFixedOrder<Mover>&>(*mover).order = order;
        mover->NewArrangement();
        mover->StartAttempt();
        Turn();
    }
    void Turn() {
        time->Advance(51);
        TEvent event;
        event.command = TakeCommand();
        mover->HandleEvent(event);
        mover->Step();
    }
    template <typename F> void RunUntil(F done, int max = 400) {
        for (int i = 0; i < max && !done(); ++i) {
            Turn();
        }
        ASSERT_TRUE(done());
    }
    void Command(int command) {
        PostCommand(command);
        Turn();
    }
    bool Settled() const {
        return (mover->state == MoverState::Waiting || mover->state == MoverState::AtObject) &&
               PendingCommands() == 0;
    }
    // Waiting; on its way to the next place; taking the object there,
    // holding it, carrying it one place on with `carry` (frames
    // <carrier>-1 to -5); then putting it down and back up, settled.
    void TakeAndCarry(const std::string& carrier, int movingTurns, int carry) {
        SaveFrame(carrier + "-1-waiting");
        Command(cmNext);
        for (int i = 0; i < movingTurns; ++i) {
            Turn();
        }
        SaveFrame(carrier + "-2-moving");
        RunUntil([&] { return Settled(); });
        Command(cmReach);
        RunUntil([&] { return mover->state == MoverState::Taken; });
        Turn();
        SaveFrame(carrier + "-3-taking");
        RunUntil([&] { return Settled(); });
        Turn();
        SaveFrame(carrier + "-4-holding");
        const MoverState moving =
            carry == cmNext ? MoverState::MovingNext : MoverState::MovingPrevious;
        Command(carry);
        RunUntil([&] { return mover->state == moving; });
        for (int i = 0; i < 5; ++i) {
            Turn();
        }
        SaveFrame(carrier + "-5-carrying");
        RunUntil([&] { return Settled(); });
        Command(cmReach);
        RunUntil([&] { return Settled() && !mover->carrying; });
        Command(cmWithdraw);
        RunUntil([&] { return Settled(); });
    }
    // The second error's automatic solution, `solutionTurns` after it takes
    // its first object (frame <carrier>-9), and the success of the right
    // arrangement, `successTurns` after the declaration (frame -10).
    template <typename Mover>
    void SolutionAndSuccess(const std::string& carrier, int solutionTurns, int successTurns,
                            std::array<int, kMaxObjects> right) {
        mover->errors = 1;
        Command(cmArrangementDone);
        ASSERT_TRUE(mover->autoPlay);
        RunUntil([&] { return mover->carrying; });
        for (int i = 0; i < solutionTurns; ++i) {
            Turn();
        }
        SaveFrame(carrier + "-9-solution");

        Rearrange<Mover>(right);
        Command(cmArrangementDone);
        for (int i = 0; i < successTurns; ++i) {
            Turn();
        }
        ASSERT_EQ(mover->state, MoverState::Right);
        SaveFrame(carrier + "-10-success");
    }

    std::unique_ptr<TMover> mover;
};

TEST_F(CarrierFrames, ElevatorEveryPhaseIsDrawn) {
    TElevator* elevator =
        Start<TElevMover>({"immagini\\seme.png", "immagini\\germoglio.png", "immagini\\albero.png"},
                          {1, 2, 0, -1, -1, -1})
            .Elevator();
    ASSERT_NE(elevator->Picture(TElevator::kVehicle), nullptr);
    TakeAndCarry("elevator", 3, cmPrevious);

    Command(cmArrangementDone);
    ASSERT_EQ(mover->state, MoverState::Wrong);
    Turn();
    Turn();
    SaveFrame("elevator-6-collapse");
    RunUntil([&] { return elevator->platformY >= 599; });
    for (int i = 0; i < 8; ++i) {
        Turn();
    }
    SaveFrame("elevator-7-falling");
    RunUntil([&] { return mover->state == MoverState::Waiting; });
    Turn();
    SaveFrame("elevator-8-back");

    // The second error: the elevator plays the solution.
    SolutionAndSuccess<TElevMover>("elevator", 6, 20, {0, 1, 2, -1, -1, -1});
}

TEST_F(CarrierFrames, MagnetEveryPhaseIsDrawn) {
    TMagnete* magnet = Start<TMagneteMover>({"immagini\\seme.png", "immagini\\germoglio.png",
                                             "immagini\\fiore.png", "immagini\\albero.png"},
                                            {1, 3, 0, 2, -1, -1})
                           .Magnet();
    ASSERT_NE(magnet->Picture(TMagnete::kTrolley), nullptr);
    TakeAndCarry("magnet", 4, cmNext);

    Command(cmArrangementDone);
    ASSERT_EQ(mover->state, MoverState::Wrong);
    RunUntil([&] { return magnet->phase == TMagnete::kFalling; });
    for (int i = 0; i < 6; ++i) {
        Turn();
    }
    SaveFrame("magnet-6-falling");
    RunUntil([&] { return magnet->phase == TMagnete::kLanded; });
    Turn();
    Turn();
    SaveFrame("magnet-7-landed");
    RunUntil([&] { return mover->state == MoverState::Waiting; });
    Turn();
    SaveFrame("magnet-8-back");

    SolutionAndSuccess<TMagneteMover>("magnet", 8, 12, {0, 1, 2, 3, -1, -1});
}

} // namespace
} // namespace pelzo
