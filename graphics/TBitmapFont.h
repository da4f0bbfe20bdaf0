#pragma once

// A bitmap font in the program's own block format, as stored in the
// resource archive:
//   0  u16  magic 0xF7B4
//   2  4    unused
//   6  u8   kind: 0 = one width for every glyph, 1 = glyphs of their own widths
//   7  u8   code of the first character present
//   8  u16  number n of characters present
//   10 u8   glyph height in rows (also the line height)
//   11 u8   kind 0: glyph width in pixels; kind 1: unused
//   kind 0: 12 u8 bytes per glyph row, 13 u8 partial-byte flag, glyphs from 14,
//           each height x (bytes per row) bytes in character order
//   kind 1: 12 n x u16 glyph offsets counted from 12 + 2n; each glyph is one
//           width byte w followed by height rows of ceil(w / 8) bytes
// Glyph rows are bit maps, most significant bit first (bit 7 of the first
// byte is the leftmost pixel). Every size and offset is checked on loading,
// so a loaded font never reads outside its block.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace pelzo {

class TBitmapFont final {
public:
    static constexpr std::uint16_t kMagic = 0xF7B4;
    static constexpr std::size_t kHeaderSize = 12;

    enum class Kind : std::uint8_t { Fixed = 0, Proportional = 1 };

    struct Glyph {
        int width = 0;
        int bytesPerRow = 0;
        // height x bytesPerRow bytes.
        std::span<const std::uint8_t> rows;

        [[nodiscard]] bool IsSet(int column, int row) const noexcept {
            const auto index = static_cast<std::size_t>(row * bytesPerRow + column / 8);
            return (rows[index] & (0x80u >> (column % 8))) != 0;
        }
    };

    // True when the bytes start with the bitmap-font magic.
    [[nodiscard]] static bool HasMagic(std::span<const std::uint8_t> bytes) noexcept;
    // Null when the block is truncated, of an unknown kind, or describes a
    // glyph that does not fit inside it.
    [[nodiscard]] static std::unique_ptr<TBitmapFont>
    FromBytes(std::span<const std::uint8_t> bytes);

    [[nodiscard]] Kind FontKind() const noexcept { return m_kind; }
    [[nodiscard]] int FirstChar() const noexcept { return m_first; }
    [[nodiscard]] int CharCount() const noexcept { return static_cast<int>(m_glyphs.size()); }
    [[nodiscard]] int Height() const noexcept { return m_height; }

    // The glyph of an 8-bit character, or nothing when the font lacks it.
    [[nodiscard]] std::optional<Glyph> GlyphFor(unsigned char c) const noexcept;
    // Characters the font lacks count 0.
    [[nodiscard]] int TextWidth(std::string_view text) const noexcept;

private:
    struct GlyphPlace {
        std::size_t offset = 0; // of the first row byte inside m_bytes
        int width = 0;
        int bytesPerRow = 0;
    };

    TBitmapFont() = default;

    std::vector<std::uint8_t> m_bytes;
    std::vector<GlyphPlace> m_glyphs;
    Kind m_kind = Kind::Fixed;
    int m_first = 0;
    int m_height = 0;
};

} // namespace pelzo
