#include "sound/SoundClip.h"

namespace pelzo {

std::uint64_t SoundClip::DurationMs() const {
    // 64-bit throughout: a few seconds of 16-bit stereo at 44.1 kHz already
    // overflow 32 bits in length x 8000.
    const std::uint64_t bits = SDL_AUDIO_BITSIZE(format);
    const std::uint64_t perSecond = static_cast<std::uint64_t>(frequency > 0 ? frequency : 0) *
                                    bits * static_cast<std::uint64_t>(channels > 0 ? channels : 0);
    if (perSecond == 0)
        return 0;
    return length * 8000 / perSecond;
}

} // namespace pelzo
