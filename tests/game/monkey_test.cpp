// Random play against the movers: arrows, Enter, switch channels in direct
// and scanning modes, stray commands, a pause that holds the queued commands,
// clock jumps (none at all, large ones, across the counter's wrap) and an
// effect channel that goes busy and quiet. After every loop turn the objects
// must still fill the places once each and hang where they should; then a
// child who knows the answer must still bring the exercise to its end, and
// the end reaches the sequence once.
// PELZO_MONKEY_SEEDS and PELZO_MONKEY_FIRST choose other seeds for a longer hunt.

#include "game/carriers/helicopter/THeliMover.h"

#include "base/Random.h"
#include "core/CommandQueue.h"
#include "core/Commands.h"
#include "core/KeyCodes.h"
#include "core/TClock.h"
#include "core/TEvent.h"
#include "core/TTimeSource.h"
#include "users/CurrentProfile.h"

#include "GameFolders.h"
#include "RecordingSound.h"
#include "TestMover.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace pelzo {
namespace {

enum class Kind { Helicopter, Row, Column };

int EnvInt(const char* name, int fallback) {
    const char* v = std::getenv(name);
    return v != nullptr ? std::atoi(v) : fallback;
}

class Monkey : public test::GameFolders {
protected:
    void TearDown() override {
        mover.reset();
        SetTimeSource(nullptr);
        GameFolders::TearDown();
    }

