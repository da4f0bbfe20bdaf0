// Pictures of every phase of the elevator and magnet exercises (moving,
// carrying, success, the mishap, the automatic solution), drawn with the
// shipped archive and sample pictures of the program folder, to be looked
// at beside the helicopter's. Skipped when the program folder has not been
// built. The PNG files go to PELZO_FRAMES_DIR when it is set, else into the
// test's temporary folder.

#include "base/TJoinFile.h"
#include "core/CommandQueue.h"
#include "core/Commands.h"
#include "core/TEvent.h"
#include "core/TTimeSource.h"
#include "game/carriers/elevator/TElevMover.h"
#include "game/carriers/magnet/TMagneteMover.h"

#include "FixedOrder.h"
#include "FrameFolders.h"
#include "GameFolders.h"
#include "RecordingSound.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace pelzo {
namespace {

class CarrierFrames : public test::GameFolders {
protected:
    void SetUp() override {
        GameFolders::SetUp();
        const std::optional<std::string> dir = test::BuiltProgramDir();
        if (!dir) {
            GTEST_SKIP() << "no built program folder";
        }
        SetEnv("PELZO_PROGRAM_DIR", dir->c_str());
        archive = TJoinFile::Load("resource.bin");
        ASSERT_TRUE(archive);
        SetMainArchive(archive.get());
        frames = test::FramesDir(m_root / "frames");
        auto source = std::make_unique<TFakeTimeSource>(1000);
        time = source.get();
        SetTimeSource(std::move(source));
    }
    void TearDown() override {
        mover.reset();
        SetTimeSource(nullptr);
        SetMainArchive(nullptr);
        GameFolders::TearDown();
    }
    template <typename Mover>
    Mover& Start(std::vector<std::string> pictures, std::array<int, kMaxObjects> order) {
        auto made = std::make_unique<test::TFixedOrder<Mover>>(store);
        made->order = order;
        Mover& carrier = *made;
        mover = std::move(made);
        mover->SetSoundOutput(sound);
        mover->SetInputMode(InputMode::Keys);
        mover->lines = std::move(pictures);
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
    void Save(const std::string& name) {
        const std::filesystem::path path = frames / (name + ".png");
        EXPECT_TRUE(screen->SavePng(path.string())) << path;
    }

    std::unique_ptr<TJoinFile> archive;
    TCarrierPictures store;
    std::filesystem::path frames;
    TFakeTimeSource* time = nullptr;
    test::TRecordingSound sound;
    std::unique_ptr<TMover> mover;
};

TEST_F(CarrierFrames, ElevatorEveryPhaseIsDrawn) {
    TElevator* elevator =
        Start<TElevMover>({"immagini\\seme.png", "immagini\\germoglio.png", "immagini\\albero.png"},
                          {1, 2, 0, -1, -1, -1})
            .Elevator();
    ASSERT_NE(elevator->Picture(TElevator::kVehicle), nullptr);
    Save("elevator-1-waiting");

    Command(cmNext);
    for (int i = 0; i < 3; ++i) {
        Turn();
    }
    Save("elevator-2-moving");
    RunUntil([&] { return Settled(); });
    Command(cmReach);
    RunUntil([&] { return mover->state == MoverState::Taken; });
    Turn();
    Save("elevator-3-taking");
    RunUntil([&] { return Settled(); });
    Turn();
    Save("elevator-4-holding");
    Command(cmPrevious);
    RunUntil([&] { return mover->state == MoverState::MovingPrevious; });
    for (int i = 0; i < 5; ++i) {
        Turn();
    }
    Save("elevator-5-carrying");
    RunUntil([&] { return Settled(); });
    Command(cmReach);
    RunUntil([&] { return Settled() && !mover->carrying; });
    Command(cmWithdraw);
    RunUntil([&] { return Settled(); });

    Command(cmArrangementDone);
    ASSERT_EQ(mover->state, MoverState::Wrong);
    Turn();
    Turn();
    Save("elevator-6-collapse");
    RunUntil([&] { return elevator->platformY >= 599; });
    for (int i = 0; i < 8; ++i) {
        Turn();
    }
    Save("elevator-7-falling");
    RunUntil([&] { return mover->state == MoverState::Waiting; });
    Turn();
    Save("elevator-8-back");

    // The second error: the elevator plays the solution.
    mover->errors = 1;
    Command(cmArrangementDone);
    ASSERT_TRUE(mover->autoPlay);
    RunUntil([&] { return mover->carrying; });
    for (int i = 0; i < 6; ++i) {
        Turn();
    }
    Save("elevator-9-solution");

    Rearrange<TElevMover>({0, 1, 2, -1, -1, -1});
    Command(cmArrangementDone);
    for (int i = 0; i < 20; ++i) {
        Turn();
    }
    ASSERT_EQ(mover->state, MoverState::Right);
    Save("elevator-10-success");
}

TEST_F(CarrierFrames, MagnetEveryPhaseIsDrawn) {
    TMagnete* magnet = Start<TMagneteMover>({"immagini\\seme.png", "immagini\\germoglio.png",
                                             "immagini\\fiore.png", "immagini\\albero.png"},
                                            {1, 3, 0, 2, -1, -1})
                           .Magnet();
    ASSERT_NE(magnet->Picture(TMagnete::kTrolley), nullptr);
    Save("magnet-1-waiting");

    Command(cmNext);
    for (int i = 0; i < 4; ++i) {
        Turn();
    }
    Save("magnet-2-moving");
    RunUntil([&] { return Settled(); });
    Command(cmReach);
    RunUntil([&] { return mover->state == MoverState::Taken; });
    Turn();
    Save("magnet-3-taking");
    RunUntil([&] { return Settled(); });
    Turn();
    Save("magnet-4-holding");
    Command(cmNext);
    RunUntil([&] { return mover->state == MoverState::MovingNext; });
    for (int i = 0; i < 5; ++i) {
        Turn();
    }
    Save("magnet-5-carrying");
    RunUntil([&] { return Settled(); });
    Command(cmReach);
    RunUntil([&] { return Settled() && !mover->carrying; });
    Command(cmWithdraw);
    RunUntil([&] { return Settled(); });

    Command(cmArrangementDone);
    ASSERT_EQ(mover->state, MoverState::Wrong);
    RunUntil([&] { return magnet->phase == TMagnete::kFalling; });
    for (int i = 0; i < 6; ++i) {
        Turn();
    }
    Save("magnet-6-falling");
    RunUntil([&] { return magnet->phase == TMagnete::kLanded; });
    Turn();
    Turn();
    Save("magnet-7-landed");
    RunUntil([&] { return mover->state == MoverState::Waiting; });
    Turn();
    Save("magnet-8-back");

    mover->errors = 1;
    Command(cmArrangementDone);
    ASSERT_TRUE(mover->autoPlay);
    RunUntil([&] { return mover->carrying; });
    for (int i = 0; i < 8; ++i) {
        Turn();
    }
    Save("magnet-9-solution");

    Rearrange<TMagneteMover>({0, 1, 2, 3, -1, -1});
    Command(cmArrangementDone);
    for (int i = 0; i < 12; ++i) {
        Turn();
    }
    ASSERT_EQ(mover->state, MoverState::Right);
    Save("magnet-10-success");
}

} // namespace
} // namespace pelzo
