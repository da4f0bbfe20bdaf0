/*
 * Drives row and column movers through whole exercises without real time, sound or input devices,
 * and checks places, states, sounds and posted commands. The fixture owns the screen, the
 * recording sound and a fake clock, and each test builds its own mover, mostly through Make.
 * Control runs in turns: a turn takes one command from the shared queue, hands it to the mover
 * with an event, then lets the mover step once. A key may therefore need a second turn before the
 * command it posted takes effect. Tests reach into the mover's fields to set up late situations,
 * such as a third error, directly.
 */
#include "game/movers/THorizMover.h"
#include "game/movers/TVertMover.h"

#include "base/Random.h"
#include "core/CommandQueue.h"
#include "core/Commands.h"
#include "core/KeyCodes.h"
#include "core/TTimeSource.h"
#include "graphics/TScreen.h"
#include "users/CurrentProfile.h"

#include "PostedCommands.h"
#include "RecordingSound.h"
#include "TestMover.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace pelzo {
namespace {

using test::TRecordingSound;

using test::kCarrierH;
using test::kCarrierW;
using test::kReachDepth;
using test::TColumnMover;
using test::TRowMover;

// Every test gets a fresh screen, an empty command queue and the same random seed, because the
// queue, the random generator, the time source and the active screen are shared program-wide and
// would otherwise carry over from one test to the next.
class Movers : public testing::Test {
protected:
    void SetUp() override {
        screen = TScreen::Create();
        ASSERT_TRUE(screen);
        scope = std::make_unique<ActiveScreenScope>(*screen);
        ClearCommands();
        SeedRandom(11);
        // The program clock moves only when a test moves it.
        auto source = std::make_unique<TFakeTimeSource>(1000);
        // The raw pointer has to be fetched before the move below gives the source away;
        // afterwards it is the tests' only handle for advancing the clock.
        time = source.get();
        SetTimeSource(std::move(source));
    }
    void TearDown() override {
        SetTimeSource(nullptr);
        ClearCommands();
        // The scope holds a reference to the screen, so it is ended here while the screen still
        // exists.
        scope.reset();
    }

    // The entry order[r] is the place where the object with right place r starts, and sizes[r] is
    // its size; -1 fills the unused entries. With sizes {100, 80, 60, 90} and order {2, 0, 3, 1},
    // the object of size 100 starts at place 2, so the sizes by place read 80, 90, 100, 60. The
    // carrier must exist and the objects be arranged before StartAttempt puts the carrier over the
    // object with right place 0.
    template <typename M>
    std::unique_ptr<M> Make(std::vector<int> sizes, std::array<int, kMaxObjects> order) {
        auto mover = std::make_unique<M>(std::move(sizes));
        mover->SetSoundOutput(sound);
        mover->SetInputMode(InputMode::Keys);
        mover->CreateCarrier();
        mover->Arrange(order);
        mover->StartAttempt();
        return mover;
    }

    // One loop turn: the next posted command (if any) with `event`, then a step.
    void Turn(TMover& mover, TEvent event = {}) {
        // Overwrites any command already in the event, so a test that wants to send one must post
        // it to the queue.
        event.command = TakeCommand();
        mover.HandleEvent(event);
        mover.Step();
    }
    // Turns until the mover waits again with nothing posted; false after max turns.
    bool Settle(TMover& mover, int max = 300) {
        // At least one turn is run before the state is looked at, so a command posted just before
        // the call is taken even if the mover is already waiting. Right and Wrong do not count as
        // settled; tests that end in those states use Turn instead.
        for (int i = 0; i < max; ++i) {
            Turn(mover);
            if ((mover.state == MoverState::Waiting || mover.state == MoverState::AtObject) &&
                PendingCommands() == 0) {
                return true;
            }
        }
        return false;
    }
    void Press(TMover& mover, int sym) {
        TEvent e;
        e.keyState = ksPressed;
        e.sym = sym;
        e.key = sym;
        Turn(mover, e);
        // A failed assertion here leaves only this helper, not the calling test, so later
        // expectations may fail as a consequence.
        ASSERT_TRUE(Settle(mover));
    }
    void Command(TMover& mover, int command) {
        PostCommand(command);
        ASSERT_TRUE(Settle(mover));
    }
    static std::vector<int> TakeAll() { return test::TakeAllCommands(); }

