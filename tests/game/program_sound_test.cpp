// The program's sound output: it forwards to the running sound system and
// does nothing without one.

#include "game/movers/TSoundOutput.h"
#include "sound/TSoundSystem.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace pelzo {
namespace {

TEST(ProgramSound, CallsWithoutASystemDoNothing) {
    // The calls below test the case without a system only if no earlier test left one running.
    ASSERT_EQ(TSoundSystem::Current(), nullptr);
    TSoundOutput& sound = ProgramSound();
    sound.LoadArchive();
    sound.PlayEffect(1, 0);
    sound.PauseAll();
    sound.LoadMusic("music\\pelzo1.xm");
    sound.PlayMusic();
    sound.FreeMusic();
    EXPECT_FALSE(sound.Busy());
}

TEST(ProgramSound, MissingArchiveAtGameStartIsFatal) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The block runs in a child process, because the expected failure ends the program. If
    // LoadArchive returned, exit(0) would give the wrong code and fail the test.
    EXPECT_EXIT(
        {
            SoundOptions options;
            options.openDevice = false;
            options.archivePath = "absent.bin";
            auto system = TSoundSystem::Start(options);
            ProgramSound().LoadArchive();
            std::exit(0);
        },
        testing::ExitedWithCode(1), "Can't load resources:.*wave.bin");
}

} // namespace
} // namespace pelzo
