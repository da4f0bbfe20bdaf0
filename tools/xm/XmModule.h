#pragma once

// A tracker module as the module writer builds it: patterns of note cells on
// a few channels, played in the order of the order list, with instruments
// that each hold one 16-bit sample. TXmWriter stores it as an .xm file.

#include <cstdint>
#include <string>
#include <vector>

namespace pelzo {

// One point of an instrument's volume envelope: the time in ticks from the
// note's start and the volume 0..64 at that time.
struct XmEnvelopePoint {
    std::uint16_t tick = 0;
    std::uint16_t value = 0;
};

struct XmInstrument {
    static constexpr std::size_t kMaxEnvelopePoints = 12;

    std::string name;
    std::vector<std::int16_t> sample;
    // A loop of loopLength samples from loopStart repeats while the note
    // sounds; 0 plays the sample once.
    std::uint32_t loopStart = 0;
    std::uint32_t loopLength = 0;
    std::uint8_t volume = 64; // 0..64
    std::uint8_t panning = 128;
    // The note C-4 plays the sample at 8363 Hz x 2^((relativeNote + finetune / 128) / 12).
    std::int8_t relativeNote = 0;
    std::int8_t finetune = 0;
    std::vector<XmEnvelopePoint> volumeEnvelope; // empty: no envelope
    int sustainPoint = -1;                       // envelope point held until key-off, -1 none
    std::uint16_t fadeout = 0;                   // volume fall per tick after key-off (of 65536)
};

struct XmCell {
    static constexpr std::uint8_t kKeyOff = 97;

    std::uint8_t note = 0;       // 0 none, 1 = C-0 ... 96 = B-7, kKeyOff
    std::uint8_t instrument = 0; // 0 none, else 1-based
    std::uint8_t volume = 0;     // volume column: 0 none, 0x10 + v sets volume v (0..64)
    std::uint8_t effect = 0;
    std::uint8_t parameter = 0;
};

struct XmPattern {
    std::uint16_t rows = 0;
    std::vector<XmCell> cells; // row by row, `channels` cells per row
};

struct XmModule {
    std::string name;
    std::uint16_t channels = 0;
    std::uint16_t speed = 6; // ticks per row
    std::uint16_t bpm = 125; // a tick lasts 2.5 / bpm seconds
    std::uint16_t restart = 0;
    std::vector<std::uint8_t> orders; // pattern numbers in playing order
    std::vector<XmPattern> patterns;
    std::vector<XmInstrument> instruments;
};

} // namespace pelzo