    std::unique_ptr<TScreen> screen;
    std::unique_ptr<ActiveScreenScope> scope;
    TRecordingSound sound;
    // Not owned: the program's time source holds the object, and the pointer is only good until
    // TearDown replaces that source.
    TFakeTimeSource* time = nullptr;
};

TEST_F(Movers, AttemptStartsWithObjectsHomeAndTheCarrierOverTheFirstObject) {
    auto m = Make<TRowMover>({100, 80, 60, 90}, {2, 0, 3, 1, -1, -1});
    EXPECT_EQ(m->state, MoverState::Waiting);
    EXPECT_EQ(m->place, 2);
    // RightPlaces lists right places by place, the inverse of the order given to Make: order {2,
    // 0, 3, 1} says right place 1 stands at place 0, right place 3 at place 1, and so on, giving
    // {1, 3, 0, 2}.
    const std::vector<int> at{1, 3, 0, 2};
    EXPECT_EQ(m->RightPlaces(), at);
    const std::vector<TSize> sizes{{80, 80}, {90, 90}, {100, 100}, {60, 60}};
    const std::vector<TPoint> homes = RowLayout(sizes, screen->Width(), screen->Height());
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(m->Object(i)->X(), homes[static_cast<std::size_t>(i)].x);
        EXPECT_EQ(m->Object(i)->Y(), homes[static_cast<std::size_t>(i)].y);
    }
    // The object at place 2 is 100 wide and 100 high, hence the 50 to its centre and the 100 down
    // to its lower edge in the next expectation.
    EXPECT_EQ(m->Carrier()->CentreX(), homes[2].x + 50);
    EXPECT_EQ(m->carrierY, homes[2].y + 100 - kCarrierH + 39);
    EXPECT_TRUE(m->checkArmed);
    EXPECT_EQ(sound.stops, 1);
}

TEST_F(Movers, ArrowsMoveTheCarrierBetweenPlacesAndStopAtTheEnds) {
    auto m = Make<TRowMover>({80, 80, 80, 80}, {1, 0, 3, 2, -1, -1});
    ASSERT_EQ(m->place, 1);
    Press(*m, key::Right);
    EXPECT_EQ(m->place, 2);
    EXPECT_EQ(m->Carrier()->CentreX(), m->Object(2)->X() + 40);
    Press(*m, key::Right);
    Press(*m, key::Right); // at the last place: nothing
    EXPECT_EQ(m->place, 3);
    EXPECT_EQ(m->state, MoverState::Waiting);
    // One more press than there are places to the left: from place 3 three presses reach place 0
    // and the fourth must change nothing.
    for (int i = 0; i < 4; ++i) {
        Press(*m, key::Left);
    }
    EXPECT_EQ(m->place, 0);
    EXPECT_EQ(m->Carrier()->CentreX(), m->Object(0)->X() + 40);
    const std::vector<int> unchanged{1, 0, 3, 2};
    EXPECT_EQ(m->RightPlaces(), unchanged);
}

// By place the sizes are 60, 100, 90, 80. The carrier takes the 100 at place 1 and moves right,
// which swaps it with the 90 at place 2 and must leave the outer two objects alone.
TEST_F(Movers, CarryingSwapsExactlyTheTwoNeighbours) {
    auto m = Make<TRowMover>({100, 60, 80, 90}, {1, 0, 3, 2, -1, -1});
    // The positions are noted before anything moves, since the swap is judged against the span the
    // two objects filled at the start.
    const int oldX1 = m->Object(1)->X();
    const int oldX2 = m->Object(2)->X();
    const TObjToMove* first = m->Object(0);
    const TObjToMove* last = m->Object(3);
    Press(*m, key::Right); // to place 2... the carrier starts at place 1 (right place 0)
    ASSERT_EQ(m->place, 2);
    Press(*m, key::Left);
    ASSERT_EQ(m->place, 1);
    Press(*m, key::Down);
    EXPECT_EQ(m->state, MoverState::AtObject);
    EXPECT_TRUE(m->carrying);
    EXPECT_EQ(m->reach, kReachDepth);
    const TObjToMove* carried = m->Object(1);
    const TObjToMove* displaced = m->Object(2);
    // Right at the bottom: raise the hook first, then move without a further key.
    Press(*m, key::Right);
    EXPECT_EQ(m->place, 2);
    EXPECT_EQ(m->reach, 0);
    EXPECT_EQ(m->Object(2), carried);
    EXPECT_EQ(m->Object(1), displaced);
    EXPECT_EQ(m->Object(0), first);
    EXPECT_EQ(m->Object(3), last);
    // The pair fills the same span, the displaced one now in front.
    EXPECT_EQ(displaced->X(), oldX1);
    // The 90 is the width of the object that stood at place 2, so this is the old right-hand end
    // of the pair. The carried object is 100 wide and therefore starts at oldX2 - 10, not at
    // oldX2.
    EXPECT_EQ(carried->X() + carried->Width(), oldX2 + 90);
    EXPECT_EQ(m->Carrier()->CentreX(), carried->X() + carried->Width() / 2);
    Press(*m, key::Down); // put down
    EXPECT_FALSE(m->carrying);
    EXPECT_EQ(m->state, MoverState::AtObject);
}

