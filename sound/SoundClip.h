#pragma once

#include "base/SdlHandles.h"

#include <cstdint>
#include <string>

namespace pelzo {

// One loaded sound: decoded from the sound archive when it is started and
// freed when the next sound of its kind starts.
struct SoundClip {
    // The multimedia layer's error text when loading failed; empty otherwise.
    std::string error;
    // Bytes of sample data, in the format below.
    std::uint64_t length = 0;
    // The format the samples are in: the device's when the mixer decoded
    // them, the clip's own when no device was open.
    int frequency = 0;
    std::uint16_t format = 0;
    int channels = 0;
    int channel = 0; // mixer channel it plays on
    ChunkPtr chunk;  // null when no device was open or loading failed

    // Playing time in milliseconds; 0 for a clip whose format says nothing.
    [[nodiscard]] std::uint64_t DurationMs() const;
};

} // namespace pelzo
