#pragma once

// A test of one carrier's mover, driven on the fake clock by MoverDriver:
// the mover starts in an order the test chooses, with its sounds recorded.

#include "base/Random.h"
#include "core/CommandQueue.h"
#include "core/Commands.h"
#include "core/TTimeSource.h"

#include "FixedOrder.h"
#include "GameFolders.h"
#include "MoverDriver.h"
#include "RecordingSound.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace pelzo::test {

template <typename Mover> class CarrierFixture : public GameFolders {
protected:
    void SetUp() override {
        GameFolders::SetUp();
        time = &UseFakeClock();
        SeedRandom(3);
    }
    void TearDown() override {
        driver.reset();
        mover.reset();
        GameFolders::TearDown();
    }
    // A mover of `count` objects (placeholder pictures unless named) in a
    // start order.
    void Start(std::array<int, kMaxObjects> order, std::vector<std::string> pictures = {}) {
        mover = std::make_unique<TFixedOrder<Mover>>(store);
        mover->order = order;
        mover->SetSoundOutput(sound);
        mover->SetInputMode(InputMode::Keys);
        const auto count = static_cast<std::size_t>(
            std::count_if(order.begin(), order.end(), [](int p) { return p >= 0; }));
        if (pictures.empty()) {
            pictures.assign(count, "missing.png");
        }
        mover->lines = std::move(pictures);
        mover->objectCount = static_cast<int>(count);
        mover->placeCount = mover->objectCount;
        mover->CreateCarrier();
        mover->NewArrangement();
        mover->StartAttempt();
        driver = std::make_unique<MoverDriver>(*mover, *time);
    }
    void Turn(TEvent event = {}) { driver->Turn(event); }
    // Posts a mover command and runs the turn that takes it.
    void Command(int command) {
        PostCommand(command);
        Turn();
    }
    template <typename F> bool RunUntil(F done, int max = 3000) {
        return driver->RunUntil(done, max);
    }
    [[nodiscard]] bool Settled() const { return driver->Settled(); }
    void Declare() { driver->Declare(); }
    [[nodiscard]] int ExercisesOver() const {
        return static_cast<int>(
            std::count(driver->delivered.begin(), driver->delivered.end(), cmExerciseOver));
    }
    [[nodiscard]] int Heard(int group, int id) const {
        const std::pair<int, int> s{group, id};
        return static_cast<int>(std::count(sound.effects.begin(), sound.effects.end(), s));
    }

    TFakeTimeSource* time = nullptr;
    TRecordingSound sound;
    TCarrierPictures store;
    std::unique_ptr<TFixedOrder<Mover>> mover;
    std::unique_ptr<MoverDriver> driver;
};

} // namespace pelzo::test
