#pragma once

// Stores a module in the FastTracker 2 "Extended Module" format (.xm,
// version 1.04) that SDL_mixer's module players read.

#include "tools/xm/XmModule.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace pelzo {

class TXmWriter final {
public:
    // The file's bytes, or nullopt with the reason in `error` when the module
    // breaks a limit of the format (channels 1..32, 1..256 orders naming
    // existing patterns, 1..256 rows a pattern, at most 128 instruments,
    // envelope points, cell values).
    [[nodiscard]] static std::optional<std::vector<std::uint8_t>> Encode(const XmModule& module,
                                                                         std::string& error);

    // Bytes of the fixed parts, as the format defines them.
    static constexpr std::uint32_t kHeaderSize = 276;
    static constexpr std::uint32_t kPatternHeaderSize = 9;
    static constexpr std::uint32_t kInstrumentHeaderSize = 263;
    static constexpr std::uint32_t kSampleHeaderSize = 40;
};

} // namespace pelzo
