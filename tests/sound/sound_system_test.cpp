#include "sound/TSoundSystem.h"

#include "SoundFixtures.h"
#include "base/TArchiveWriter.h"
#include "tests/support/AllocationWatch.h"
#include "users/CurrentProfile.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <thread>

namespace pelzo {
namespace {

constexpr int kEffects = 1;
constexpr int kBroken = 2;
constexpr int kFeedback = 7;

// wave.bin for the tests: two effects, a long and a short spoken clip, and
// an entry that is no sound at all.
class SoundSystemTest : public testing::Test {
protected:
    void SetUp() override {
        test::UseHeadlessAudio();
        ResetCurrentProfile();
        TArchiveWriter writer;
        writer.Add(kEffects, 0, "effect0", test::MakeWav(11025, 1, 1500));
        writer.Add(kEffects, 1, "effect1", test::MakeWav(11025, 1, 1200));
        writer.Add(kBroken, 0, "broken", std::vector<std::uint8_t>(64, 0x55));
        writer.Add(kFeedback, 0, "long", test::MakeWav(22050, 2, 1000));
        writer.Add(kFeedback, 1, "short", test::MakeWav(22050, 1, 100));
        m_archive = m_scratch.Path() / "wave.bin";
        ASSERT_TRUE(writer.WriteFile(m_archive));
    }
    void TearDown() override { ResetCurrentProfile(); }

    std::unique_ptr<TSoundSystem> Start(bool openDevice) {
        SoundOptions options;
        options.clock = [this] { return m_now; };
        options.openDevice = openDevice;
        options.archivePath = m_archive.string();
        auto system = TSoundSystem::Start(options);
        EXPECT_NE(system, nullptr) << SDL_GetError();
        if (system) {
            EXPECT_TRUE(system->LoadSoundArchive());
        }
        return system;
    }

