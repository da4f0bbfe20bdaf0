// The third wrong declaration ends the exercise only once the carrier's
// mishap has played out and its sounds are over, for every carrier with a
// mishap of its own.

#include "game/carriers/elevator/TElevMover.h"
#include "game/carriers/magnet/TMagneteMover.h"

#include "CarrierFixture.h"

#include <gtest/gtest.h>

namespace pelzo {
namespace {

template <typename Mover> class ThirdError : public test::CarrierFixture<Mover> {};

using Carriers = ::testing::Types<TElevMover, TMagneteMover>;
TYPED_TEST_SUITE(ThirdError, Carriers);

// The mishap is over: the vehicle has fallen out of sight, the magnet lies
// on the ground.
bool MishapOver(const TElevMover& m) {
    return m.Elevator()->Y() >= 599 && m.Elevator()->waitCount == 0;
}
bool MishapOver(const TMagneteMover& m) {
    return m.Magnet()->phase == TMagnete::kLanded && m.Magnet()->waitCount == 0;
}

TYPED_TEST(ThirdError, EndsOnceTheMishapHasPlayedOutAndTheSoundIsQuiet) {
    this->Start({1, 2, 0, -1, -1, -1});
    this->mover->errors = 2;
    this->sound.busy = true;
    this->Declare();
    ASSERT_EQ(this->mover->state, MoverState::Wrong);
    EXPECT_EQ(this->mover->errors, 3);
    // While it falls, and after it while a sound still plays, nothing ends.
    ASSERT_TRUE(this->RunUntil([&] { return MishapOver(*this->mover); }, 500));
    for (int i = 0; i < 50; ++i) {
        this->Turn();
    }
    EXPECT_EQ(this->ExercisesOver(), 0);
    EXPECT_TRUE(MishapOver(*this->mover)) << "the carrier came back before the end";
    // Keys do nothing meanwhile.
    this->Command(cmReach);
    EXPECT_EQ(this->mover->state, MoverState::Wrong);
    this->sound.busy = false;
    for (int i = 0; i < 10; ++i) {
        this->Turn();
    }
    EXPECT_EQ(this->ExercisesOver(), 1);
}

} // namespace
} // namespace pelzo
