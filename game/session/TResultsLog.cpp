/*
 * Splits a number into four bytes, lowest first on any machine, and passes them to Append: 258
 * becomes 2, 1, 0, 0.
 */
#include "game/session/TResultsLog.h"

#include <array>

namespace pelzo {

void TResultsLog::AppendNumber(LogCode code, std::int32_t value) {
    const auto u = static_cast<std::uint32_t>(value);
    const std::array<std::uint8_t, 4> bytes{
        static_cast<std::uint8_t>(u), static_cast<std::uint8_t>(u >> 8),
        static_cast<std::uint8_t>(u >> 16), static_cast<std::uint8_t>(u >> 24)};
    Append(code, bytes);
}

} // namespace pelzo
