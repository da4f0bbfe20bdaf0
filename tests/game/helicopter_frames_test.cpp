// Pictures of every phase of the helicopter exercise, drawn with the shipped
// archive and sample pictures of the program folder. Skipped when the
// program folder has not been built. The PNG files go to PELZO_FRAMES_DIR
// when it is set (to look at them), else into the test's temporary folder.

#include "game/carriers/helicopter/THeliMover.h"

#include "core/CommandQueue.h"
#include "core/Commands.h"
#include "core/TEvent.h"
#include "core/TTimeSource.h"

#include "ShippedFrames.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <span>
#include <string>

namespace pelzo {
namespace {

class HelicopterFrames : public test::ShippedFrames {
protected:
    void TearDown() override {
        mover.reset();
        ShippedFrames::TearDown();
    }
    void Turn(TEvent event = {}) {
        time->Advance(51);
        event.command = TakeCommand();
        mover->HandleEvent(event);
        mover->Step();
    }

    std::unique_ptr<THeliMover> mover;
};

TEST_F(HelicopterFrames, EveryPhaseIsDrawn) {
    mover = std::make_unique<THeliMover>(pictures);
    mover->SetSoundOutput(sound);
    mover->SetInputMode(InputMode::Keys);
    mover->lines.assign(4, "immagini\\mela.png");
    mover->objectCount = 4;
    mover->placeCount = 4;
    mover->CreateCarrier();
    ASSERT_NE(mover->Scenery(), nullptr);
    ASSERT_NE(mover->Helicopter()->Picture(THelicopter::kFacingRight), nullptr);
    mover->startOrder = {1, 3, 0, 2, -1, -1};
    mover->BuildObjects(HelicopterBoxes(4, 800, 600), 0xFD000000u);
    mover->StartAttempt();
    Turn();
    SaveFrame("1-flying");
    const std::uint32_t sky = screen->ReadPixel(400, 5);

    // Left and back: the helicopter turns through its front view each way.
    PostCommand(cmPrevious);
    for (int i = 0; i < 20 && mover->Helicopter()->frame != 5; ++i) {
        Turn();
    }
    ASSERT_EQ(mover->state, MoverState::TurningLeft);
    SaveFrame("2-turning");
    for (int i = 0; i < 60 && mover->state != MoverState::Waiting; ++i) {
        Turn();
    }
    PostCommand(cmNext);
    Turn();
    for (int i = 0; i < 60 && mover->state != MoverState::Waiting; ++i) {
        Turn();
    }
    ASSERT_EQ(mover->Helicopter()->frame, THelicopter::kFacingRight);

    PostCommand(cmReach);
    for (int i = 0; i < 60 && !mover->carrying; ++i) {
        Turn();
    }
    ASSERT_TRUE(mover->carrying);
    PostCommand(cmWithdraw);
    for (int i = 0; i < 60 && mover->state != MoverState::Waiting; ++i) {
        Turn();
    }
    PostCommand(cmNext);
    for (int i = 0; i < 8; ++i) {
        Turn();
    }
    SaveFrame("3-carrying");

    // Put it down again and declare the wrong arrangement: the crash.
    for (int i = 0; i < 60 && mover->state != MoverState::Waiting; ++i) {
        Turn();
    }
    PostCommand(cmReach);
    for (int i = 0; i < 60 && mover->carrying; ++i) {
        Turn();
    }
    PostCommand(cmWithdraw);
    for (int i = 0; i < 60 && mover->state != MoverState::Waiting; ++i) {
        Turn();
    }
    PostCommand(cmArrangementDone);
    Turn();
    Turn();
    ASSERT_EQ(mover->state, MoverState::Wrong);
    for (int i = 0; i < 6; ++i) {
        Turn();
    }
    SaveFrame("4-crash");
    for (int i = 0; i < 80 && mover->Helicopter()->crashFrame != 6; ++i) {
        Turn();
    }
    Turn();
    SaveFrame("5-impact");
    for (int i = 0; i < 80 && mover->Helicopter()->crashFrame != THelicopter::kWreckFrame; ++i) {
        Turn();
    }
    Turn();
    SaveFrame("6-wreck-and-parachute");
    const TPara* para = mover->Helicopter()->Parachute();
    for (int i = 0; i < 400 && para != nullptr && !para->Landed(); ++i) {
        Turn();
    }
    Turn(); // the step that landed it was drawn before it
    SaveFrame("7-landed");
    for (int i = 0; i < 400 && mover->state == MoverState::Wrong; ++i) {
        Turn();
    }
    ASSERT_EQ(mover->state, MoverState::Waiting);

    // The right arrangement: the objects jump away.
    mover->startOrder = {0, 1, 2, 3, -1, -1};
    mover->BuildObjects(HelicopterBoxes(4, 800, 600), 0xFD000000u);
    mover->StartAttempt();
    PostCommand(cmArrangementDone);
    for (int i = 0; i < 14; ++i) {
        Turn();
    }
    ASSERT_EQ(mover->state, MoverState::Right);
    SaveFrame("8-success");
    // The scenery is drawn under everything: the sky has the same colour.
    EXPECT_EQ(screen->ReadPixel(400, 5), sky);

    // Three pictures: the hook lowered onto the largest touches its top, and
    // in the solution after the second error a carried one clears the others.
    mover->lines.assign(3, "immagini\\mela.png");
    mover->objectCount = 3;
    mover->placeCount = 3;
    mover->errors = 1;
    mover->startOrder = {2, 0, 1, -1, -1, -1};
    mover->NewArrangement();
    mover->StartAttempt();
    const auto largestAt = [&] {
        for (int p = 0; p < 3; ++p) {
            if (mover->Object(p)->rightPlace == 2) {
                return p;
            }
        }
        return -1;
    };
    for (int i = 0; i < 100 && mover->place != largestAt(); ++i) {
        PostCommand(mover->place < largestAt() ? cmNext : cmPrevious);
        for (int j = 0; j < 60 && (j == 0 || mover->state != MoverState::Waiting); ++j) {
            Turn();
        }
    }
    ASSERT_EQ(mover->place, largestAt());
    PostCommand(cmReach);
    for (int i = 0; i < 80 && mover->state != MoverState::AtObject; ++i) {
        Turn();
    }
    Turn();
    SaveFrame("9-hook-on-the-largest");
    PostCommand(cmWithdraw);
    for (int i = 0; i < 80 && mover->state != MoverState::Waiting; ++i) {
        Turn();
    }
    Turn();
    SaveFrame("10-carrying-the-largest");
    // Put it down where it was and declare the wrong arrangement a second time.
    PostCommand(cmReach);
    for (int i = 0; i < 80 && mover->carrying; ++i) {
        Turn();
    }
    PostCommand(cmWithdraw);
    for (int i = 0; i < 80 && mover->state != MoverState::Waiting; ++i) {
        Turn();
    }
    PostCommand(cmArrangementDone);
    Turn();
    Turn();
    ASSERT_TRUE(mover->autoPlay);
    int saved = 0;
    for (int i = 0; i < 3000 && mover->autoPlay && saved < 2; ++i) {
        Turn();
        const TObjToMove* c = mover->carrying ? mover->Object(mover->place) : nullptr;
        if (c != nullptr && (mover->state == MoverState::MovingNext ||
                             mover->state == MoverState::MovingPrevious)) {
            SaveFrame(saved == 0 ? "11-solution-carrying" : "12-solution-carrying-later");
            saved += 1;
            for (int j = 0; j < 6; ++j) {
                Turn();
            }
        }
    }
}

// The five scan markers over every carrier's scenery, at the top, the
// middle and the bottom of the screen: each must show on sky, meadow and
// ground alike (look at the PNG files).
TEST_F(HelicopterFrames, ScanMarkersOnEveryScenery) {
    const std::span<SDL_Surface* const> markers = pictures.Shapes(40, 0, 5, 0xFD000000u);
    struct Scenery {
        int type;
        int entry;
    };
    int drawn = 0;
    for (const Scenery s : {Scenery{10, 31}, Scenery{13, 11}, Scenery{14, 11}, Scenery{15, 17}}) {
        SDL_Surface* scenery = pictures.Scenery(s.type, s.entry);
        if (scenery == nullptr) {
            continue; // a carrier whose pictures are not drawn yet
        }
        screen->PutImage(0, 0, *scenery);
        for (int row = 0; row < 6; ++row) {
            for (int m = 0; m < 5; ++m) {
                ASSERT_NE(markers[static_cast<std::size_t>(m)], nullptr);
                screen->PutImage(40 + m * 150, 20 + row * 95,
                                 *markers[static_cast<std::size_t>(m)]);
            }
        }
        SaveFrame(("markers-" + std::to_string(s.type)).c_str());
        ++drawn;
    }
    EXPECT_GE(drawn, 1);
}

// With three to six objects the helicopter stays whole on the screen at the
// first and the last place, facing either way: body, tail rotor and main
// rotor.
TEST_F(HelicopterFrames, TheHelicopterStaysOnTheScreenAtBothEnds) {
    for (int count = 3; count <= kMaxObjects; ++count) {
        SCOPED_TRACE(count);
        mover = std::make_unique<THeliMover>(pictures);
        mover->SetSoundOutput(sound);
        mover->SetInputMode(InputMode::Keys);
        mover->lines.assign(static_cast<std::size_t>(count), "immagini\\mela.png");
        mover->objectCount = count;
        mover->placeCount = count;
        mover->CreateCarrier();
        mover->NewArrangement();
        mover->StartAttempt();
        THelicopter& heli = *mover->Helicopter();
        const auto whole = [&] {
            const SDL_Surface* body = heli.Shape();
            ASSERT_NE(body, nullptr);
            EXPECT_GE(heli.X(), 0);
            EXPECT_LE(heli.X() + body->w, 800);
            EXPECT_GE(heli.CentreX() - 90, 0);
            EXPECT_LE(heli.CentreX() + 90, 799);
            const THelicopter::TOverhang reach = heli.Overhang();
            EXPECT_GE(heli.CentreX() - reach.left, 0);
            EXPECT_LE(heli.CentreX() + reach.right, 799);
        };
        // Every place from the last to the first and back: turned both ways
        // at both ends.
        for (const int command : {cmNext, cmPrevious, cmNext}) {
            for (int moves = 0; moves < count; ++moves) {
                PostCommand(command);
                for (int i = 0;
                     i < 200 && (PendingCommands() > 0 || mover->state != MoverState::Waiting);
                     ++i) {
                    Turn();
                }
            }
            Turn();
            whole();
            SaveFrame("end-" + std::to_string(count) + (command == cmNext ? "-last" : "-first"));
        }
    }
}

} // namespace
} // namespace pelzo
