/*
 * Encodes a module as .xm bytes in a single forward pass: file header, then the patterns, then
 * each instrument followed by its sample. The whole module is checked before the first byte is
 * written, and the writing functions rely on that when they narrow sizes or fill fixed tables.
 * They all append to one ByteWriter, so the order of the calls is the file layout, and adding or
 * dropping a field shifts what follows it.
 */
#include "tools/xm/TXmWriter.h"

#include "base/ByteWriter.h"

#include <algorithm>
#include <string_view>

namespace pelzo {

namespace {

// Fixed-width text field, cut or padded with zero bytes.
void Text(ByteWriter& out, std::string_view text, std::size_t width) {
    for (std::size_t i = 0; i < width; ++i)
        out.U8(i < text.size() ? static_cast<std::uint8_t>(text[i]) : 0);
}

void Zeros(ByteWriter& out, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i)
        out.U8(0);
}

// Returns the first broken limit, or nullopt when the module can be written. Orders and patterns
// are tested for emptiness before their sizes serve as bounds for the restart position and the
// order entries.
std::optional<std::string> Check(const XmModule& m) {
    if (m.channels < 1 || m.channels > 32)
        return "a module has 1 to 32 channels";
    if (m.orders.empty() || m.orders.size() > 256)
        return "the order list holds 1 to 256 entries";
    if (m.patterns.empty() || m.patterns.size() > 256)
        return "a module has 1 to 256 patterns";
    if (m.restart >= m.orders.size())
        return "the restart position lies outside the order list";
    if (m.speed < 1 || m.speed > 31 || m.bpm < 32 || m.bpm > 255)
        return "speed must be 1..31 and bpm 32..255";
    for (auto order : m.orders)
        if (order >= m.patterns.size())
            return "the order list names a pattern that does not exist";
    if (m.instruments.size() > 128)
        return "a module has at most 128 instruments";
    for (const auto& p : m.patterns) {
        if (p.rows < 1 || p.rows > 256)
            return "a pattern has 1 to 256 rows";
        if (p.cells.size() != std::size_t{p.rows} * m.channels)
            return "a pattern's cells do not match its rows and the channels";
        for (const auto& c : p.cells) {
            // A first byte with the top bit set would read as a packed cell.
            if (c.note > XmCell::kKeyOff || c.instrument > m.instruments.size())
                return "a cell names a note or an instrument that does not exist";
            if (c.volume != 0 && (c.volume < 0x10 || c.volume > 0x50))
                return "a cell's volume lies outside 0..64";
        }
    }
    for (const auto& i : m.instruments) {
        if (i.volumeEnvelope.size() > XmInstrument::kMaxEnvelopePoints)
            return "an envelope has at most 12 points";
        // The cast to int matters: compared as unsigned, the -1 that stands for no sustain would
        // become a huge value and be refused. With an empty envelope, -1 passes and 0 does not.
        if (i.sustainPoint >= static_cast<int>(i.volumeEnvelope.size()))
            return "an envelope's sustain point does not exist";
        if (i.volume > 64)
            return "an instrument's volume lies outside 0..64";
        // Testing the start first keeps the subtraction from wrapping, and subtracting avoids a
        // sum that could overflow. With 64 samples and start 10, a length of 60 is refused because
        // only 54 remain.
        if (i.loopLength > 0 &&
            (i.loopStart >= i.sample.size() || i.loopLength > i.sample.size() - i.loopStart))
            return "a sample loop lies outside its sample";
        for (std::size_t k = 1; k < i.volumeEnvelope.size(); ++k)
            if (i.volumeEnvelope[k].tick <= i.volumeEnvelope[k - 1].tick)
                return "envelope points must follow each other in time";
        for (const auto& point : i.volumeEnvelope)
            if (point.value > 64)
                return "an envelope value lies outside 0..64";
    }
    return std::nullopt;
}

void WritePattern(ByteWriter& out, const XmPattern& p) {
    // Cells are stored unpacked (five bytes each): the format allows it and
    // every player reads it.
    out.U32(TXmWriter::kPatternHeaderSize);
    out.U8(0); // packing type
    out.U16(p.rows);
    // The largest pattern, 256 rows of 32 channels, takes 8192 * 5 = 40960 bytes and still fits 16
    // bits.
    out.U16(static_cast<std::uint16_t>(p.cells.size() * 5));
    for (const auto& c : p.cells) {
        out.U8(c.note);
        out.U8(c.instrument);
        out.U8(c.volume);
        out.U8(c.effect);
        out.U8(c.parameter);
    }
}

// Writes 12 points of 4 bytes, 48 in all, whatever the real count; unused points are zero. The
// reader learns the real count from a separate byte.
void WriteEnvelope(ByteWriter& out, const std::vector<XmEnvelopePoint>& points) {
    for (std::size_t k = 0; k < XmInstrument::kMaxEnvelopePoints; ++k) {
        out.U16(k < points.size() ? points[k].tick : 0);
        out.U16(k < points.size() ? points[k].value : 0);
    }
}

// The fields from the size up to the reserved bytes add up to kInstrumentHeaderSize, 263, and the
// size counts itself. A change to a field here must keep that sum.
void WriteInstrument(ByteWriter& out, const XmInstrument& i) {
    const bool hasSample = !i.sample.empty();
    out.U32(TXmWriter::kInstrumentHeaderSize);
    Text(out, i.name, 22);
    out.U8(0); // type
    out.U16(hasSample ? 1 : 0);
    out.U32(TXmWriter::kSampleHeaderSize);
    Zeros(out, 96); // every note plays sample 0
    WriteEnvelope(out, i.volumeEnvelope);
    WriteEnvelope(out, {}); // no panning envelope
    out.U8(static_cast<std::uint8_t>(i.volumeEnvelope.size()));
    out.U8(0);
    // The byte cannot hold -1, so no sustain is written as point 0, and the flag in volumeType
    // tells a reader whether the point counts.
    out.U8(static_cast<std::uint8_t>(std::max(i.sustainPoint, 0)));
    out.U8(0);     // volume loop start
    out.U8(0);     // volume loop end
    Zeros(out, 3); // panning sustain and loop
    // Bit 1 turns the envelope on and bit 2 its sustain point, so a held tone gets 3 and a
    // self-decaying one gets 1.
    std::uint8_t volumeType = i.volumeEnvelope.empty() ? 0 : 1;
    if (!i.volumeEnvelope.empty() && i.sustainPoint >= 0)
        volumeType |= 2;
    out.U8(volumeType);
    out.U8(0);     // panning type
    Zeros(out, 4); // vibrato type, sweep, depth, rate
    out.U16(i.fadeout);
    Zeros(out, 22); // reserved
    // The sample count written above is 0 in this case, so neither a sample header nor data may
    // follow.
    if (!hasSample)
        return;

    // Sample header; lengths count bytes, two per 16-bit sample.
    out.U32(static_cast<std::uint32_t>(i.sample.size() * 2));
    // Loop bounds are in bytes too: a loop of 64 samples is written as 128.
    out.U32(i.loopStart * 2);
    out.U32(i.loopLength * 2);
    out.U8(i.volume);
    out.U8(static_cast<std::uint8_t>(i.finetune));
    out.U8(static_cast<std::uint8_t>((i.loopLength > 0 ? 1 : 0) | 0x10)); // forward loop, 16-bit
    out.U8(i.panning);
    out.U8(static_cast<std::uint8_t>(i.relativeNote));
    out.U8(0); // reserved
    Text(out, i.name, 22);

    // Sample data is stored as differences from the previous sample,
    // wrapping in 16 bits.
    std::uint16_t previous = 0;
    // Samples 100, 300, -200 are stored as 100, 200 and -500, the last as 0xFE0C. Unsigned
    // arithmetic makes the wrap well defined, and a reader that adds in 16 bits gets the samples
    // back.
    for (auto s : i.sample) {
        const auto value = static_cast<std::uint16_t>(s);
        out.U16(static_cast<std::uint16_t>(value - previous));
        previous = value;
    }
}

} // namespace

