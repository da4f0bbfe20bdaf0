#pragma once

// Synthesised instrument samples for the module writer: soft, band-limited
// tones and light percussion, so that the tunes need no recorded sounds.

#include "tools/xm/XmModule.h"

#include <optional>
#include <string_view>

namespace pelzo {

class TInstrumentSynth final {
public:
    // Kinds: tones "square" (soft lead), "triangle", "flute", "bass",
    // "organ"; struck tones "bell" (music box), "marimba", "pluck"; percussion
    // "kick", "snare", "hat", "shaker", "wood". nullopt for an unknown kind.
    // `volume` is the instrument's default volume, 0..64.
    [[nodiscard]] static std::optional<XmInstrument>
    Make(std::string_view kind, std::string_view name, std::uint8_t volume);
};

} // namespace pelzo
