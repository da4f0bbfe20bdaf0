// Pictures of every phase of the little man's game (standing, walking,
// taking a picture, carrying it on his head, putting it on its place, a
// wrong place and the bounce, hanging a picture back, the dance), drawn with
// the shipped archive and a shipped exercise's pictures, to be looked at
// beside the other carriers'. Skipped when the program folder has not been
// built. The geometry his pictures are drawn for is checked on the way: his
// feet on the floor row, the carried picture resting on his hands.

#include "core/CommandQueue.h"
#include "core/Commands.h"
#include "game/carriers/littleman/LittleManRules.h"
#include "game/carriers/littleman/TLittleManMover.h"

#include "FixedOrder.h"
#include "LittleManPlan.h"
#include "MoverDriver.h"
#include "ShapeOnScreen.h"
#include "ShippedFrames.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace pelzo {
namespace {

class LittleManFrames : public test::ShippedFrames {
protected:
    void SetUp() override {
        ShippedFrames::SetUp();
        if (IsSkipped()) {
            return;
        }
        mover = std::make_unique<test::TFixedOrder<TLittleManMover>>(pictures);
        mover->order = {1, 2, 0, -1, -1, -1};
        mover->bottomOrder = {2, 0, 1, -1, -1, -1};
        mover->SetSoundOutput(sound);
        mover->SetInputMode(InputMode::Keys);
        // The pictures of the shipped exercise tipo5\frutta.
        for (const char* fruit : {"mela", "pera", "banana"}) {
            mover->lines.push_back(std::string("immagini\\") + fruit + ".png");
            mover->lines.push_back(std::string("immagini\\ombre\\") + fruit + ".png");
            mover->lines.push_back(std::string("immagini\\stelline\\") + fruit + ".png");
        }
        mover->objectCount = 3;
        mover->placeCount = 6;
        mover->CreateCarrier();
        mover->NewArrangement();
        mover->StartAttempt();
        driver = std::make_unique<test::MoverDriver>(*mover, *time);
        driver->Turn();
    }
    void TearDown() override {
        driver.reset();
        mover.reset();
        ShippedFrames::TearDown();
    }
    void Save(const char* name) { SaveFrame("littleman-" + std::string(name)); }
    void Run(int command) {
        PostCommand(command);
        ASSERT_TRUE(driver->RunUntil([this] {
            return driver->Settled() || mover->state == MoverState::Pausing ||
                   mover->state == MoverState::Right;
        }));
    }
    template <typename F> void RunUntil(F done) { ASSERT_TRUE(driver->RunUntil(done)); }
    [[nodiscard]] int Feet() const {
        const TLittleMan& man = *mover->Man();
        return man.Y() + man.PictureHeight(man.CurrentPicture());
    }
    // The carried picture rests on his raised hands: its bottom row is his
    // picture's top row.
    void ExpectOnHisHands() {
        const TObjToMove* c = mover->Object(mover->carried);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->Y() + c->Height(), mover->Man()->Y());
    }

    // Of his picture's pixels that lie over `picture`, the share the screen
    // shows as his (not covered by it).
    [[nodiscard]] double ManShownOver(const TObjToMove& picture) const {
        const TLittleMan& man = *mover->Man();
        const test::ShapeCoverage coverage =
            test::ShapeShown(*screen, *man.Picture(man.CurrentPicture()), man.X(), man.Y(),
                             SDL_Rect{picture.X(), picture.Y(), picture.Width(), picture.Height()});
        EXPECT_GT(coverage.inside, 100) << "the picture does not pass over him";
        return coverage.Share();
    }

    std::unique_ptr<test::TFixedOrder<TLittleManMover>> mover;
    std::unique_ptr<test::MoverDriver> driver;
};