// With the hook down, Right normally raises it and then moves on. At the last place there is
// nowhere to go, so only the first half happens and the mover is back in Waiting.
TEST_F(Movers, RightAtTheLastPlaceOnlyRaisesTheHook) {
    auto m = Make<TRowMover>({80, 80, 80}, {2, 0, 1, -1, -1, -1});
    ASSERT_EQ(m->place, 2);
    Press(*m, key::Down);
    ASSERT_EQ(m->state, MoverState::AtObject);
    Press(*m, key::Right);
    EXPECT_EQ(m->state, MoverState::Waiting);
    EXPECT_EQ(m->place, 2);
    EXPECT_EQ(m->reach, 0);
}

TEST_F(Movers, RightDeclarationCheersAndEndsTheExerciseOnce) {
    auto m = Make<TRowMover>({80, 80, 80}, {2, 0, 1, -1, -1, -1});
    // Puts every object at its own right place, so the declaration that follows is correct; the
    // attempt is started again to go with the new arrangement.
    m->Arrange({0, 1, 2, -1, -1, -1});
    m->StartAttempt();
    Turn(*m, [] {
        TEvent e;
        e.keyState = ksPressed;
        e.key = key::Return;
        return e;
    }());
    // The key turn takes its command from the queue before the key is handled, so anything the key
    // posts can only be taken in this second turn.
    Turn(*m);
    EXPECT_EQ(m->state, MoverState::Right);
    EXPECT_EQ(sound.feedback, (std::vector<std::pair<int, int>>{{7, 1}}));
    EXPECT_TRUE(TakeAll().empty());
    m->SetState(MoverState::Waiting); // the carrier's success animation ends
    // Runs through Right and Waiting a second time before the queue is read, so a repeated end
    // command would show up as a second entry.
    m->SetState(MoverState::Right);
    m->SetState(MoverState::Waiting);
    EXPECT_EQ(TakeAll(), std::vector<int>{cmExerciseOver});
}

TEST_F(Movers, AMishapEndsWhenTheCarrierSaysSoAndTheThirdEndsTheExerciseOnceTheSoundsAreQuiet) {
    auto m = Make<TRowMover>({80, 80, 80}, {2, 0, 1, -1, -1, -1});
    // The turn that takes the declaration already counts as the first mishap step, because Turn
    // steps after handling. With 5 steps, that turn and the three in the loop leave the state at
    // Wrong, and the fifth turn brings back Waiting.
    m->SetMishapSteps(5);
    // First error: the mishap plays out, the carrier is put back, a new attempt.
    PostCommand(cmArrangementDone);
    Turn(*m);
    ASSERT_EQ(m->state, MoverState::Wrong);
    EXPECT_TRUE(m->MishapRunning());
    for (int i = 0; i < 3; ++i) {
        Turn(*m);
        EXPECT_EQ(m->state, MoverState::Wrong) << i;
    }
    Turn(*m);
    EXPECT_EQ(m->state, MoverState::Waiting);
    EXPECT_FALSE(m->MishapRunning());
    EXPECT_EQ(m->MishapsEnded(), 1);
    EXPECT_TRUE(TakeAll().empty());

    // Third error: nothing is put back; the exercise ends once the mishap has
    // played out and every sound is quiet, not before.
    m->errors = 2;
    sound.busy = true;
    PostCommand(cmArrangementDone);
    Turn(*m);
    ASSERT_EQ(m->errors, 3);
    for (int i = 0; i < 20; ++i) {
        Turn(*m);
        EXPECT_EQ(m->state, MoverState::Wrong) << i;
        EXPECT_FALSE(m->ExerciseOverPosted()) << i;
    }
    EXPECT_FALSE(m->MishapRunning());
    // Still 1 from the first error: the third mishap stops running but is not ended by putting the
    // carrier back.
    EXPECT_EQ(m->MishapsEnded(), 1);
    // Quiet, but the mishap's last picture has not stood its time yet.
    sound.busy = false;
    Turn(*m);
    EXPECT_TRUE(TakeAll().empty());
    // The fake clock has stood still through all the turns above, so the picture's time has not
    // begun to run out; one millisecond past the limit is enough to release the end command.
    time->Advance(TMover::kLastPictureMs + 1);
    Turn(*m);
    EXPECT_EQ(TakeAll(), std::vector<int>{cmExerciseOver});
}

