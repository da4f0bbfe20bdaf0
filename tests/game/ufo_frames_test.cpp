// Pictures of every phase of the UFO exercise, drawn with the shipped
// archive and a shipped exercise's pictures. Skipped when the program folder
// has not been built. The PNG files go to PELZO_FRAMES_DIR when it is set
// (to look at them), else into the test's temporary folder.

#include "game/carriers/ufo/TUfoMover.h"

#include "base/Shapes.h"
#include "core/CommandQueue.h"
#include "core/Commands.h"
#include "core/TTimeSource.h"

#include "MoverDriver.h"
#include "ShippedFrames.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace pelzo {
namespace {

class UfoFrames : public test::ShippedFrames {
protected:
    void SetUp() override {
        ShippedFrames::SetUp();
        if (IsSkipped()) {
            return;
        }
        mover = std::make_unique<TUfoMover>(pictures);
        mover->SetSoundOutput(sound);
        mover->SetInputMode(InputMode::Keys);
        // The pictures of the shipped exercise tipo2\frutta.
        mover->lines = {"immagini\\ciliegie.png", "immagini\\fragola.png", "immagini\\mela.png",
                        "immagini\\anguria.png"};
        mover->objectCount = 4;
        mover->placeCount = 4;
        mover->CreateCarrier();
        driver = std::make_unique<test::MoverDriver>(*mover, *time);
    }
    void TearDown() override {
        driver.reset();
        mover.reset();
        ShippedFrames::TearDown();
    }
    void Save(const char* name) { SaveFrame("ufo-" + std::string(name)); }
    void RunWhile(MoverState s, int max = 200) {
        for (int i = 0; i < max && mover->state == s; ++i) {
            driver->Turn();
        }
    }
    void Settle() {
        ASSERT_TRUE(driver->RunUntil([&] { return driver->Settled(); }));
    }

    std::unique_ptr<TUfoMover> mover;
    std::unique_ptr<test::MoverDriver> driver;
};

TEST_F(UfoFrames, EveryPhaseIsDrawn) {
    ASSERT_NE(mover->Scenery(), nullptr);
    TUfo& ufo = *mover->Ufo();
    for (int i = 0; i < TUfo::kPictureCount; ++i) {
        EXPECT_NE(ufo.Picture(i), nullptr) << i;
    }
    // The rim lights run along the saucer's widest row.
    ASSERT_NE(ufo.Shape(), nullptr);
    EXPECT_EQ(ufo.Shape()->w, 200);
    mover->NewArrangement();
    test::Rearrange(*mover, {1, 3, 0, 2, -1, -1}, kKeyTopLeft);
    driver->Turn();

    // On its way to the next place, empty.
    PostCommand(cmNext);
    for (int i = 0; i < 6; ++i) {
        driver->Turn();
    }
    Save("1-moving");
    RunWhile(MoverState::MovingNext);

    // Lifted in the beam: the beam shows between the saucer and the object.
    PostCommand(cmReach);
    Settle();
    PostCommand(cmWithdraw);
    for (int i = 0; i < 10; ++i) {
        driver->Turn();
    }
    ASSERT_EQ(mover->state, MoverState::Withdrawing);
    Save("2-lifting");
    const int beamRow = ufo.Y() + ufo.Shape()->h + 2;
    EXPECT_EQ(screen->ReadPixel(ufo.CentreX(), beamRow), screen->MapColour(4));
    RunWhile(MoverState::Withdrawing);

    // Carried along, hanging under the saucer, above every standing object.
    const TObjToMove* carried = mover->Object(mover->place);
    EXPECT_EQ(carried->Y(), ufo.Y() + ufo.Shape()->h);
    PostCommand(cmPrevious);
    for (int i = 0; i < 8; ++i) {
        driver->Turn();
    }
    Save("3-carrying");
    for (int p = 0; p < mover->objectCount; ++p) {
        const TObjToMove* o = mover->Object(p);
        if (o != carried) {
            EXPECT_LT(carried->Y() + carried->Height(), o->Y()) << p;
        }
    }
    RunWhile(MoverState::MovingPrevious);
    PostCommand(cmReach);
    Settle();
    ASSERT_FALSE(mover->carrying);

    // A wrong declaration: the saucer pops apart.
    PostCommand(cmArrangementDone);
    driver->Turn();
    ASSERT_EQ(mover->state, MoverState::Wrong);
    driver->Turn();
    Save("4-shaking");
    while (ufo.phase == TUfo::kShakePhase) {
        driver->Turn();
    }
    for (int i = 0; i < 8; ++i) {
        driver->Turn();
    }
    Save("5-flying-apart");
    while (ufo.phase == TUfo::kFlyPhase) {
        driver->Turn();
    }
    driver->Turn();
    Save("6-poof");
    while (ufo.blastFrame < TUfo::kLastPoof) {
        driver->Turn();
    }
    Save("7-poof-end");
    RunWhile(MoverState::Wrong, 400);
    ASSERT_EQ(mover->state, MoverState::Waiting);
    driver->Turn();
    Save("8-whole-again");

    // The second error: the saucer plays the solution.
    mover->errors = 1;
    PostCommand(cmArrangementDone);
    driver->Turn();
    ASSERT_TRUE(mover->autoPlay);
    ASSERT_TRUE(driver->RunUntil([&] { return mover->carrying && mover->reach == 0; }, 400));
    for (int i = 0; i < 3; ++i) {
        driver->Turn();
    }
    Save("9-automatic");
    ASSERT_TRUE(driver->RunUntil([&] { return !mover->autoPlay; }, 5000));

    // The right arrangement: the objects fly up one after the other.
    test::Rearrange(*mover, {0, 1, 2, 3, -1, -1}, kKeyTopLeft);
    PostCommand(cmArrangementDone);
    ASSERT_TRUE(driver->RunUntil([&] { return mover->place == 1; }, 400));
    for (int i = 0; i < 12; ++i) {
        driver->Turn();
    }
    ASSERT_EQ(mover->state, MoverState::Right);
    Save("10-success");
}

} // namespace
} // namespace pelzo
