/*
 * Converts between plain bytes and control-byte chunks. The unpacker checks each chunk against
 * both the input left and the room left before it writes. The packer scans for repeats and lets
 * other bytes pile up as a pending literal, which is written out just before a run or at the end.
 */
#include "base/RunLength.h"

#include "base/ByteReader.h"

#include <algorithm>

namespace pelzo {

namespace {

constexpr std::uint8_t kEndChunk = 0;
constexpr std::size_t kMaxLiteral = 127;
// A run's control byte is 128 + length, so 127 gives 255, the most a byte holds.
constexpr std::size_t kMaxRun = 127;
// Repeats shorter than this cost more as a run than inside a literal.
constexpr std::size_t kMinRun = 3;

} // namespace

std::optional<std::vector<std::uint8_t>> UnpackRunLength(std::span<const std::uint8_t> packed,
                                                         std::uint32_t size) {
    std::vector<std::uint8_t> out(size);
    std::size_t produced = 0;
    ByteReader in(packed);
    while (in.Remaining() > 0 && produced < size) {
        const std::uint8_t c = in.U8();
        if (c == 0 || c == 128) {
            break;
        }
        if (c < 128) {
            const std::span<const std::uint8_t> literal = in.Bytes(c);
            // The loop condition keeps produced below size, so this subtraction cannot wrap
            // around.
            if (!in.Ok() || literal.size() > size - produced) {
                return std::nullopt;
            }
            std::copy(literal.begin(), literal.end(),
                      out.begin() + static_cast<std::ptrdiff_t>(produced));
            produced += literal.size();
        } else {
            const std::size_t count = c - 128u;
            const std::uint8_t value = in.U8();
            if (!in.Ok() || count > size - produced) {
                return std::nullopt;
            }
            std::fill_n(out.begin() + static_cast<std::ptrdiff_t>(produced), count, value);
            produced += count;
        }
    }
    return out;
}

std::vector<std::uint8_t> PackRunLength(std::span<const std::uint8_t> bytes) {
    std::vector<std::uint8_t> out;
    // Enough for the worst case: one control byte per 127 literal bytes, one for a partial literal
    // and the end chunk.
    out.reserve(bytes.size() + bytes.size() / kMaxLiteral + 2);
    std::size_t literalStart = 0;
    // Writes the pending bytes from literalStart up to end, split into chunks of at most 127; with
    // nothing pending it writes nothing.
    auto flushLiteral = [&](std::size_t end) {
        while (literalStart < end) {
            const std::size_t n = std::min(kMaxLiteral, end - literalStart);
            out.push_back(static_cast<std::uint8_t>(n));
            out.insert(out.end(), bytes.begin() + static_cast<std::ptrdiff_t>(literalStart),
                       bytes.begin() + static_cast<std::ptrdiff_t>(literalStart + n));
            literalStart += n;
        }
    };
    std::size_t i = 0;
    while (i < bytes.size()) {
        std::size_t run = 1;
        while (i + run < bytes.size() && run < kMaxRun && bytes[i + run] == bytes[i]) {
            ++run;
        }
        if (run >= kMinRun) {
            // The pending literal must go out first to keep the byte order. For example, A A A B B
            // packs to 131 A 2 B B 0.
            flushLiteral(i);
            out.push_back(static_cast<std::uint8_t>(128 + run));
            out.push_back(bytes[i]);
            i += run;
            literalStart = i;
        } else {
            // literalStart stays where it is, so a short repeat joins the pending literal.
            i += run;
        }
    }
    flushLiteral(bytes.size());
    out.push_back(kEndChunk);
    return out;
}

} // namespace pelzo
