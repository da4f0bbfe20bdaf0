#pragma once

// A child who points, through the real main loop: clicks of the mouse (or
// taps of a finger) at points of the scene, and the ways a child solves
// each carrier's exercise by clicks alone.

#include "core/Commands.h"
#include "game/carriers/littleman/LittleManRules.h"
#include "game/carriers/littleman/TLittleManMover.h"
#include "game/carriers/wizard/TMagoMover.h"
#include "game/movers/MoverRules.h"
#include "game/pointer/PointerRules.h"
#include "game/pointer/TPointerPlay.h"

#include "LittleManPlan.h"
#include "LoopGame.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace pelzo::test {

using Records = std::vector<std::pair<std::uint32_t, std::int32_t>>;

enum class Pointing { Mouse, Touch };

class PointerGame : public test::LoopGame {
protected:
    // A click, or a tap of a finger, at a point of the screen, and the turns
    // until the carrier has done all it was asked and stands still.
    void Click(TPoint at) {
        Press(at);
        Release(at);
        for (int i = 0; i < 3; ++i) {
            ASSERT_TRUE(Turn());
        }
        ASSERT_TRUE(RunUntil([this] { return Idle(); }));
    }
    void Press(TPoint at) {
        if (touch) {
            test::LoopHarness::Finger(SDL_FINGERDOWN, 1, at.x / 800.0F, at.y / 600.0F);
        } else {
            test::LoopHarness::Motion(at.x, at.y);
            test::LoopHarness::Button(true, SDL_BUTTON_LEFT, at.x, at.y);
        }
    }
    void Release(TPoint at) {
        if (touch) {
            test::LoopHarness::Finger(SDL_FINGERUP, 1, at.x / 800.0F, at.y / 600.0F);
        } else {
            test::LoopHarness::Motion(at.x, at.y);
            test::LoopHarness::Button(false, SDL_BUTTON_LEFT, at.x, at.y);
        }
    }
    // The mover in play; a test without one stops there.
    [[nodiscard]] TMover& Current() const {
        TMover* m = Mover();
        if (m == nullptr) {
            throw std::runtime_error("no exercise in play");
        }
        return *m;
    }
    [[nodiscard]] const TPointerPlay& PointingNow() const {
        const TPointerPlay* p = Pointing();
        if (p == nullptr) {
            throw std::runtime_error("no game in play");
        }
        return *p;
    }
    // Nothing asked of the carrier is left: it stands still, the pointer
    // keeps no goal and no command is on its way (or the game went on).
    [[nodiscard]] bool Idle() const {
        const TMover* m = Mover();
        const TPointerPlay* p = Pointing();
        if (m == nullptr || p == nullptr) {
            return true;
        }
        const bool still = m->state == MoverState::Waiting ||
                           (IsRowCarrier(*m) && m->state == MoverState::AtObject);
        return (still || !PointerPlays(m->state, m->autoPlay)) && p->Pilot().Goals() == 0 &&
               !p->Pilot().Awaiting() && PendingCommands() == 0;
    }
    [[nodiscard]] static bool IsRowCarrier(const TMover& m) {
        return m.kind != CarrierKind::Wizard && m.kind != CarrierKind::LittleMan;
    }
    // A point on what shows of the object standing at a place: its middle,
    // or nearer its top-left corner where the done button covers it; above
    // it (its place's part of the scene) when the button hides nearly all
    // of a small picture in the corner.
    [[nodiscard]] static TPoint OnObject(const TObjToMove& o) {
        for (const int eighths : {4, 3, 2, 1}) {
            const TPoint at{o.X() + o.Width() * eighths / 8, o.Y() + o.Height() * eighths / 8};
            if (!OnDoneButton(at, {800, 600})) {
                return at;
            }
        }
        return {o.X() + o.Width() / 2, std::max(0, o.Y() - 20)};
    }
    [[nodiscard]] TPoint OnPlace(int p) const {
        const TObjToMove* o = Current().Object(p);
        EXPECT_NE(o, nullptr) << "place " << p;
        return o != nullptr ? OnObject(*o) : TPoint{};
    }
    static constexpr TPoint kDoneButton{750, 550};

