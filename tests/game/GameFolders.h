#pragma once

// A game test's surroundings: temporary program folders, a headless screen,
// the default profile without demonstration and an empty command queue.

#include "core/CommandQueue.h"
#include "core/TTimeSource.h"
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
        if (m_fakeClock) {
            SetTimeSource(nullptr);
        }
        ClearCommands();
        ResetCurrentProfile();
        scope.reset();
        TempFolders::TearDown();
    }

    // The program clock stands at 1000 ms and moves only when the test
    // moves it; the real clock comes back when the test ends.
    TFakeTimeSource& UseFakeClock() {
        auto source = std::make_unique<TFakeTimeSource>(1000);
        TFakeTimeSource& fake = *source;
        SetTimeSource(std::move(source));
        m_fakeClock = true;
        return fake;
    }

    std::unique_ptr<TScreen> screen;
    std::unique_ptr<ActiveScreenScope> scope;

private:
    bool m_fakeClock{false};
};

} // namespace pelzo::test
