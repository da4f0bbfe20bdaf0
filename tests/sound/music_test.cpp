/*
 * Runs music through a real TSoundSystem and checks the result against SDL_mixer's own global
 * state. Before each test a small module is written under the scratch home folder; the test then
 * starts a system and loads that module by its game path. The current profile is global, so it is
 * reset before and after each test.
 */
#include "sound/TSoundSystem.h"

#include "SoundFixtures.h"
#include "users/CurrentProfile.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <fstream>

namespace pelzo {
namespace {

class MusicTest : public testing::Test {
protected:
    void SetUp() override {
        test::UseHeadlessAudio();
        ResetCurrentProfile();
        std::filesystem::create_directories(m_scratch.Path() / "home" / "music");
        const auto bytes = test::MakeModule();
        // The stream is a temporary, closed at the end of this statement, so the module is
        // complete on disk before a test loads it.
        std::ofstream(m_scratch.Path() / "home" / "music" / "pelzo1.xm", std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
    }
    void TearDown() override { ResetCurrentProfile(); }

    std::unique_ptr<TSoundSystem> Start(bool openDevice = true) {
        SoundOptions options;
        options.openDevice = openDevice;
        // Nothing creates this file, so LoadSoundArchive fails here; music comes from its own file
        // and loads without it.
        options.archivePath = (m_scratch.Path() / "missing.bin").string();
        return TSoundSystem::Start(options);
    }

    test::ScratchFolder m_scratch;
};

TEST_F(MusicTest, LoopsPausesAndHalts) {
    auto system = Start();
    ASSERT_NE(system, nullptr);
    system->LoadMusic("music\\pelzo1.xm");
    ASSERT_TRUE(system->HasMusic()) << Mix_GetError();
    system->PlayMusic();
    EXPECT_TRUE(Mix_PlayingMusic());
    system->PauseMusic();
    EXPECT_TRUE(Mix_PausedMusic());
    system->ResumeMusic();
    EXPECT_FALSE(Mix_PausedMusic());
    system->HaltMusic();
    EXPECT_FALSE(Mix_PlayingMusic());
    system->FreeMusic();
    EXPECT_FALSE(system->HasMusic());
}

TEST_F(MusicTest, MusicOffPlaysNothingButStillFrees) {
    currentProfile.music = 0;
    auto system = Start();
    ASSERT_NE(system, nullptr);
    (void)system->LoadSoundArchive(); // takes the switches; the archive is missing here
    EXPECT_FALSE(system->MusicSwitch());
    system->LoadMusic("music\\pelzo1.xm");
    ASSERT_TRUE(system->HasMusic());
    system->PlayMusic();
    EXPECT_FALSE(Mix_PlayingMusic());
    system->FreeMusic();
    EXPECT_FALSE(system->HasMusic());
}

// A second load drops the playing piece and leaves the new one loaded but stopped until PlayMusic
// is called.
TEST_F(MusicTest, LoadingOverPlayingMusicReplacesIt) {
    auto system = Start();
    ASSERT_NE(system, nullptr);
    system->LoadMusic("music\\pelzo1.xm");
    system->PlayMusic();
    system->LoadMusic("music\\pelzo1.xm");
    EXPECT_TRUE(system->HasMusic());
    EXPECT_FALSE(Mix_PlayingMusic());
    system->LoadMusic("music\\pelzo6.xm"); // missing: the game runs without music
    EXPECT_FALSE(system->HasMusic());
    system->PlayMusic();
    EXPECT_FALSE(Mix_PlayingMusic());
}

// Without a device the load leaves no music, and the calls after it must simply return.
TEST_F(MusicTest, NoDeviceNoMusic) {
    auto system = Start(false);
    ASSERT_NE(system, nullptr);
    system->LoadMusic("music\\pelzo1.xm");
    EXPECT_FALSE(system->HasMusic());
    system->PlayMusic();
    system->PauseMusic();
    system->HaltMusic();
}

} // namespace
} // namespace pelzo