TEST_F(Movers, WrongDeclarationsCountWithTheirSoundsAndTheThirdEndsAfterItsSound) {
    auto m = Make<TRowMover>({80, 80, 80}, {2, 0, 1, -1, -1, -1});
    // The feedback sound expected for the first, second and third error, in that order.
    const std::vector<std::pair<int, int>> sounds{{7, 3}, {7, 2}, {7, 4}};
    for (int error = 1; error <= 3; ++error) {
        SCOPED_TRACE(error);
        sound.feedback.clear();
        PostCommand(cmArrangementDone);
        Turn(*m);
        EXPECT_EQ(m->state, MoverState::Wrong);
        EXPECT_EQ(m->errors, error);
        ASSERT_EQ(sound.feedback.size(), 1u);
        EXPECT_EQ(sound.feedback[0], sounds[static_cast<std::size_t>(error - 1)]);
        // The carrier's failure handling starts a new attempt.
        sound.feedback.clear();
        // From the third error on the sound is busy, so the attempt started on the next line meets
        // a mover that still has to wait for silence and must stay in Wrong.
        sound.busy = error == 3;
        m->StartAttempt();
        if (error == 2) {
            // Two errors leave one more try, and starting that attempt plays its own sound. The
            // record was cleared just before, so the error sound is not mixed in.
            EXPECT_EQ(sound.feedback, (std::vector<std::pair<int, int>>{{7, 0}}));
        }
    }
    // Third error: the exercise ends only once the error sound is over, and
    // the loop keeps turning meanwhile.
    EXPECT_EQ(m->state, MoverState::Wrong);
    for (int i = 0; i < 5; ++i) {
        Turn(*m);
    }
    EXPECT_TRUE(TakeAll().empty());
    // Nothing the child does meanwhile counts: no move is posted and no
    // instruction starts that would keep the sound going.
    sound.effects.clear();
    TEvent right;
    right.keyState = ksPressed;
    right.sym = key::Right;
    right.key = key::Right;
    Turn(*m, right);
    PostCommand(cmReach);
    Turn(*m);
    EXPECT_TRUE(TakeAll().empty());
    EXPECT_TRUE(sound.effects.empty());
    sound.busy = false;
    time->Advance(TMover::kLastPictureMs + 1);
    // Only a step, with no event or command, so the end of the exercise comes from the mover's own
    // stepping and needs no input.
    m->Step();
    EXPECT_EQ(TakeAll(), std::vector<int>{cmExerciseOver});
    // A carrier returning to waiting afterwards does not end it a second time.
    m->SetState(MoverState::Waiting);
    m->Step();
    EXPECT_TRUE(TakeAll().empty());
}

// The counterpart of the second error in the test above: the same start of an attempt after two
// errors, but with the sound busy, plays nothing.
TEST_F(Movers, LastChanceSoundWaitsForASilentChannel) {
    auto m = Make<TRowMover>({80, 80, 80}, {2, 0, 1, -1, -1, -1});
    m->errors = 2;
    sound.busy = true;
    m->StartAttempt();
    EXPECT_TRUE(sound.feedback.empty());
}

