#pragma once

// The look at a WAV clip's headers before the mixer decodes it. The decoder
// allocates what the headers declare, and converting to the device's format
// multiplies that by the ratio of the sample rates, so a few damaged bytes of
// a sound archive could otherwise ask for gigabytes.

#include <cstdint>
#include <span>
#include <string>

namespace pelzo {

// No clip of the program comes near this once decoded: half an hour of the
// device's sound.
inline constexpr std::uint64_t kMaxDecodedClipBytes = std::uint64_t{32} << 20;

// Empty when the clip may be decoded; otherwise why it may not: not a RIFF
// WAVE, a chunk declared longer than the bytes left, no usable format or data
// chunk, or more than kMaxDecodedClipBytes once converted to deviceFrequency
// (0: the clip's own rate) in 16-bit stereo.
[[nodiscard]] std::string WavClipProblem(std::span<const std::uint8_t> wav, int deviceFrequency);

} // namespace pelzo