    // Waits (real time, the mixer runs on its own thread) until the
    // condition holds; false after a generous limit.
    template <typename Condition> static bool WaitFor(Condition condition) {
        for (int i = 0; i < 500; ++i) {
            if (condition())
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return condition();
    }

    test::ScratchFolder m_scratch;
    std::filesystem::path m_archive;
    std::uint32_t m_now = 50000;
};

TEST_F(SoundSystemTest, OnlyOneSystemAtATime) {
    auto first = Start(true);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(TSoundSystem::Current(), first.get());
    EXPECT_EQ(TSoundSystem::Start({}), nullptr);
    first.reset();
    EXPECT_EQ(TSoundSystem::Current(), nullptr);
}

TEST_F(SoundSystemTest, MissingArchiveIsReported) {
    auto system = Start(false);
    ASSERT_NE(system, nullptr);
    EXPECT_FALSE(system->LoadSoundArchive((m_scratch.Path() / "none.bin").string()));
    system->PlayEffectSound(kEffects, 0);
    EXPECT_FALSE(system->SoundBusy());
}

TEST_F(SoundSystemTest, ArchiveOfTheLanguageIsFound) {
    std::filesystem::create_directories(m_scratch.Path() / "home" / "it");
    std::filesystem::copy_file(m_archive, m_scratch.Path() / "home" / "it" / "wave.bin");
    struct Case {
        std::string language;
        bool found;
    };
    for (const Case& c : {Case{"it", true}, Case{"en", false}}) {
        SCOPED_TRACE(c.language);
        SoundOptions options;
        options.openDevice = false;
        options.language = c.language;
        auto system = TSoundSystem::Start(options);
        ASSERT_NE(system, nullptr);
        EXPECT_EQ(system->LoadSoundArchive(), c.found);
    }
}

TEST_F(SoundSystemTest, NewEffectCutsTheOldOneWhileFeedbackPlaysOn) {
    auto system = Start(true);
    ASSERT_NE(system, nullptr);
    ASSERT_TRUE(system->AudioOpen());
    system->PlayFeedbackSound(kFeedback, 0);
    system->PlayEffectSound(kEffects, 0);
    ASSERT_TRUE(Mix_Playing(TSoundSystem::kEffectChannel));
    const Uint32 firstLength = Mix_GetChunk(TSoundSystem::kEffectChannel)->alen;
    system->PlayEffectSound(kEffects, 1); // a shorter clip
    EXPECT_TRUE(Mix_Playing(TSoundSystem::kEffectChannel));
    EXPECT_LT(Mix_GetChunk(TSoundSystem::kEffectChannel)->alen, firstLength);
    EXPECT_TRUE(system->ChannelBusy(TSoundSystem::kEffectChannel));
    EXPECT_TRUE(Mix_Playing(TSoundSystem::kFeedbackChannel));
    EXPECT_TRUE(system->ChannelBusy(TSoundSystem::kFeedbackChannel));
    for (int c = 2; c < TSoundSystem::kMixChannels; ++c)
        EXPECT_FALSE(Mix_Playing(c)) << "channel " << c;
}

TEST_F(SoundSystemTest, BusyEndsWithTheSoundWhileTheClipStillExists) {
    auto system = Start(true);
    ASSERT_NE(system, nullptr);
    system->PlayFeedbackSound(kFeedback, 1); // 100 ms
    EXPECT_TRUE(system->SoundBusy());
    // The mixer's thread clears the channel when the clip ends; the fake
    // clock does not move, so only that can end the wait.
    EXPECT_TRUE(WaitFor([&] { return !system->SoundBusy(); }));
    EXPECT_FALSE(Mix_Playing(TSoundSystem::kFeedbackChannel));
}

// With both sound switches off nothing plays, yet SoundBusy keeps the pace
// of the clip's duration; the same holds when no device was ever opened,
// where the duration comes from the clip's own format.
TEST_F(SoundSystemTest, SilentClipsKeepThePace) {
    for (bool openDevice : {true, false}) {
        SCOPED_TRACE(openDevice ? "device open, sounds off" : "no device");
        currentProfile.carrierSounds = openDevice ? 0 : 1;
        currentProfile.feedbackSounds = openDevice ? 0 : 1;
        auto system = Start(openDevice);
        ASSERT_NE(system, nullptr);
        const std::uint32_t start = m_now;
        system->PlayFeedbackSound(kFeedback, 0); // one second, stereo 22 kHz
        if (openDevice) {
            EXPECT_FALSE(Mix_Playing(TSoundSystem::kFeedbackChannel));
        }
        EXPECT_EQ(system->SilentEnd(), start + 1000);
        m_now = start + 1000;
        EXPECT_TRUE(system->SoundBusy());
        m_now = start + 1001;
        EXPECT_FALSE(system->SoundBusy());
        EXPECT_EQ(system->SilentEnd(), 0u);
        system.reset();
        m_now = start;
    }
}

TEST_F(SoundSystemTest, SilentEndOnlyMovesLater) {
    currentProfile.carrierSounds = 0;
    currentProfile.feedbackSounds = 0;
    auto system = Start(false);
    ASSERT_NE(system, nullptr);
    system->PlayFeedbackSound(kFeedback, 0); // 1000 ms
    m_now += 100;
    system->PlayFeedbackSound(kFeedback, 1); // 100 ms; destroying the long clip cancels it
    EXPECT_EQ(system->SilentEnd(), m_now + 100);
    auto clip = system->LoadClip(std::nullopt, 0);
    const std::uint32_t before = system->SilentEnd();
    auto shortClip = system->LoadClip(test::MakeWav(11025, 1, 20), 0);
    system->PlayClip(*shortClip);
    EXPECT_EQ(system->SilentEnd(), before);
}

TEST_F(SoundSystemTest, MissingOrBrokenEntriesPlayNothing) {
    auto system = Start(true);
    ASSERT_NE(system, nullptr);
    struct Case {
        int group, id;
    };
    for (const Case c : {Case{kEffects, 5}, Case{kBroken, 0}, Case{99, 0}}) {
        SCOPED_TRACE(testing::Message() << "entry " << c.group << "," << c.id);
        system->PlayEffectSound(c.group, c.id);
        EXPECT_FALSE(Mix_Playing(TSoundSystem::kEffectChannel));
        EXPECT_FALSE(system->SoundBusy());
        EXPECT_EQ(system->SilentEnd(), 0u);
    }
    auto clip = system->LoadClip(std::vector<std::uint8_t>{1, 2, 3}, 0);
    EXPECT_FALSE(clip->error.empty());
    EXPECT_EQ(clip->chunk, nullptr);
}

TEST_F(SoundSystemTest, DamagedHeadersAreRefusedBeforeTheMixerAllocates) {
    const std::vector<std::uint8_t> good = test::MakeWav(11025, 1, 100);
    const auto patched = [&good](std::size_t at, std::uint32_t value) {
        std::vector<std::uint8_t> bytes = good;
        std::memcpy(bytes.data() + at, &value, sizeof value);
        return bytes;
    };
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        bool refusedWithoutDevice; // the clip's own rate needs no conversion
    };
    const std::vector<Case> cases = {
        {"data chunk claiming 4 GB", patched(40, 0xF4450190u), true},
        {"format chunk past the end", patched(16, 0xFFFFu), true},
        {"no channels", patched(20, 0x00000001u), true},
        {"1 Hz, stretched to the device's rate", patched(24, 1), false},
    };
    for (const bool openDevice : {true, false}) {
        auto system = Start(openDevice);
        ASSERT_NE(system, nullptr);
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.name << (openDevice ? ", device" : ", none"));
            const test::AllocationWatch watch;
            auto clip = system->LoadClip(c.bytes, 0);
            EXPECT_LT(test::AllocationWatch::Largest(), std::size_t{1} << 20);
            if (openDevice || c.refusedWithoutDevice) {
                EXPECT_FALSE(clip->error.empty());
                EXPECT_EQ(clip->chunk, nullptr);
            }
        }
        EXPECT_TRUE(system->LoadClip(good, 0)->error.empty());
    }
}