TEST_F(Movers, DeclaringWhileCarryingRepeatsTheInstructionAndOneDeclarationPerAttempt) {
    auto m = Make<TRowMover>({80, 80, 80}, {2, 0, 1, -1, -1, -1});
    m->soundGroup = 1;
    TEvent enter;
    enter.keyState = ksPressed;
    enter.key = key::Return;
    Press(*m, key::Down);
    Press(*m, key::Up);
    ASSERT_TRUE(m->carrying);
    ASSERT_EQ(m->state, MoverState::Waiting);
    Turn(*m, enter);
    // The pair is the sound group set above and the instruction's number. It is the only effect
    // recorded so far, so taking and lifting the object played none.
    EXPECT_EQ(sound.effects, (std::vector<std::pair<int, int>>{{1, 2}}));
    EXPECT_TRUE(m->checkArmed);
    EXPECT_EQ(PendingCommands(), 0u);

    // 1002 while carrying is not taken and leaves the declaration possible.
    Command(*m, cmArrangementDone);
    EXPECT_TRUE(m->checkArmed);
    EXPECT_EQ(m->errors, 0);

    // Down puts the carried object back and Up withdraws the empty hook; only now can a
    // declaration count.
    Press(*m, key::Down);
    Press(*m, key::Up);
    ASSERT_FALSE(m->carrying);
    // Turn is used rather than Press because the declaration leads to Wrong, which Settle does not
    // accept.
    Turn(*m, enter);
    Turn(*m);
    EXPECT_EQ(m->errors, 1);
    EXPECT_FALSE(m->checkArmed);
    // The declaration has been used up for this attempt, so a second Return posts nothing.
    Turn(*m, enter);
    EXPECT_EQ(PendingCommands(), 0u);
    // In the wrong state the moves play the instruction instead.
    sound.effects.clear();
    PostCommand(cmNext);
    Turn(*m);
    EXPECT_EQ(sound.effects, (std::vector<std::pair<int, int>>{{1, 2}}));
}

TEST_F(Movers, AutomaticPlaySolvesThenLetsTheSolutionStandBeforeANewAttempt) {
    for (const int count : {3, 4, 6}) {
        SCOPED_TRACE(count);
        std::vector<int> sizes(static_cast<std::size_t>(count), 70);
        auto m = Make<TRowMover>(sizes, ShuffleOrder(count, false));
        ClearCommands();
        m->autoPlay = true;
        int turns = 0;
        // Waiting alone is not enough to stop, since the mover also waits between moves; the
        // objects must be solved and the queue empty. The 5000 turns only keep a mover that never
        // solves from hanging the test.
        while (!(m->state == MoverState::Waiting && m->IsSolved() && PendingCommands() == 0) &&
               turns < 5000) {
            Turn(*m);
            ++turns;
        }
        ASSERT_TRUE(m->IsSolved()) << turns << " turns";
        // However many decisions come meanwhile, the solution stands its time.
        for (int i = 0; i < 100; ++i) {
            m->AutoStep();
        }
        EXPECT_TRUE(m->settling);
        // The limit is exclusive: after exactly kSolutionStandsMs the solution still stands, and
        // one more millisecond starts the new attempt. That attempt mixes the objects again and
        // switches automatic play off.
        time->Advance(TMover::kSolutionStandsMs);
        m->AutoStep();
        EXPECT_FALSE(m->autoRestarted);
        EXPECT_TRUE(m->IsSolved());
        time->Advance(1);
        m->AutoStep();
        EXPECT_TRUE(m->autoRestarted);
        EXPECT_FALSE(m->settling);
        EXPECT_FALSE(m->autoPlay);
        EXPECT_FALSE(m->IsSolved());
        EXPECT_EQ(m->state, MoverState::Waiting);
    }
}

