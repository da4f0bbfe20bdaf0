#include "sound/WavCheck.h"

#include "base/ByteReader.h"

#include <algorithm>
#include <optional>

namespace pelzo {

namespace {

struct WavFormat {
    std::uint16_t channels = 0;
    std::uint32_t frequency = 0;
};

bool HasTag(ByteReader& in, const char (&tag)[5]) {
    const auto bytes = in.Bytes(4);
    return in.Ok() && std::equal(bytes.begin(), bytes.end(), tag);
}

} // namespace

std::string WavClipProblem(std::span<const std::uint8_t> wav, int deviceFrequency) {
    ByteReader in(wav);
    if (!HasTag(in, "RIFF")) {
        return "Not a WAV clip";
    }
    in.Skip(4); // the RIFF length, which writers often get wrong
    if (!HasTag(in, "WAVE")) {
        return "Not a WAV clip";
    }
    std::optional<WavFormat> format;
    std::optional<std::uint64_t> dataBytes;
    while (in.Remaining() >= 8) {
        const auto id = in.Bytes(4);
        const std::uint32_t length = in.U32();
        if (length > in.Remaining()) {
            return "WAV chunk longer than the clip";
        }
        const auto body = in.Bytes(length);
        if (std::equal(id.begin(), id.end(), "fmt ") && !format) {
            ByteReader fmt(body);
            fmt.Skip(2); // the encoding; any the mixer knows expands at most 4 bits to 16
            WavFormat f{fmt.U16(), fmt.U32()};
            if (!fmt.Ok() || f.channels == 0 || f.frequency == 0) {
                return "WAV format chunk unusable";
            }
            format = f;
        } else if (std::equal(id.begin(), id.end(), "data") && !dataBytes) {
            dataBytes = length;
        }
        in.Skip(std::min<std::size_t>(length % 2, in.Remaining())); // chunks are padded to even
    }
    if (!format || !dataBytes) {
        return "WAV clip without format or data";
    }
    // At most two samples a byte (4-bit encodings), stretched by the rate
    // conversion, four bytes a frame on the device.
    const std::uint64_t frames = *dataBytes * 2 / format->channels + 1;
    const std::uint64_t rate =
        deviceFrequency > 0 ? static_cast<std::uint64_t>(deviceFrequency) : format->frequency;
    const std::uint64_t stretch = rate / format->frequency + 1;
    if (frames > kMaxDecodedClipBytes / 4 / stretch) {
        return "WAV clip too long";
    }
    return {};
}

} // namespace pelzo
