#pragma once

// Turns the results log records of one child into the lines a teacher reads:
// a game is a line with its date and time, then for every exercise the
// character, the number of objects, the errors and whether it was passed; a
// game left before its end closes with a line saying so.
//
// Log records are outside data. The text is built from the record's bytes
// only (never used as a format), and a record too short for its code gives
// no text at all.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace pelzo {

// The text of one record in the string table's encoding (ISO 8859-1);
// nullopt when the record is too short for its code.
[[nodiscard]] std::optional<std::string> FormatResultRecord(std::uint32_t code,
                                                            std::span<const std::uint8_t> data);

// The text of a date or time record: its bytes up to the first zero.
[[nodiscard]] std::optional<std::string_view> RecordText(std::span<const std::uint8_t> data);
// The 32-bit little-endian number at the start of a record.
[[nodiscard]] std::optional<std::int32_t> RecordNumber(std::span<const std::uint8_t> data);

// The name of a character (carrier kind 0 to 5); empty for other kinds.
[[nodiscard]] std::string_view CarrierName(std::int32_t kind);

} // namespace pelzo
