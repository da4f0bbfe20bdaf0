#pragma once

// Loudness of the spoken clips of wave.bin, shared by the sound and music
// checks (the music must stay below the voice).

#include <cmath>
#include <cstdint>
#include <span>

namespace pelzo {

// RMS level of 16-bit samples in dB below full scale; -200 for silence.
inline double RmsDecibels(std::span<const std::int16_t> samples) {
    double sum = 0.0;
    for (auto s : samples)
        sum += static_cast<double>(s) * s;
    if (samples.empty() || sum == 0.0)
        return -200.0;
    return 10.0 * std::log10(sum / static_cast<double>(samples.size()) / (32768.0 * 32768.0));
}

inline double PeakDecibels(std::span<const std::int16_t> samples) {
    int peak = 0;
    for (auto s : samples)
        peak = std::max(peak, std::abs(static_cast<int>(s)));
    return peak == 0 ? -200.0 : 20.0 * std::log10(peak / 32768.0);
}

} // namespace pelzo