TEST_F(LittleManFrames, EveryPhaseIsDrawn) {
    ASSERT_NE(mover->Scenery(), nullptr);
    TLittleMan& man = *mover->Man();
    for (int i = 0; i < TLittleMan::kPictureCount; ++i) {
        ASSERT_NE(man.Picture(i), nullptr) << i;
    }
    // Picture 3 is 7 rows taller than 0, so that his arms-up move of 7 rows
    // keeps his feet on the floor.
    EXPECT_EQ(man.PictureHeight(3), man.PictureHeight(0) + 7);
    EXPECT_EQ(Feet(), kLittleManFloorRow);
    Save("1-standing");

    // The first picture (object 0) hangs from hook 1, where he starts.
    Run(cmWithdraw);
    ASSERT_TRUE(mover->carrying);
    ExpectOnHisHands();
    Save("3-holding");

    // Carrying it along: it rides on his hands every step of the walk.
    PostCommand(cmPrevious);
    RunUntil([this] { return mover->state == MoverState::MovingPrevious; });
    for (int i = 0; i < 7; ++i) {
        driver->Turn();
        ExpectOnHisHands();
        EXPECT_EQ(Feet(), kLittleManFloorRow);
    }
    Save("4-carrying");
    RunUntil([this] { return driver->Settled(); });
    ExpectOnHisHands();

    // Place 0 holds object 1's place picture: it bounces back.
    PostCommand(cmReach);
    RunUntil([this] { return mover->state == MoverState::Bouncing; });
    for (int i = 0; i < 6; ++i) {
        driver->Turn();
    }
    Save("5-bounce");
    // It flies up behind him: he stays in sight.
    EXPECT_GT(ManShownOver(*mover->Object(mover->carried)), 0.95);
    RunUntil([this] { return driver->Settled(); });
    ExpectOnHisHands();

    // Back on an empty hook: hook 0 is full, hook 1 is empty.
    Run(cmNext);
    PostCommand(cmWithdraw);
    for (int i = 0; i < 4; ++i) {
        driver->Turn();
    }
    ASSERT_EQ(mover->state, MoverState::HangingBack);
    Save("6-hanging-back");
    RunUntil([this] { return driver->Settled(); });
    EXPECT_EQ(Feet(), kLittleManFloorRow);

    // Take it again, this time the fall from the hook is caught mid-way.
    PostCommand(cmWithdraw);
    RunUntil([this] {
        const TObjToMove* c = mover->Object(mover->carried);
        return c != nullptr && c->Y() > kLittleManHookRow + 20;
    });
    Save("2-taking");
    RunUntil([this] { return driver->Settled(); });

    // Its own place is place 2: walking right with it, then down.
    PostCommand(cmNext);
    for (int i = 0; i < 10; ++i) {
        driver->Turn();
    }
    Save("7-walking-right");
    RunUntil([this] { return driver->Settled(); });
    ASSERT_EQ(mover->place, 2);
    Run(cmReach);
    ASSERT_TRUE(mover->matched[1]);
    driver->Turn();
    Save("8-on-its-place");

    // Walking empty-handed to the next picture.
    PostCommand(cmPrevious);
    for (int i = 0; i < 9; ++i) {
        driver->Turn();
    }
    Save("9-walking-left");
    RunUntil([this] { return driver->Settled(); });

    // The other two, then the dance.
    for (int moves = 0; moves < 40 && !mover->IsSolved(); ++moves) {
        const std::optional<int> move = test::LittleManNextMove(*mover);
        ASSERT_TRUE(move);
        Run(*move);
    }
    ASSERT_TRUE(mover->IsSolved());
    for (const int picture : {4, 5, 6}) {
        RunUntil([&] { return man.CurrentPicture() == picture; });
        if (picture != 5) {
            EXPECT_EQ(Feet(), kLittleManFloorRow) << picture;
        }
        // The next turn draws him so.
        driver->Turn();
        Save(("10-dance-" + std::to_string(picture)).c_str());
    }
    // The hop is in the air.
    RunUntil([&] { return man.CurrentPicture() == 5; });
    EXPECT_EQ(Feet(), kLittleManFloorRow - 8);
}

// With three to six pictures the picture he carries over his head clears
// the pictures still hanging from the hooks, standing and walking.
TEST_F(LittleManFrames, TheCarriedPictureClearsTheHangingRow) {
    const std::array<const char*, 6> names{"mela",    "pera",     "banana",
                                           "arancia", "ciliegie", "carota"};
    for (int count = 3; count <= kMaxObjects; ++count) {
        SCOPED_TRACE(count);
        driver.reset();
        mover = std::make_unique<test::TFixedOrder<TLittleManMover>>(pictures);
        for (int i = 0; i < kMaxObjects; ++i) {
            mover->order[static_cast<std::size_t>(i)] = i < count ? (i + 1) % count : -1;
            mover->bottomOrder[static_cast<std::size_t>(i)] = i < count ? i : -1;
        }
        mover->SetSoundOutput(sound);
        mover->SetInputMode(InputMode::Keys);
        for (int i = 0; i < count; ++i) {
            const std::string name = names[static_cast<std::size_t>(i)];
            mover->lines.push_back("immagini\\" + name + ".png");
            mover->lines.push_back("immagini\\ombre\\" + name + ".png");
            mover->lines.push_back("immagini\\stelline\\" + name + ".png");
        }
        mover->objectCount = count;
        mover->placeCount = 2 * count;
        mover->CreateCarrier();
        mover->NewArrangement();
        mover->StartAttempt();
        driver = std::make_unique<test::MoverDriver>(*mover, *time);
        driver->Turn();
        const auto clears = [this] {
            const TObjToMove* c = mover->Object(mover->carried);
            ASSERT_NE(c, nullptr);
            for (int h = 0; h < mover->objectCount; ++h) {
                const int hanging = mover->hooks[static_cast<std::size_t>(h)];
                const TObjToMove* o = mover->Object(hanging);
                if (o != nullptr && o != c) {
                    EXPECT_GT(c->Y(), o->Y() + o->Height()) << "hook " << h;
                }
            }
        };
        // He takes the picture over him and walks it to the last place.
        Run(cmWithdraw);
        ASSERT_TRUE(mover->carrying);
        clears();
        for (int p = mover->place; p < count - 1; ++p) {
            PostCommand(cmNext);
            driver->Turn();
            while (mover->state == MoverState::MovingNext) {
                clears();
                driver->Turn();
            }
            clears();
        }
        Save(("carrying-" + std::to_string(count)).c_str());
    }
}

} // namespace
} // namespace pelzo
