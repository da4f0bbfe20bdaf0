#pragma once

// A game test's surroundings: temporary program folders, a headless screen,
// the default profile without demonstration and an empty command queue.

#include "core/CommandQueue.h"
#include "graphics/TScreen.h"
#include "users/CurrentProfile.h"

#include "tests/support/TempFolder.h"

#include <memory>

namespace pelzo::test {

class GameFolders : public TempFolders {
protected:
    void SetUp() override {
        TempFolders::SetUp();
        screen = TScreen::Create();
        ASSERT_TRUE(screen);
        scope = std::make_unique<ActiveScreenScope>(*screen);
        ResetCurrentProfile();
        currentProfile.demonstration = 0;
        ClearCommands();
    }
    void TearDown() override {
        ClearCommands();
        ResetCurrentProfile();
        scope.reset();
        TempFolders::TearDown();
    }

    std::unique_ptr<TScreen> screen;
    std::unique_ptr<ActiveScreenScope> scope;
};

} // namespace pelzo::test
