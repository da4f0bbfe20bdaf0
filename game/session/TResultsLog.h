#pragma once

// Where the game writes its results records. The game context provides the
// results log of the selected user; a sequence without one writes nothing.

#include "users/TResultsLogFile.h"

#include <cstdint>
#include <span>

namespace pelzo {

class TResultsLog {
public:
    virtual ~TResultsLog() = default;
    virtual void Append(LogCode code, std::span<const std::uint8_t> data) = 0;
    // A record holding one 32-bit little-endian number.
    void AppendNumber(LogCode code, std::int32_t value);
};

} // namespace pelzo
