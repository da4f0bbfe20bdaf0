// The wave.bin of every language: each sound group holds exactly the
// positions the game plays, every entry is a WAV in the audio device's own
// format, and the spoken clips are real speech at one loudness.

#include "base/SdlHandles.h"
#include "base/TJoinFile.h"
#include "tests/data/DataTestSupport.h"
#include "tests/data/SpeechLevels.h"
#include "tests/support/BuiltProgram.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace pelzo {
namespace {

struct Group {
    int group;
    int count;
};

// Group g is character kind g-1; 7 is the spoken feedback.
constexpr Group kLayout[] = {{1, 8}, {2, 6}, {3, 7}, {4, 6}, {5, 7}, {6, 4}, {7, 5}};

struct SpokenClip {
    int group;
    int index;
};

// Feedback (7,0)..(7,4) and the instructions, at (kind + 1, 2), the wizard's at (6,3).
constexpr SpokenClip kSpoken[] = {{7, 0}, {7, 1}, {7, 2}, {7, 3}, {7, 4},
                                  {1, 2}, {2, 2}, {3, 2}, {4, 2}, {6, 3}};

struct Clip {
    SDL_AudioSpec spec{};
    std::vector<std::int16_t> samples;
};

// Decodes a WAV held in memory; nullopt when SDL cannot read it.
std::optional<Clip> Decode(const std::vector<std::uint8_t>& bytes) {
    RWopsPtr rw(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
    if (!rw)
        return std::nullopt;
    Clip clip;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (SDL_LoadWAV_RW(rw.get(), 0, &clip.spec, &buffer, &length) == nullptr)
        return std::nullopt;
    clip.samples.resize(length / 2);
    std::copy_n(buffer, clip.samples.size() * 2, reinterpret_cast<Uint8*>(clip.samples.data()));
    SDL_FreeWAV(buffer);
    return clip;
}

class WaveArchive : public test::BuiltArchiveTest<::testing::TestWithParam<const char*>> {
protected:
    [[nodiscard]] std::string ArchiveName() const override {
        return std::string(GetParam()) + "/wave.bin";
    }
};

TEST_P(WaveArchive, EveryGroupHoldsExactlyThePositionsTheGamePlays) {
    for (const auto& g : kLayout)
        ExpectPositions(g.group, g.count);
}

TEST_P(WaveArchive, EveryEntryIsAWavAt11025HzSigned16BitMono) {
    for (const auto& g : kLayout) {
        for (int n = 0; n < g.count; ++n) {
            const auto bytes = m_archive->ReadEntry(g.group, n);
            ASSERT_TRUE(bytes.has_value()) << g.group << "," << n;
            const auto clip = Decode(*bytes);
            ASSERT_TRUE(clip.has_value()) << g.group << "," << n << ": " << SDL_GetError();
            EXPECT_EQ(clip->spec.freq, 11025) << g.group << "," << n;
            EXPECT_EQ(clip->spec.format, AUDIO_S16LSB) << g.group << "," << n;
            EXPECT_EQ(clip->spec.channels, 1) << g.group << "," << n;
        }
    }
}

TEST_P(WaveArchive, SpokenClipsAreShortSpeechAtOneLoudness) {
    std::vector<double> levels;
    for (const auto& s : kSpoken) {
        const auto bytes = m_archive->ReadEntry(s.group, s.index);
        ASSERT_TRUE(bytes.has_value()) << s.group << "," << s.index;
        const auto clip = Decode(*bytes);
        ASSERT_TRUE(clip.has_value()) << s.group << "," << s.index;
        const double seconds = static_cast<double>(clip->samples.size()) / 11025.0;
        // Short sentences: the game waits for them before it goes on.
        EXPECT_GT(seconds, 0.4) << s.group << "," << s.index;
        EXPECT_LT(seconds, 6.0) << s.group << "," << s.index;
        EXPECT_LT(PeakDecibels(clip->samples), -0.1) << s.group << "," << s.index << " clips";
        levels.push_back(RmsDecibels(clip->samples));
        EXPECT_GT(levels.back(), -30.0) << s.group << "," << s.index << " is nearly silent";
    }
    const auto [quietest, loudest] = std::minmax_element(levels.begin(), levels.end());
    EXPECT_LT(*loudest - *quietest, 3.0) << "spoken clips differ too much in loudness";
}

INSTANTIATE_TEST_SUITE_P(Languages, WaveArchive, ::testing::Values("it", "en"));

TEST(WaveArchives, SpeakTheirOwnLanguage) {
    auto it = TJoinFile::Load((test::BuiltProgramFolder() / "it" / "wave.bin").string());
    auto en = TJoinFile::Load((test::BuiltProgramFolder() / "en" / "wave.bin").string());
    ASSERT_NE(it, nullptr);
    ASSERT_NE(en, nullptr);
    for (const auto& s : kSpoken)
        EXPECT_NE(it->ReadEntry(s.group, s.index), en->ReadEntry(s.group, s.index))
            << s.group << "," << s.index;
}

} // namespace
} // namespace pelzo