TEST_F(Movers, ScanMarkerStandsBesideTheCarrierAtEveryPosition) {
    // Compares every marker position twice, first with the hook empty and then while carrying, so
    // the carrier must be at a middle place. At either end PlaceScanMarker would skip the position
    // that points past the end.
    const auto check = [](TMover& m, const std::function<TPoint(int, bool)>& expected) {
        for (const bool carried : {false, true}) {
            for (int p = 0; p < kScanPositions; ++p) {
                SCOPED_TRACE(testing::Message() << "position " << p << " carrying " << carried);
                m.scanPosition = p;
                m.PlaceScanMarker();
                ASSERT_EQ(m.scanPosition, p); // the middle place skips nothing
                EXPECT_EQ((TPoint{m.ScanMarker()->X(), m.ScanMarker()->Y()}), expected(p, carried));
            }
            if (!carried) {
                // Take the object and withdraw: carrying with the hook up.
                const auto turn = [&m] {
                    TEvent e;
                    e.command = TakeCommand();
                    m.HandleEvent(e);
                    m.Step();
                };
                PostCommand(cmReach);
                // The loops are bounded so that a mover that gets stuck fails the assertions below
                // instead of running forever.
                for (int i = 0; i < 40 && m.state != MoverState::AtObject; ++i) {
                    turn();
                }
                PostCommand(cmWithdraw);
                for (int i = 0; i < 40 && !(m.state == MoverState::Waiting && m.reach == 0); ++i) {
                    turn();
                }
                ASSERT_TRUE(m.carrying);
                ASSERT_EQ(m.reach, 0);
            }
        }
    };
    {
        auto m = Make<TRowMover>({80, 70, 90}, {1, 2, 0, -1, -1, -1});
        m->CreateScanMarker();
        ASSERT_EQ(m->place, 1);
        // A reference, so the expected points are worked out from where the carrier stands when
        // each position is checked, not from where it stood here.
        const TMainActor& c = *m->Carrier();
        check(*m, [&](int p, bool carried) {
            // In the row the object hangs below the carrier, so its height is added while carrying
            // to keep the marker clear of it. Object(1) is the carried one, as the carrier does
            // not leave place 1.
            const int below = c.Y() + kCarrierH + 25 + (carried ? m->Object(1)->Height() : 0);
            switch (p) {
            case 0:
                return TPoint{c.X() + kCarrierW + 20 - 10, c.CentreY() + 20};
            case 3:
                return TPoint{std::max(0, c.X() - 20 - 10), c.CentreY() + 20};
            default:
                return TPoint{c.CentreX() - 10, below + 20};
            }
        });
    }
    {
        auto m = Make<TColumnMover>({90, 70, 110}, {1, 2, 0, -1, -1, -1});
        m->CreateScanMarker();
        ASSERT_EQ(m->place, 1);
        const TMainActor& c = *m->Carrier();
        check(*m, [&](int p, bool carried) {
            switch (p) {
            case 1:
                return TPoint{c.CentreX() - 10, c.Y() - 50 + 20};
            case 2:
                return TPoint{c.CentreX() - 10, c.Y() + kCarrierH + 20 + 20};
            default: {
                // In the column the arm reaches out sideways, so here it is the width of the
                // carried object that pushes the marker further right, while the positions above
                // and below are unaffected.
                const int beside = c.X() + kCarrierW + 20 + (carried ? m->Object(1)->Width() : 0);
                return TPoint{beside - 10, c.CentreY() + 20};
            }
            }
        });
    }
}

TEST_F(Movers, InputModeFollowsTheDeviceAsItWorks) {
    struct Case {
        std::uint8_t enabled;
        DeviceKind kind;
        std::uint8_t direct;
        InputMode expected;
    };
    const std::vector<Case> cases = {
        {0, DeviceKind::SwitchBox, 1, InputMode::Keys},
        {1, DeviceKind::Keyboard, 1, InputMode::Direct},
        {1, DeviceKind::Keyboard, 0, InputMode::Scanning},
        // A switch box has only its two switches, whatever the record says.
        {1, DeviceKind::SwitchBox, 1, InputMode::Scanning},
        {1, DeviceKind::NoSource, 1, InputMode::Scanning},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        currentProfile.deviceSettings.enabled = c.enabled;
        currentProfile.deviceSettings.kind = static_cast<std::uint32_t>(c.kind);
        currentProfile.deviceSettings.direct = c.direct;
        // A new mover is built for each case after the profile has been filled in, and
        // SetInputMode is not called, so the answer comes from the profile alone.
        EXPECT_EQ(TRowMover(std::vector<int>{80, 80, 80}).Input(), c.expected);
    }
    // The profile is global and must not keep the last case's device for other tests. The
    // expectations above do not stop the test, so this line is reached even when one fails.
    ResetCurrentProfile();
}