    // A new exercise whose kind, size, input and start time the seed decides.
    void Start(std::uint32_t seed) {
        rng.seed(seed);
        SeedRandom(seed);
        ClearCommands();
        sound = test::TRecordingSound{};
        // Odd seeds start 20 s before the millisecond counter wraps.
        auto source = std::make_unique<TFakeTimeSource>(
            seed % 2 == 1 ? std::numeric_limits<std::uint32_t>::max() - 20000 : 1000);
        time = source.get();
        SetTimeSource(std::move(source));
        kind = static_cast<Kind>(seed % 3);
        const int count = Pick(5) + 2;
        currentProfile.keepEnds = Pick(2);
        if (kind == Kind::Helicopter) {
            mover = std::make_unique<THeliMover>(test::TestPictures());
            mover->lines.assign(static_cast<std::size_t>(count), "a.png");
        } else {
            std::vector<int> sizes;
            for (int i = 0; i < count; ++i) {
                // Six of them must fit the column's height.
                sizes.push_back(20 + Pick(kind == Kind::Row ? 100 : 60));
            }
            if (kind == Kind::Row) {
                mover = std::make_unique<test::TRowMover>(sizes);
            } else {
                mover = std::make_unique<test::TColumnMover>(sizes);
            }
        }
        const auto input = static_cast<InputMode>(Pick(3));
        mover->SetSoundOutput(sound);
        mover->SetInputMode(input);
        mover->objectCount = count;
        mover->placeCount = count;
        mover->CreateCarrier();
        mover->NewArrangement();
        if (input == InputMode::Scanning) {
            mover->CreateScanMarker();
        }
        mover->StartAttempt();
        delivered = 0;
        wasCarrying = false;
    }

    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); }

    // One loop turn: the event with the next posted command, then a step.
    void Turn(TEvent event) {
        event.command = TakeCommand();
        delivered += event.command == cmExerciseOver ? 1 : 0;
        mover->HandleEvent(event);
        mover->Step();
        if (kind != Kind::Helicopter) {
            // What a carrier's animations do after a declaration.
            if (mover->state == MoverState::Right) {
                mover->SetState(MoverState::Waiting);
            } else if (mover->state == MoverState::Wrong) {
                mover->StartAttempt();
            }
        }
    }

    TEvent RandomEvent() {
        TEvent e;
        switch (Pick(6)) {
        case 0:
        case 1:
            break;
        case 2: {
            static constexpr int kSyms[] = {key::Up,     key::Down, key::Left, key::Right,
                                            key::Return, ' ',       'a'};
            static constexpr std::uint32_t kStates[] = {ksPressed, ksPressed, ksRepeat, ksHeld,
                                                        ksReleased};
            e.sym = kSyms[Pick(7)];
            e.key = e.sym;
            e.keyState = kStates[Pick(5)];
            break;
        }
        case 3:
            // Any channels pressed, held or released at once.
            e.device = static_cast<std::uint32_t>(Pick(1 << 18));
            break;
        case 4: {
            static constexpr int kCommands[] = {cmPause, cmGameOver, 1003, -5};
            PostCommand(kCommands[Pick(4)]);
            break;
        }
        default:
            e.SetChannel(Pick(2), 0);
            break;
        }
        switch (Pick(8)) {
        case 0:
            break;
        case 1:
            time->Advance(static_cast<std::uint32_t>(Pick(20)));
            break;
        case 2:
            time->Advance(Pick(5) == 0 ? 1000000 : 5000);
            break;
        default:
            time->Advance(static_cast<std::uint32_t>(40 + Pick(130)));
            break;
        }
        if (Pick(25) == 0) {
            sound.busy = !sound.busy;
        }
        if (Pick(60) == 0) {
            // A pause: its own loop holds the commands waiting in the queue
            // back for the game, and the clock stands meanwhile.
            const TCommandHold held;
            PauseClock();
            time->Advance(static_cast<std::uint32_t>(Pick(100000)));
            ResumeClock();
        }
        return e;
    }

    // The input a child who knows the answer gives now (none while busy).
    TEvent SolvingInput() {
        TEvent e;
        const bool waiting =
            (mover->state == MoverState::Waiting || mover->state == MoverState::AtObject) &&
            PendingCommands() == 0 && !mover->autoPlay;
        if (!waiting) {
            return e;
        }
        const TAutoDecision d =
            AutoDecide(mover->state, mover->carrying, mover->place, mover->RightPlaces());
        const int command = d.allRight ? (mover->checkArmed ? cmArrangementDone : 0) : d.command;
        if (command == 0) {
            return e;
        }
        const InputMode input = mover->Input();
        if (input == InputMode::Scanning) {
            e.SetChannel(ScanCommand(mover->LayoutKind(), mover->scanPosition) == command ? 0 : 1,
                         0);
            return e;
        }
        if (command == cmArrangementDone) {
            if (input == InputMode::Keys) {
                e.keyState = ksPressed;
                e.sym = key::Return;
                e.key = key::Return;
            } else {
                e.SetChannel(0, 0);
            }
            return e;
        }
        const bool row = mover->LayoutKind() == MoverLayout::Row;
        // Keys and direct channels up, down, right, left.
        const int commands[] = {row ? cmWithdraw : cmPrevious, row ? cmReach : cmNext,
                                row ? cmNext : cmReach, row ? cmPrevious : cmWithdraw};
        static constexpr int kKeys[] = {key::Up, key::Down, key::Right, key::Left};
        static constexpr int kChannels[] = {2, 4, 3, 5};
        for (int i = 0; i < 4; ++i) {
            if (commands[i] == command) {
                if (input == InputMode::Keys) {
                    e.keyState = ksPressed;
                    e.sym = kKeys[i];
                    e.key = kKeys[i];
                } else {
                    e.SetChannel(kChannels[i], 0);
                }
            }
        }
        return e;
    }

    std::string Dump() const {
        std::ostringstream s;
        s << "state " << static_cast<int>(mover->state) << " place " << mover->place << " reach "
          << mover->reach << " carrying " << mover->carrying << " auto " << mover->autoPlay
          << " errors " << mover->errors << " armed " << mover->checkArmed << " queued "
          << PendingCommands() << " busy " << sound.busy << " at";
        for (const int r : mover->RightPlaces()) {
            s << ' ' << r;
        }
        return s.str();
    }

    // The first broken rule after a turn, or empty.
    std::string Broken() {
        std::string broken = BrokenRule();
        wasCarrying = mover->carrying;
        return broken;
    }
    std::string BrokenRule() {
        const int n = mover->objectCount;
        if (delivered > 1) {
            return "the end reached the sequence twice";
        }
        std::set<const TObjToMove*> objects;
        std::set<int> rightPlaces;
        for (int i = 0; i < n; ++i) {
            const TObjToMove* o = mover->Object(i);
            if (o == nullptr || !objects.insert(o).second || o->rightPlace < 0 ||
                o->rightPlace >= n || !rightPlaces.insert(o->rightPlace).second) {
                return "the objects no longer fill the places once each";
            }
        }
        if (mover->ExerciseOverPosted() ||
            (kind == Kind::Helicopter && mover->state == MoverState::Right)) {
            return {}; // the objects jump away, counted by place
        }
        if (mover->place < 0 || mover->place >= n || mover->reach < 0) {
            return "place or reach out of range";
        }
        const MoverState s = mover->state;
        const TMainActor& carrier = *mover->Carrier();
        const auto* heli = dynamic_cast<const THeliMover*>(mover.get());
        if (mover->carrying && s != MoverState::Wrong) {
            const TObjToMove& c = *mover->Object(mover->place);
            if (kind == Kind::Column) {
                if (!wasCarrying) {
                    carryOffset = carrier.Y() - c.Y();
                } else if (carrier.Y() - c.Y() != carryOffset) {
                    return "the carrier moved away from its object";
                }
            } else if (c.X() + c.Width() / 2 != carrier.CentreX()) {
                return "the carried object is not under the carrier";
            }
            if (heli != nullptr) {
                const SDL_Surface* body = carrier.Shape();
                const int gap =
                    c.Y() - (carrier.Y() + (body != nullptr ? body->h : 0) + mover->reach);
                if (gap != 10 && gap != 20) {
                    return "the carried object is not on the hook";
                }
            }
        }
        const bool settled =
            (s == MoverState::Waiting || s == MoverState::AtObject) && PendingCommands() == 0;
        if (!settled) {
            return {};
        }
        for (int i = 0; i + 1 < n; ++i) {
            const TObjToMove& a = *mover->Object(i);
            const TObjToMove& b = *mover->Object(i + 1);
            if (kind == Kind::Column ? a.Y() + a.Height() > b.Y() : a.X() + a.Width() > b.X()) {
                return "objects overlap or stand out of order";
            }
        }
        if (const TActor* marker = mover->ScanMarker();
            marker != nullptr && kind != Kind::Column && !mover->scanFresh &&
            (marker->X() < 0 || marker->X() >= 800 || marker->Y() < 0 || marker->Y() >= 600)) {
            return "the scan marker is off the screen";
        }
        if (heli != nullptr) {
            const int frame = heli->Helicopter()->frame;
            if (frame != THelicopter::kFacingLeft && frame != THelicopter::kFacingRight) {
                return "the helicopter rests half turned";
            }
            for (int i = 0; i < n; ++i) {
                const TObjToMove& o = *mover->Object(i);
                if (!(mover->carrying && i == mover->place) && o.Y() + o.Height() != 600 - 1 - 10) {
                    return "an object left the ground";
                }
            }
        }
        return {};
    }

    std::mt19937 rng;
    TFakeTimeSource* time = nullptr;
    test::TRecordingSound sound;
    std::unique_ptr<TMover> mover;
    Kind kind = Kind::Helicopter;
    int delivered = 0;
    bool wasCarrying = false;
    int carryOffset = 0;
};

