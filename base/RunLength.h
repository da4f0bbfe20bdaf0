#pragma once

// The run-length packing of archive entries. A packed block is a sequence of
// chunks, each opened by a control byte c: 0 or 128 end the data, 1 to 127
// copy the next c bytes, 129 to 255 repeat the next byte c - 128 times.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace pelzo {

// Unpacks packed into exactly size bytes. Decoding stops at an end chunk, at
// the end of the block, or when size bytes are produced; bytes never produced
// stay zero. Null when a chunk reaches past the end of the block or would
// write past size (corrupted data).
[[nodiscard]] std::optional<std::vector<std::uint8_t>>
UnpackRunLength(std::span<const std::uint8_t> packed, std::uint32_t size);

// Packs bytes, choosing runs for repeats of three or more and literals for
// the rest, and ends the block with an end chunk.
[[nodiscard]] std::vector<std::uint8_t> PackRunLength(std::span<const std::uint8_t> bytes);

} // namespace pelzo