TEST_F(Movers, ScanningStepsTheMarkerAndTakesTheMoveItShows) {
    // Built by hand because Make sets key input and creates no scan marker.
    auto m = std::make_unique<TRowMover>(std::vector<int>{80, 80, 80, 80});
    m->SetSoundOutput(sound);
    m->SetInputMode(InputMode::Scanning);
    m->CreateCarrier();
    m->CreateScanMarker();
    m->Arrange({1, 0, 3, 2, -1, -1});
    m->StartAttempt();
    // Channel 1 moves the marker on to the next position; channel 0 carries out the move the
    // marker shows.
    const auto channel = [](int c) {
        TEvent e;
        e.SetChannel(c, 0);
        return e;
    };
    Turn(*m); // the first event places the marker
    const TMainActor& carrier = *m->Carrier();
    EXPECT_EQ(m->ScanMarker()->X(), carrier.X() + kCarrierW + 20 - 10);
    EXPECT_EQ(m->ScanMarker()->Y(), carrier.CentreY() + 20);
    Turn(*m, channel(1));
    EXPECT_EQ(m->scanPosition, 1);
    EXPECT_EQ(m->ScanMarker()->X(), carrier.CentreX() - 10);
    EXPECT_EQ(m->ScanMarker()->Y(), carrier.Y() + kCarrierH + 25 + 20);
    Turn(*m, channel(1));
    EXPECT_EQ(m->scanPosition, 2);
    Turn(*m, channel(0)); // down: reach
    ASSERT_TRUE(Settle(*m));
    EXPECT_TRUE(m->carrying);
    EXPECT_EQ(m->state, MoverState::AtObject);
    // Position 3 (previous) at the first place skips to the check.
    m->scanPosition = 3;
    m->place = 0;
    m->PlaceScanMarker();
    EXPECT_EQ(m->scanPosition, 4);
    // The same at the other end: from the last place there is no next one, so position 0 is
    // skipped and the marker goes to position 1.
    m->place = 3;
    m->scanPosition = 0;
    m->PlaceScanMarker();
    EXPECT_EQ(m->scanPosition, 1);
}

TEST_F(Movers, ColumnMovesUpAndDownAndSwapsWhileCarrying) {
    auto m = Make<TColumnMover>({90, 70, 110}, {1, 2, 0, -1, -1, -1});
    ASSERT_EQ(m->place, 1);
    const int y0 = m->Object(0)->Y();
    const int y1 = m->Object(1)->Y();
    Press(*m, key::Down);
    EXPECT_EQ(m->place, 2);
    // The carrier is lined up with the lower edge of the object, so objects of different heights
    // give different distances from their tops.
    EXPECT_EQ(m->Carrier()->Y(),
              m->Object(2)->Y() + m->Object(2)->Height() - kCarrierH / 2 - 1 - 10);
    Press(*m, key::Up);
    Press(*m, key::Up);
    EXPECT_EQ(m->place, 0);
    Press(*m, key::Right); // extend the arm
    EXPECT_TRUE(m->carrying);
    EXPECT_EQ(m->reach, kReachDepth);
    const TObjToMove* carried = m->Object(0);
    Press(*m, key::Down);
    EXPECT_EQ(m->place, 1);
    EXPECT_EQ(m->Object(1), carried);
    EXPECT_EQ(m->Object(0)->Y(), y0);
    // The heights by place are 110, 90, 70. The carried 110 swaps with the 90: the 90 moves up to
    // y0, and the 110 ends where the 90 used to end, so its top is at y1 - 20.
    EXPECT_EQ(carried->Y() + carried->Height(), y1 + 90);
    const std::vector<int> at{0, 2, 1};
    EXPECT_EQ(m->RightPlaces(), at);
}