TEST_F(Monkey, RandomPlayKeepsTheObjectsInPlaceAndEveryExerciseCanStillEnd) {
    const int first = EnvInt("PELZO_MONKEY_FIRST", 1);
    std::vector<int> seeds;
    for (int i = 0; i < EnvInt("PELZO_MONKEY_SEEDS", 24); ++i) {
        seeds.push_back(first + i);
    }
    if (std::getenv("PELZO_MONKEY_SEEDS") == nullptr) {
        // 53 lost the end of an exercise to a pause that did not hold the
        // queue back; 84 lowered the hook in flight when a key met the start
        // of automatic play.
        seeds.insert(seeds.end(), {53, 84});
    }
    int failures = 0;
    for (const int seed : seeds) {
        if (failures >= 10) {
            break;
        }
        Start(static_cast<std::uint32_t>(seed));
        std::string broken;
        const int randomTurns = Pick(800);
        int turn = 0;
        for (; turn < randomTurns && delivered == 0 && broken.empty(); ++turn) {
            Turn(RandomEvent());
            broken = Broken();
        }
        // A child who knows the answer takes over; sounds end.
        sound.busy = false;
        for (int t = 0; t < 20000 && delivered == 0 && broken.empty(); ++t, ++turn) {
            time->Advance(51);
            Turn(SolvingInput());
            broken = Broken();
        }
        if (broken.empty() && delivered == 0) {
            broken = "the exercise never ended";
        }
        // Until the sequence destroys the mover, nothing ends it again.
        for (int t = 0; t < 50 && broken.empty(); ++t) {
            Turn(RandomEvent());
            broken = delivered > 1 ? "the end reached the sequence twice" : "";
        }
        if (!broken.empty()) {
            ++failures;
            ADD_FAILURE() << "seed " << seed << ", turn " << turn << ": " << broken << "\n  "
                          << Dump();
        }
        mover.reset();
    }
}

} // namespace
} // namespace pelzo