// On failure `error` gets the reason and no bytes are returned; on success `error` is left as it
// was.
std::optional<std::vector<std::uint8_t>> TXmWriter::Encode(const XmModule& m, std::string& error) {
    if (auto problem = Check(m)) {
        error = *problem;
        return std::nullopt;
    }
    ByteWriter out;
    Text(out, "Extended Module: ", 17);
    Text(out, m.name, 20);
    out.U8(0x1A);
    Text(out, "pelzo-xm", 20);
    out.U16(0x0104);
    // The size counts from this field itself: 4 bytes here, eight 16-bit fields and the 256-byte
    // order table make 276.
    out.U32(kHeaderSize);
    out.U16(static_cast<std::uint16_t>(m.orders.size()));
    out.U16(m.restart);
    out.U16(m.channels);
    out.U16(static_cast<std::uint16_t>(m.patterns.size()));
    out.U16(static_cast<std::uint16_t>(m.instruments.size()));
    out.U16(1); // linear frequency table
    out.U16(m.speed);
    out.U16(m.bpm);
    // The table has a fixed 256 entries; the order count written above tells how many are real,
    // and the rest are zero.
    for (std::size_t k = 0; k < 256; ++k)
        out.U8(k < m.orders.size() ? m.orders[k] : 0);
    for (const auto& p : m.patterns)
        WritePattern(out, p);
    for (const auto& i : m.instruments)
        WriteInstrument(out, i);
    return out.Take();
}

} // namespace pelzo
