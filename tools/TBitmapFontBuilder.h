#pragma once

// Renders a TrueType font into the program's own bitmap-font block (the
// proportional kind), used as the built-in fallback when a .ttf is missing.
//
// Block layout, little-endian: magic 0xF7B4; four free bytes; kind (1);
// first character code; character count n (16 bits); glyph height (= line
// height); one free byte; n 16-bit glyph offsets counted from the end of
// that table; each glyph is a width byte and `height` rows of ceil(w/8)
// bytes, most significant bit leftmost.

#include "base/SdlHandles.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace pelzo {

class TBitmapFontBuilder final {
public:
    static constexpr std::uint16_t kMagic = 0xF7B4;
    static constexpr std::uint8_t kProportional = 1;

    // Glyphs for the codes first..last (ISO 8859-1). A code the font does
    // not provide, or a control code, gets width 0, which the program draws
    // as nothing. nullopt when a glyph cannot be rendered, a glyph is wider
    // than 255 pixels, the font is taller than 255 rows, or the glyphs need
    // more than the 16-bit offsets can address.
    [[nodiscard]] static std::optional<std::vector<std::uint8_t>>
    Build(TTF_Font& font, std::uint8_t first, std::uint8_t last);
};

} // namespace pelzo
