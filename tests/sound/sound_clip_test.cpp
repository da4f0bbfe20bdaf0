/*
 * Checks SoundClip::DurationMs against a table of byte lengths and formats, without starting a
 * sound system.
 */
#include "sound/SoundClip.h"

#include <gtest/gtest.h>

namespace pelzo {
namespace {

TEST(SoundClip, DurationFromLengthAndFormat) {
    struct Case {
        std::uint64_t length;
        int frequency;
        std::uint16_t format;
        int channels;
        std::uint64_t ms;
    };
    // The duration is length x 8000 / (frequency x bits x channels): the first row gives 22050 x
    // 8000 / (11025 x 16 x 1) = 1000 ms. In the last three rows a zero frequency, format or
    // channel count must give 0, not a division by zero.
    const Case cases[] = {
        {22050, 11025, AUDIO_S16LSB, 1, 1000},
        {11025, 11025, AUDIO_U8, 1, 1000},
        {44100 * 4, 44100, AUDIO_S16LSB, 2, 1000},
        {44100 * 4 * 3, 44100, AUDIO_F32LSB, 1, 3000},
        // An hour of 16-bit stereo at 44.1 kHz: length x 8000 needs 64 bits.
        {44100ull * 4 * 3600, 44100, AUDIO_S16LSB, 2, 3600000},
        {100, 0, AUDIO_S16LSB, 1, 0},
        {100, 11025, 0, 1, 0},
        {100, 11025, AUDIO_S16LSB, 0, 0},
    };
    for (const Case& c : cases) {
        SoundClip clip;
        clip.length = c.length;
        clip.frequency = c.frequency;
        clip.format = c.format;
        clip.channels = c.channels;
        EXPECT_EQ(clip.DurationMs(), c.ms) << "length " << c.length << " at " << c.frequency;
    }
}

} // namespace
} // namespace pelzo
