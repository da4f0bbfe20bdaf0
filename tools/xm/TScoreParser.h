#pragma once

// Reads a tune written as a small text score and builds the module.
//
//     # a comment (a "#" that begins a word starts one)
//     name     Helicopter
//     bpm      104            beats a minute (4 rows make a beat at speed 6)
//     speed    6              ticks a row
//     volume   40             the whole tune's loudness, 0..64 (default 64)
//     instrument lead square 40     name, kind (see TInstrumentSynth), volume 0..64
//     instrument k    kick   36
//     channel 1 lead          the instrument a channel's notes play
//     pattern A 32            a pattern named A of 32 rows, up to "end"
//     1  C5:4 E5:2 G5:2 | C6:8 ^:8 ...
//     3  k:4 .:4 k:4 .:4 ...
//     end
//     order A A B A
//
// In a pattern, each line gives a channel number and tokens that fill its
// rows one after another (a channel may continue on further lines). A token
// is what to play with an optional volume "@v" (0..64) and length ":n" in
// rows (default 1): a note C0..B7 with "#" or "b" (the channel's instrument),
// an instrument name (that instrument at C-4, for percussion), "." for
// nothing or "^" for key-off. "|" marks bars and is skipped. A channel's rows
// must add up to the pattern's; a channel without a line stays silent.

#include "tools/xm/XmModule.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pelzo {

class TScoreParser final {
public:
    struct Result {
        std::optional<XmModule> module;  // set when the score had no error
        std::vector<std::string> errors; // "file:line: message"
    };

    [[nodiscard]] static Result Parse(std::string_view text, std::string_view fileName);

    // Note name ("C4", "F#5", "Bb2") to the module's note number (C-0 = 1).
    [[nodiscard]] static std::optional<std::uint8_t> NoteNumber(std::string_view name);
};

} // namespace pelzo