TEST_F(Movers, TheColumnCarrierStaysWithItsObjectAcrossSwaps) {
    // Distances between the places that are not whole 10-pixel steps.
    auto m = Make<TColumnMover>({90, 73, 104, 57}, {3, 0, 1, 2, -1, -1});
    ASSERT_EQ(m->place, 3);
    Press(*m, key::Right); // take
    ASSERT_TRUE(m->carrying);
    const TObjToMove* carried = m->Object(3);
    const int offset = m->Carrier()->Y() - carried->Y();
    // The keys lead from place 3 through 2, 1, 0, 1, 0, 1 to 2. Going back and forth makes a
    // rounding error add up if one swap leaves the carrier a few pixels off, and the exact
    // comparison catches it.
    for (const int k : {key::Up, key::Up, key::Up, key::Down, key::Up, key::Down, key::Down}) {
        Press(*m, k);
        EXPECT_EQ(m->Carrier()->Y() - carried->Y(), offset) << "place " << m->place;
    }
}

// The carriers' success parade: the objects leave in place order, a place
// without an object is passed over, and the mover waits again a fixed
// number of steps after the last one left. The largest object is the first
// in right-place order among equals.
TEST_F(Movers, TheParadeGoesInPlaceOrderPassesAnEmptyPlaceAndEndsWaiting) {
    auto m = Make<TRowMover>({40, 60, 60, 20}, {3, 2, 1, 0, -1, -1});
    ASSERT_NE(m->LargestObject(&TObjToMove::Width), nullptr);
    // Right places 1 and 2 are both 60 in size. Right place 2 stands further forward, at place 1,
    // yet right place 1 must win, which shows that ties are not settled by place.
    EXPECT_EQ(m->LargestObject(&TObjToMove::Width)->rightPlace, 1);
    EXPECT_EQ(m->LargestObject(&TObjToMove::Height)->rightPlace, 1);

    // Takes away the object with right place 2, leaving a gap in the middle of the parade; the
    // right places by place are then 3, none, 1, 0.
    m->SetObject(1, nullptr);
    m->state = MoverState::Right;
    // The mark is handed to StartParade for the first object and to NextInParade for the following
    // one, so each object already carries it when its turn to leave comes.
    const auto mark = [](TObjToMove& o) { o.animA = 7; };
    m->StartParade(mark);
    std::vector<int> left; // right places, in the order they left
    for (int step = 0; step < 20 && m->place < m->objectCount; ++step) {
        // A null result means that nothing leaves in this step, as at the empty place; the loop
        // simply asks again.
        if (TObjToMove* o = m->ParadeObject()) {
            EXPECT_EQ(o->animA, 7) << "started before it leaves";
            left.push_back(o->rightPlace);
            m->NextInParade(mark);
        }
    }
    EXPECT_EQ(left, (std::vector<int>{3, 1, 0}));
    // Checks every step but the last, as the mover must not wait too early; the call after the
    // loop is step kParadeEndSteps and brings Waiting.
    for (int step = 1; step < test::TRowMover::kParadeEndSteps; ++step) {
        EXPECT_EQ(m->ParadeObject(), nullptr);
        EXPECT_NE(m->state, MoverState::Waiting) << step;
    }
    EXPECT_EQ(m->ParadeObject(), nullptr);
    EXPECT_EQ(m->state, MoverState::Waiting);
}

TEST_F(Movers, UnreadablePicturesBecomeTheQuestionMarkPlaceholder) {
    TRowMover mover({80, 80, 80});
    mover.lines = {"/nowhere/a.png", "", "tipo1\\not-a-picture.png"};
    // Count and start order are set directly because BuildObjects is called without Arrange.
    mover.objectCount = 3;
    mover.startOrder = {1, 2, 0, -1, -1, -1};
    mover.BuildObjects(150, 150, 0);
    for (int i = 0; i < 3; ++i) {
        ASSERT_NE(mover.Object(i), nullptr);
        EXPECT_EQ(mover.Object(i)->Width(), 100);
        EXPECT_EQ(mover.Object(i)->Height(), 100);
        // startOrder is read as in Make: entry i is the place of the object with right place i, so
        // {1, 2, 0} puts right place 0 at place 1.
        EXPECT_EQ(mover.Object(mover.startOrder[static_cast<std::size_t>(i)])->rightPlace, i);
    }
    mover.Object(0)->Rescale(51, 51);
    // Rescaling the 100-pixel placeholder to 51 gives 50, so callers must read the size back and
    // not assume they got exactly what they asked for.
    EXPECT_EQ(mover.Object(0)->Width(), 50);
}

} // namespace
} // namespace pelzo
