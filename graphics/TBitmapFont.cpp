/*
 * Validates a font block once, on loading, and then serves glyphs from it by table lookup.
 * FromBytes turns both layouts into one table of row positions and keeps a copy of the block;
 * GlyphFor returns views into that copy, and TextWidth sums their widths. A view is valid only as
 * long as its font.
 */
#include "graphics/TBitmapFont.h"

#include "base/ByteReader.h"

namespace pelzo {

bool TBitmapFont::HasMagic(std::span<const std::uint8_t> bytes) noexcept {
    ByteReader reader(bytes);
    const std::uint16_t magic = reader.U16();
    return reader.Ok() && magic == kMagic;
}

std::unique_ptr<TBitmapFont> TBitmapFont::FromBytes(std::span<const std::uint8_t> bytes) {
    ByteReader reader(bytes);
    const std::uint16_t magic = reader.U16();
    reader.Skip(4);
    const std::uint8_t kind = reader.U8();
    const std::uint8_t first = reader.U8();
    const std::uint16_t count = reader.U16();
    const std::uint8_t height = reader.U8();
    const std::uint8_t fixedWidth = reader.U8();
    // The header is checked before count reserves memory and before kind is cast to the enum.
    if (!reader.Ok() || magic != kMagic || kind > 1) {
        return nullptr;
    }

    std::unique_ptr<TBitmapFont> font{new TBitmapFont()};
    font->m_kind = static_cast<Kind>(kind);
    font->m_first = first;
    font->m_height = height;
    font->m_glyphs.reserve(count);

    if (font->m_kind == Kind::Fixed) {
        const std::uint8_t bytesPerRow = reader.U8();
        reader.Skip(1);
        // A row must hold every column of the glyph.
        if (!reader.Ok() || bytesPerRow * 8 < fixedWidth) {
            return nullptr;
        }
        const std::size_t glyphSize = std::size_t{height} * bytesPerRow;
        const std::size_t start = reader.Pos();
        // The largest product, 255 * 255 * 65535 = 4261413375, still fits in 32 bits, so the
        // comparison cannot be fooled by wrapping.
        if (glyphSize * count > reader.Remaining()) {
            return nullptr;
        }
        for (std::size_t i = 0; i < count; ++i) {
            font->m_glyphs.push_back(GlyphPlace{start + i * glyphSize, fixedWidth, bytesPerRow});
        }
    } else {
        std::vector<std::uint16_t> offsets(count);
        for (auto& offset : offsets) {
            offset = reader.U16();
        }
        if (!reader.Ok()) {
            return nullptr;
        }
        const std::size_t tableEnd = reader.Pos();
        for (const std::uint16_t offset : offsets) {
            // Each glyph is checked on its own, so offsets may come in any order. A width of 9
            // takes (9 + 7) / 8 = 2 bytes per row.
            reader.Seek(tableEnd + offset);
            const std::uint8_t width = reader.U8();
            const int bytesPerRow = (width + 7) / 8;
            const std::size_t rowsStart = reader.Pos();
            reader.Skip(std::size_t{height} * static_cast<std::size_t>(bytesPerRow));
            if (!reader.Ok()) {
                return nullptr;
            }
            font->m_glyphs.push_back(GlyphPlace{rowsStart, width, bytesPerRow});
        }
    }
    // The stored places are positions, not pointers, so they hold for this copy and the caller may
    // drop its bytes.
    font->m_bytes.assign(bytes.begin(), bytes.end());
    return font;
}

// The code of the first character is subtracted to get the table index: with m_first = 32, 'A'
// (65) is glyph 33.
std::optional<TBitmapFont::Glyph> TBitmapFont::GlyphFor(unsigned char c) const noexcept {
    const int index = c - m_first;
    if (index < 0 || index >= CharCount()) {
        return std::nullopt;
    }
    const GlyphPlace& place = m_glyphs[static_cast<std::size_t>(index)];
    const auto size =
        static_cast<std::size_t>(m_height) * static_cast<std::size_t>(place.bytesPerRow);
    return Glyph{place.width, place.bytesPerRow,
                 std::span<const std::uint8_t>(m_bytes).subspan(place.offset, size)};
}

int TBitmapFont::TextWidth(std::string_view text) const noexcept {
    int width = 0;
    for (const char ch : text) {
        if (const auto glyph = GlyphFor(static_cast<unsigned char>(ch))) {
            width += glyph->width;
        }
    }
    return width;
}

} // namespace pelzo
