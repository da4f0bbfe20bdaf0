#include "tools/TBitmapFontBuilder.h"

#include "base/ByteWriter.h"

#include <array>
#include <cstring>

namespace pelzo {

namespace {

bool IsControl(unsigned code) {
    return code < 0x20 || (code >= 0x7F && code < 0xA0);
}

} // namespace

std::optional<std::vector<std::uint8_t>>
TBitmapFontBuilder::Build(TTF_Font& font, std::uint8_t first, std::uint8_t last) {
    if (last < first)
        return std::nullopt;
    const int height = TTF_FontHeight(&font);
    if (height <= 0 || height > 255)
        return std::nullopt;
    const std::size_t count = static_cast<std::size_t>(last - first) + 1;

    std::vector<std::uint8_t> glyphs;
    std::vector<std::uint16_t> offsets;
    for (unsigned code = first; code <= last; ++code) {
        if (glyphs.size() > 0xFFFF)
            return std::nullopt;
        offsets.push_back(static_cast<std::uint16_t>(glyphs.size()));
        if (IsControl(code) || !TTF_GlyphIsProvided(&font, static_cast<Uint16>(code))) {
            glyphs.push_back(0);
            continue;
        }
        // One character as Latin-1 text: the surface is as wide as the
        // character's advance and as tall as the font, so glyphs line up on
        // a common baseline exactly as the TrueType font would draw them.
        const std::array<char, 2> text{static_cast<char>(static_cast<unsigned char>(code)), '\0'};
        SurfacePtr rendered{
            TTF_RenderText_Solid(&font, text.data(), SDL_Color{255, 255, 255, 255})};
        if (!rendered) {
            // SDL_ttf refuses to render a character of no width (the soft
            // hyphen); that is an empty glyph, anything else a failure.
            int advance = -1;
            if (TTF_SizeText(&font, text.data(), &advance, nullptr) != 0 || advance != 0)
                return std::nullopt;
            glyphs.push_back(0);
            continue;
        }
        SurfacePtr surface{SDL_ConvertSurfaceFormat(rendered.get(), SDL_PIXELFORMAT_ARGB8888, 0)};
        if (!surface || surface->w > 255)
            return std::nullopt;
        const int width = surface->w;
        const int rowBytes = (width + 7) / 8;
        glyphs.push_back(static_cast<std::uint8_t>(width));
        for (int y = 0; y < height; ++y) {
            std::vector<std::uint8_t> row(static_cast<std::size_t>(rowBytes), 0);
            if (y < surface->h) {
                const auto* pixels = static_cast<const std::uint8_t*>(surface->pixels) +
                                     static_cast<std::ptrdiff_t>(y) * surface->pitch;
                for (int x = 0; x < width; ++x) {
                    std::uint32_t argb = 0;
                    std::memcpy(&argb, pixels + static_cast<std::ptrdiff_t>(x) * 4, 4);
                    // Solid rendering gives two colours; the ink is the light one.
                    const bool ink = (argb & 0x00FFFFFF) != 0 && (argb >> 24) != 0;
                    if (ink)
                        row[static_cast<std::size_t>(x / 8)] |=
                            static_cast<std::uint8_t>(0x80 >> (x % 8));
                }
            }
            glyphs.insert(glyphs.end(), row.begin(), row.end());
        }
    }
    // The last offset must be addressable; the glyph itself may run past 64 KiB
    // only if nothing follows it, which we do not rely on.
    if (glyphs.size() > 0x10000)
        return std::nullopt;

    ByteWriter block;
    block.U16(kMagic);
    block.U32(0); // free bytes
    block.U8(kProportional);
    block.U8(first);
    block.U16(static_cast<std::uint16_t>(count));
    block.U8(static_cast<std::uint8_t>(height));
    block.U8(0); // free for the proportional kind
    for (const auto offset : offsets)
        block.U16(offset);
    block.Bytes(glyphs);
    return block.Take();
}

} // namespace pelzo
