#include "SoundFixtures.h"

#include "base/ByteWriter.h"

#include <cstdlib>
#include <string>
#include <unistd.h>

namespace pelzo::test {

void UseHeadlessAudio() {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
}

std::vector<std::uint8_t> MakeWav(int frequency, int channels, std::uint32_t milliseconds) {
    const std::uint32_t frames =
        static_cast<std::uint32_t>(static_cast<std::uint64_t>(frequency) * milliseconds / 1000);
    const std::uint32_t dataBytes = frames * static_cast<std::uint32_t>(channels) * 2;
    ByteWriter out;
    const auto tag = [&](const char* t) {
        for (int i = 0; i < 4; ++i)
            out.U8(static_cast<std::uint8_t>(t[i]));
    };
    tag("RIFF");
    out.U32(36 + dataBytes);
    tag("WAVE");
    tag("fmt ");
    out.U32(16);
    out.U16(1); // PCM
    out.U16(static_cast<std::uint16_t>(channels));
    out.U32(static_cast<std::uint32_t>(frequency));
    out.U32(static_cast<std::uint32_t>(frequency * channels * 2));
    out.U16(static_cast<std::uint16_t>(channels * 2));
    out.U16(16);
    tag("data");
    out.U32(dataBytes);
    for (std::uint32_t f = 0; f < frames; ++f) {
        const std::uint16_t sample = (f / 20) % 2 ? 0x0800 : 0xF800;
        for (int c = 0; c < channels; ++c)
            out.U16(sample);
    }
    return out.Take();
}

std::vector<std::uint8_t> MakeModule() {
    ByteWriter out;
    const auto text = [&](const std::string& s, std::size_t width) {
        for (std::size_t i = 0; i < width; ++i)
            out.U8(i < s.size() ? static_cast<std::uint8_t>(s[i]) : 0);
    };
    text("Extended Module: ", 17);
    text("test", 20);
    out.U8(0x1A);
    text("pelzo test", 20);
    out.U16(0x0104);
    out.U32(276); // header size, counted from this field
    out.U16(1);   // song length
    out.U16(0);   // restart position
    out.U16(2);   // channels
    out.U16(1);   // patterns
    out.U16(1);   // instruments
    out.U16(1);   // linear frequency table
    out.U16(6);   // tempo
    out.U16(125); // bpm
    for (int i = 0; i < 256; ++i)
        out.U8(0); // order table: pattern 0
    out.U32(9);    // pattern header length
    out.U8(0);     // packing type
    out.U16(64);   // rows
    out.U16(0);    // packed data size: an empty pattern
    // One instrument with one short looping sample: the mixer's module
    // decoder refuses a module without any sample.
    constexpr std::uint32_t kSampleBytes = 32;
    const std::size_t instrumentStart = out.Size();
    out.U32(263); // instrument header size
    text("tone", 22);
    out.U8(0);
    out.U16(1);  // samples
    out.U32(40); // sample header size
    const std::size_t zeros = 263 - (out.Size() - instrumentStart);
    for (std::size_t i = 0; i < zeros; ++i)
        out.U8(0);         // key map, envelopes, vibrato, fadeout: all unused
    out.U32(kSampleBytes); // length
    out.U32(0);            // loop start
    out.U32(kSampleBytes); // loop length
    out.U8(64);            // volume
    out.U8(0);             // finetune
    out.U8(1);             // forward loop, 8-bit
    out.U8(128);           // panning
    out.U8(0);             // relative note
    out.U8(0);
    text("tone", 22);
    out.U8(0x20); // delta-coded samples: one step, then flat
    for (std::uint32_t i = 1; i < kSampleBytes; ++i)
        out.U8(0);
    return out.Take();
}

ScratchFolder::ScratchFolder()
    : m_home("PELZO_HOME", (m_folder.Path() / "home").string()),
      m_data("PELZO_DATA_DIR", (m_folder.Path() / "data").string()) {
    std::filesystem::create_directories(m_folder.Path() / "home");
    std::filesystem::create_directories(m_folder.Path() / "data");
}

} // namespace pelzo::test
