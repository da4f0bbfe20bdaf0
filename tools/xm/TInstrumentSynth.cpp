#include "tools/xm/TInstrumentSynth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <numbers>
#include <vector>

namespace pelzo {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kC4 = 261.6255653; // Hz
constexpr double kXmBaseRate = 8363.0;
// One period of a looped tone holds this many samples at C-4.
constexpr int kPeriod = 64;
// Percussion and struck tones are made at this rate and played at C-4.
constexpr double kOneShotRate = 22050.0;

// Relative note and finetune that make C-4 play the sample at `rate`.
void Tune(XmInstrument& i, double rate) {
    const double semitones = 12.0 * std::log2(rate / kXmBaseRate);
    int note = static_cast<int>(std::floor(semitones));
    int fine = static_cast<int>(std::lround((semitones - note) * 128.0));
    if (fine >= 128) {
        ++note;
        fine -= 128;
    }
    i.relativeNote = static_cast<std::int8_t>(note);
    i.finetune = static_cast<std::int8_t>(fine);
}

std::vector<std::int16_t> ToPcm(const std::vector<double>& wave, double peak) {
    double largest = 0.0;
    for (double v : wave)
        largest = std::max(largest, std::abs(v));
    std::vector<std::int16_t> pcm;
    pcm.reserve(wave.size());
    const double scale = largest > 0.0 ? peak * 32767.0 / largest : 0.0;
    for (double v : wave)
        pcm.push_back(static_cast<std::int16_t>(std::lround(v * scale)));
    return pcm;
}

// One period of a sum of harmonics (amplitude of harmonic n = amplitudes[n-1]):
// band-limited, so it stays soft when the mixer plays it high.
XmInstrument LoopedTone(const std::vector<double>& amplitudes) {
    std::vector<double> wave(kPeriod);
    for (int k = 0; k < kPeriod; ++k) {
        const double phase = 2.0 * kPi * k / kPeriod;
        for (std::size_t n = 0; n < amplitudes.size(); ++n)
            wave[static_cast<std::size_t>(k)] +=
                amplitudes[n] * std::sin(phase * static_cast<double>(n + 1));
    }
    XmInstrument i;
    i.sample = ToPcm(wave, 0.9);
    i.loopStart = 0;
    i.loopLength = kPeriod;
    Tune(i, kC4 * kPeriod);
    return i;
}

// A decaying tone of inharmonic partials {ratio, amplitude, decay time s},
// made at C-4 and played once.
struct Partial {
    double ratio;
    double amplitude;
    double decay;
};

XmInstrument StruckTone(const std::vector<Partial>& partials, double seconds, double attack) {
    const auto count = static_cast<std::size_t>(seconds * kOneShotRate);
    std::vector<double> wave(count);
    for (std::size_t k = 0; k < count; ++k) {
        const double t = static_cast<double>(k) / kOneShotRate;
        const double rise = std::min(1.0, t / attack);
        for (const auto& p : partials)
            wave[k] += rise * p.amplitude * std::exp(-t / p.decay) *
                       std::sin(2.0 * kPi * kC4 * p.ratio * t);
    }
    // The last few milliseconds fade to zero, so the end never clicks.
    const auto tail = std::min<std::size_t>(count, 200);
    for (std::size_t k = 0; k < tail; ++k)
        wave[count - 1 - k] *= static_cast<double>(k) / static_cast<double>(tail);
    XmInstrument i;
    i.sample = ToPcm(wave, 0.9);
    Tune(i, kOneShotRate);
    return i;
}

// A fixed generator keeps the build reproducible: the same noise every time.
class Noise final {
public:
    double Next() {
        m_state = m_state * 1664525u + 1013904223u;
        return static_cast<double>(m_state >> 8) / static_cast<double>(1u << 23) - 1.0;
    }

private:
    std::uint32_t m_state = 0x2545F491u;
};

XmInstrument Percussion(double seconds, const std::function<double(double, Noise&)>& voice) {
    const auto count = static_cast<std::size_t>(seconds * kOneShotRate);
    std::vector<double> wave(count);
    Noise noise;
    for (std::size_t k = 0; k < count; ++k)
        wave[k] = voice(static_cast<double>(k) / kOneShotRate, noise);
    const auto tail = std::min<std::size_t>(count, 100);
    for (std::size_t k = 0; k < tail; ++k)
        wave[count - 1 - k] *= static_cast<double>(k) / static_cast<double>(tail);
    XmInstrument i;
    i.sample = ToPcm(wave, 0.9);
    Tune(i, kOneShotRate);
    return i;
}

// A one-pole low pass, enough to take the hiss off noise.
class LowPass final {
public:
    explicit LowPass(double cutoff) : m_a(1.0 - std::exp(-2.0 * kPi * cutoff / kOneShotRate)) {}
    double operator()(double x) { return m_y += m_a * (x - m_y); }

private:
    double m_a;
    double m_y = 0.0;
};

// Envelope of a sustained tone: a short rise (no click), a fall to the level
// held while the key is down, then a slow fade after key-off.
void SustainEnvelope(XmInstrument& i, std::uint16_t held, std::uint16_t fadeout) {
    i.volumeEnvelope = {{0, 0}, {2, 64}, {10, 52}, {40, held}};
    i.sustainPoint = 3;
    i.fadeout = fadeout;
}

// Envelope of a tone that dies away by itself, like a plucked string.
void DecayEnvelope(XmInstrument& i, std::uint16_t ticks) {
    i.volumeEnvelope = {{0, 0}, {1, 64}, {static_cast<std::uint16_t>(ticks / 4), 36}, {ticks, 0}};
    i.sustainPoint = -1;
    i.fadeout = 2048;
}

std::optional<XmInstrument> MakeKind(std::string_view kind) {
    if (kind == "square") {
        // Odd harmonics falling faster than a true square: rounded and mellow.
        auto i = LoopedTone({1.0, 0.0, 0.28, 0.0, 0.12, 0.0, 0.05, 0.0, 0.02});
        SustainEnvelope(i, 34, 1200);
        return i;
    }
    if (kind == "triangle") {
        auto i = LoopedTone({1.0, 0.0, -1.0 / 9, 0.0, 1.0 / 25, 0.0, -1.0 / 49});
        SustainEnvelope(i, 40, 1000);
        return i;
    }
    if (kind == "flute") {
        auto i = LoopedTone({1.0, 0.12, 0.04});
        SustainEnvelope(i, 46, 900);
        return i;
    }
    if (kind == "organ") {
        auto i = LoopedTone({1.0, 0.5, 0.25, 0.2, 0.0, 0.1, 0.0, 0.08});
        SustainEnvelope(i, 40, 1000);
        return i;
    }
    if (kind == "bass") {
        auto i = LoopedTone({1.0, 0.35, 0.12, 0.05});
        i.volumeEnvelope = {{0, 0}, {1, 64}, {8, 48}, {30, 36}};
        i.sustainPoint = 3;
        i.fadeout = 2000;
        return i;
    }
    if (kind == "pluck") {
        auto i = LoopedTone({1.0, 0.45, 0.25, 0.12, 0.06});
        DecayEnvelope(i, 48);
        return i;
    }
    if (kind == "bell") // music box: a clear tone with a faint high shimmer
        return StruckTone({{1.0, 1.0, 0.9}, {2.0, 0.25, 0.5}, {3.0, 0.1, 0.3}, {5.4, 0.06, 0.12}},
                          1.8, 0.002);
    if (kind == "marimba") // wooden bar: the fourth partial is a marimba's
        return StruckTone({{1.0, 1.0, 0.45}, {3.93, 0.3, 0.08}, {9.2, 0.05, 0.02}}, 1.0, 0.002);
    if (kind == "kick")
        return Percussion(0.30, [](double t, Noise&) {
            // A soft thump: a falling sine, 110 Hz sliding to 45 Hz.
            const double phase =
                2.0 * kPi * (45.0 * t + (110.0 - 45.0) * 0.04 * (1.0 - std::exp(-t / 0.04)));
            return std::exp(-t / 0.09) * std::sin(phase) * std::min(1.0, t / 0.002);
        });
    if (kind == "snare") {
        LowPass soft(3500.0);
        return Percussion(0.20, [soft](double t, Noise& n) mutable {
            const double body = 0.5 * std::sin(2.0 * kPi * 190.0 * t) * std::exp(-t / 0.03);
            return (soft(n.Next()) * std::exp(-t / 0.05) + body) * std::min(1.0, t / 0.001);
        });
    }
    if (kind == "hat") {
        LowPass low(6000.0);
        return Percussion(0.06, [low](double t, Noise& n) mutable {
            const double x = n.Next();
            return (x - low(x)) * std::exp(-t / 0.015); // the high part of noise only
        });
    }
    if (kind == "shaker") {
        LowPass low(2500.0), high(7000.0);
        return Percussion(0.12, [low, high](double t, Noise& n) mutable {
            const double x = n.Next();
            const double band = high(x) - low(x);
            return band * std::min(1.0, t / 0.02) * std::exp(-t / 0.035);
        });
    }
    if (kind == "wood") // a small wooden tick
        return Percussion(0.10, [](double t, Noise&) {
            return std::exp(-t / 0.018) *
                   (std::sin(2.0 * kPi * 820.0 * t) + 0.4 * std::sin(2.0 * kPi * 1640.0 * t));
        });
    return std::nullopt;
}

} // namespace

std::optional<XmInstrument> TInstrumentSynth::Make(std::string_view kind, std::string_view name,
                                                   std::uint8_t volume) {
    auto instrument = MakeKind(kind);
    if (!instrument)
        return std::nullopt;
    instrument->name = std::string(name);
    instrument->volume = std::min<std::uint8_t>(volume, 64);
    return instrument;
}

} // namespace pelzo
