// Pictures of every phase of the wizard's exercise (standing, walking, the
// wand going up, the stars, the chosen frames, the burst, the solution he
// shows, the circle of the success), drawn with the shipped archive and
// sample pictures of the program folder, to be looked at beside the other
// carriers'. Skipped when the program folder has not been built.

#include "core/CommandQueue.h"
#include "core/Commands.h"
#include "game/carriers/wizard/TMagoMover.h"

#include "FixedOrder.h"
#include "ShippedFrames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace pelzo {
namespace {

class WizardFrames : public test::ShippedFrames {
protected:
    void TearDown() override {
        mover.reset();
        ShippedFrames::TearDown();
    }
    void Start(std::vector<std::string> lines, std::array<int, kMaxObjects> order) {
        mover = std::make_unique<test::TFixedOrder<TMagoMover>>(pictures);
        mover->order = order;
        mover->SetSoundOutput(sound);
        mover->SetInputMode(InputMode::Keys);
        mover->lines = std::move(lines);
        mover->objectCount = static_cast<int>(mover->lines.size());
        mover->placeCount = mover->objectCount;
        mover->CreateCarrier();
        ASSERT_NE(mover->Scenery(), nullptr);
        ASSERT_NE(mover->Wizard()->Picture(0), nullptr);
        mover->NewArrangement();
        mover->StartAttempt();
        // He steps (and the scene is drawn) every 100 ms.
        Turns(2);
    }
    void Turn() {
        time->Advance(51);
        TEvent event;
        event.command = TakeCommand();
        mover->HandleEvent(event);
        mover->Step();
    }
    template <typename F> void RunUntil(F done, int max = 2000) {
        for (int i = 0; i < max && !done(); ++i) {
            Turn();
        }
        ASSERT_TRUE(done());
    }
    void Turns(int n) {
        for (int i = 0; i < n; ++i) {
            Turn();
        }
    }
    void Command(int command) {
        PostCommand(command);
        Turn();
    }
    [[nodiscard]] bool Waiting() const {
        return mover->state == MoverState::Waiting && PendingCommands() == 0;
    }
    void WalkTo(int p) {
        while (mover->place != p) {
            Command(mover->place < p ? cmNext : cmPrevious);
            RunUntil([&] { return Waiting(); });
        }
    }
    void Spell() {
        Command(cmWithdraw);
        RunUntil([&] {
            return Waiting() || mover->state == MoverState::Right ||
                   mover->state == MoverState::Wrong;
        });
    }

    std::unique_ptr<test::TFixedOrder<TMagoMover>> mover;
};

TEST_F(WizardFrames, EveryPhaseIsDrawn) {
    // The car is the odd one among the fruit; it stands at place 2.
    Start(
        {"immagini\\auto.png", "immagini\\mela.png", "immagini\\pera.png", "immagini\\banana.png"},
        {2, 0, 3, 1, -1, -1});
    SaveFrame("wizard-01-waiting");
    Command(cmWithdraw);
    Turns(5);
    SaveFrame("wizard-02-wand-up");
    RunUntil([&] { return mover->StarCount() > 0; });
    Turns(4);
    SaveFrame("wizard-03-stars");
    RunUntil([&] { return Waiting(); });
    SaveFrame("wizard-04-chosen");
    Command(cmNext);
    Turns(3);
    SaveFrame("wizard-05-turning-right");
    Turns(6);
    SaveFrame("wizard-06-walking-right");
    RunUntil([&] { return Waiting(); });
    Command(cmPrevious);
    Turns(8);
    SaveFrame("wizard-07-walking-left");
    RunUntil([&] { return Waiting(); });

    // A spell on the car: it bursts into confetti.
    WalkTo(2);
    Command(cmWithdraw);
    RunUntil([&] { return mover->state == MoverState::Wrong; });
    Turns(2);
    SaveFrame("wizard-08-burst");
    Turns(6);
    SaveFrame("wizard-09-burst-later");
    RunUntil([&] { return Waiting(); });

    // The second error: he shows the solution himself.
    mover->errors = 1;
    WalkTo(2);
    Command(cmWithdraw);
    RunUntil([&] { return mover->autoPlay; });
    RunUntil([&] { return mover->Chosen()[3]; });
    Turns(4);
    SaveFrame("wizard-10-solution");
    RunUntil([&] { return !mover->autoPlay; });

    // Every fruit chosen: he walks off and they gather in a circle.
    for (const int p : {0, 1, 3}) {
        WalkTo(p);
        Spell();
    }
    ASSERT_EQ(mover->state, MoverState::Right);
    Turns(10);
    SaveFrame("wizard-11-gathering");
    RunUntil([&] { return mover->arrivedCount == 3; });
    Turn();
    SaveFrame("wizard-12-circle");
}

TEST_F(WizardFrames, SixPicturesAndTheLastPlace) {
    Start({"immagini\\cane.png", "immagini\\mela.png", "immagini\\pera.png", "immagini\\banana.png",
           "immagini\\fragola.png", "immagini\\uva.png"},
          {0, 1, 2, 3, 4, 5});
    for (const int p : {1, 3}) {
        WalkTo(p);
        Spell();
    }
    // At the last place he stands as far right as leaves room for his wand
    // and the stars: nothing of the spell leaves the screen.
    WalkTo(5);
    EXPECT_EQ(mover->Wizard()->X(), 800 - mover->Wizard()->Width() - kSpellRoom);
    int rightmost = 0;
    const auto look = [&] {
        const TMago& w = *mover->Wizard();
        rightmost = std::max(rightmost, w.X() + w.Width());
        mover->Stars().ForEach([&](TList&, TElement& e, int) {
            const auto& star = static_cast<TActor&>(e);
            rightmost =
                std::max(rightmost, star.X() + (star.Shape() != nullptr ? star.Shape()->w : 0));
        });
    };
    Command(cmWithdraw);
    RunUntil([&] {
        look();
        return mover->StarCount() > 0;
    });
    for (int i = 0; i < 6; ++i) {
        Turn();
        look();
    }
    SaveFrame("wizard-13-six-last-place");
    RunUntil([&] {
        look();
        return Waiting();
    });
    EXPECT_LE(rightmost, 800);
    EXPECT_TRUE(mover->Chosen()[5]);
}

} // namespace
} // namespace pelzo