// An effect started with carrier sounds on, then a feedback with feedback
// sounds off: the last-set switch is off, yet stopping the effect halts its
// channel before the clip is freed, and the channel's entry is empty after.
// (Some mixer versions stop a freed chunk themselves without telling the
// program; the entry would then point at a freed clip for good.)
TEST_F(SoundSystemTest, StoppingAClipHaltsItsChannelWhateverTheSwitch) {
    currentProfile.feedbackSounds = 0;
    auto system = Start(true);
    ASSERT_NE(system, nullptr);
    system->PlayEffectSound(kEffects, 0);
    ASSERT_TRUE(Mix_Playing(TSoundSystem::kEffectChannel));
    system->PlayFeedbackSound(kFeedback, 1);
    EXPECT_FALSE(system->SoundSwitch());
    system->StopEffectSound();
    EXPECT_FALSE(Mix_Playing(TSoundSystem::kEffectChannel));
    EXPECT_FALSE(system->ChannelBusy(TSoundSystem::kEffectChannel));
    system->SetSoundSwitch(true);
    EXPECT_FALSE(system->SoundBusy());
}

TEST_F(SoundSystemTest, PauseStopsOnlyTheEffectChannel) {
    auto system = Start(true);
    ASSERT_NE(system, nullptr);
    system->PlayEffectSound(kEffects, 0);
    system->PlayFeedbackSound(kFeedback, 0);
    // The mixer marks a channel paused with the SDL tick count, so a pause in
    // the very first millisecond after the audio started would read as not
    // paused; a game never pauses that early, the test has to wait for it.
    ASSERT_TRUE(WaitFor([] { return SDL_GetTicks() > 0; }));
    system->PauseSounds();
    EXPECT_EQ(Mix_Paused(TSoundSystem::kEffectChannel), 1);
    EXPECT_EQ(Mix_Paused(TSoundSystem::kFeedbackChannel), 0);
    EXPECT_TRUE(system->SoundBusy());
    system->ResumeSounds();
    EXPECT_EQ(Mix_Paused(TSoundSystem::kEffectChannel), 0);
    EXPECT_TRUE(Mix_Playing(TSoundSystem::kEffectChannel));
}

TEST_F(SoundSystemTest, HaltAllChannelsKeepsTheClips) {
    auto system = Start(true);
    ASSERT_NE(system, nullptr);
    system->PlayEffectSound(kEffects, 0);
    system->PlayFeedbackSound(kFeedback, 0);
    system->HaltAllChannels();
    EXPECT_FALSE(system->SoundBusy());
    EXPECT_FALSE(Mix_Playing(-1));
    system->StopAllSounds();
}

TEST_F(SoundSystemTest, EveryGameOpensTheArchiveAnew) {
    auto system = Start(true);
    ASSERT_NE(system, nullptr);
    for (int game = 0; game < 3; ++game) {
        ASSERT_TRUE(system->LoadSoundArchive());
        system->PlayEffectSound(kEffects, game % 2);
        EXPECT_TRUE(Mix_Playing(TSoundSystem::kEffectChannel));
    }
    // The profile's switches are taken at every game start.
    currentProfile.carrierSounds = 0;
    currentProfile.music = 0;
    ASSERT_TRUE(system->LoadSoundArchive());
    EXPECT_FALSE(system->SoundSwitch());
    EXPECT_FALSE(system->MusicSwitch());
    EXPECT_FALSE(Mix_Playing(TSoundSystem::kEffectChannel));
}

TEST_F(SoundSystemTest, ShutdownWhilePlayingFreesEverything) {
    auto system = Start(true);
    ASSERT_NE(system, nullptr);
    system->PlayEffectSound(kEffects, 0);
    system->PlayFeedbackSound(kFeedback, 0);
    system.reset();
    EXPECT_EQ(TSoundSystem::Current(), nullptr);
    // A fresh system opens the device again.
    auto again = Start(true);
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->AudioOpen());
}

} // namespace
} // namespace pelzo