    // Puts every picture of a row or column exercise right with two clicks
    // each (the picture, then its place), then clicks the done button.
    void SolveByClicks() {
        ASSERT_TRUE(RunUntil([this] { return Mover() != nullptr && Idle(); }));
        const int count = Objects();
        for (int i = 0; i < count; ++i) {
            const std::vector<int> at = Current().RightPlaces();
            const int from = static_cast<int>(std::find(at.begin(), at.end(), i) - at.begin());
            if (from == i) {
                continue;
            }
            ASSERT_NO_FATAL_FAILURE(Click(OnPlace(from)));
            ASSERT_TRUE(Current().carrying)
                << "picture " << i << " from " << from << ": state "
                << static_cast<int>(Current().state) << " at " << Current().place << ", clicked "
                << OnPlace(from).x << "," << OnPlace(from).y << ", errors " << Current().errors
                << ", exercise " << Played();
            EXPECT_EQ(Current().place, from);
            ASSERT_NO_FATAL_FAILURE(Click(OnPlace(i)));
            EXPECT_FALSE(Current().carrying);
            EXPECT_EQ(Current().RightPlaces()[static_cast<std::size_t>(i)], i);
        }
        ASSERT_TRUE(Current().IsSolved());
        const int played = Played();
        ASSERT_NO_FATAL_FAILURE(Click(kDoneButton));
        ASSERT_TRUE(RunUntil([this, played] { return Played() != played; }));
    }
    // The little man: each picture from its hook to its place with two
    // clicks; the last one on its place ends the exercise with his dance.
    void SolveLittleManByClicks() {
        const int played = Played();
        for (int clicks = 0; clicks < 40 && Played() == played; ++clicks) {
            const auto* man = dynamic_cast<const TLittleManMover*>(Mover());
            ASSERT_NE(man, nullptr);
            const std::optional<int> goal = test::LittleManGoal(*man);
            if (!goal) {
                break;
            }
            // Empty-handed, the picture on its hook; carrying, its place below.
            const TSize size = man->PictureSize();
            const TPoint at =
                man->carrying ? OnObject(*man->PlacePicture(*goal))
                              : TPoint{man->columns[static_cast<std::size_t>(*goal)] + size.w / 2,
                                       kLittleManHookRow + size.h / 2};
            const bool carrying = man->carrying;
            ASSERT_NO_FATAL_FAILURE(Click(at));
            if (Played() == played && Mover() == man) {
                EXPECT_NE(man->carrying, carrying) << "click " << clicks;
                EXPECT_EQ(man->place, *goal);
            }
        }
        ASSERT_TRUE(RunUntil([this, played] { return Played() != played; }));
    }
    // The wizard: a click on every picture but the odd one, from the last
    // to the first so that he walks every time.
    void SolveWizardByClicks() {
        const auto* wizard = dynamic_cast<const TMagoMover*>(Mover());
        ASSERT_NE(wizard, nullptr);
        const int odd = wizard->OddPlace();
        const int played = Played();
        for (int p = Objects() - 1; p >= 0 && Played() == played; --p) {
            if (p == odd) {
                continue;
            }
            ASSERT_NO_FATAL_FAILURE(Click(OnPlace(p)));
            if (Played() == played && wizard->state == MoverState::Waiting) {
                EXPECT_EQ(wizard->place, p);
                EXPECT_TRUE(wizard->Chosen()[static_cast<std::size_t>(p)]);
            }
        }
        ASSERT_TRUE(RunUntil([this, played] { return Played() != played; }));
    }
    void SolveAnyByClicks() {
        ASSERT_TRUE(RunUntil([this] { return Mover() != nullptr && Idle(); }));
        switch (Current().kind) {
        case CarrierKind::LittleMan:
            SolveLittleManByClicks();
            break;
        case CarrierKind::Wizard:
            SolveWizardByClicks();
            break;
        default:
            SolveByClicks();
            break;
        }
    }
    // Every exercise record (code 6) of the child's log says 0 errors, and
    // `exercises` of them were logged.
    static void ExpectNoErrors(const char* child, int exercises) {
        int logged = 0;
        for (const auto& [code, value] : LoggedRecords(child)) {
            if (code == 6) {
                ++logged;
                EXPECT_EQ(value, 0);
            }
        }
        EXPECT_EQ(logged, exercises);
    }

    bool touch = false;
};

} // namespace pelzo::test
