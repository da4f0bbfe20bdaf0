#pragma once

// A font for the text functions: either a TrueType face opened through
// SDL_ttf at one point size or a bitmap font block from the resource archive.
// Destroying a font takes it off any screen that had it as current font.

#include "base/SdlHandles.h"
#include "graphics/TBitmapFont.h"
#include "graphics/TtfSession.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace pelzo {

class TFont final {
public:
    // Null when the file is not readable or is no font SDL_ttf can open.
    [[nodiscard]] static std::unique_ptr<TFont> OpenTrueType(const std::string& path, int points);
    // A bitmap font block (an archive entry); null when it is malformed.
    [[nodiscard]] static std::unique_ptr<TFont>
    FromBitmapBytes(std::span<const std::uint8_t> bytes);

    ~TFont();
    TFont(const TFont&) = delete;
    TFont& operator=(const TFont&) = delete;

    [[nodiscard]] bool IsBitmap() const noexcept { return m_bitmap != nullptr; }
    // Exactly one of the two is set.
    [[nodiscard]] TTF_Font* TrueType() const noexcept { return m_trueType.get(); }
    [[nodiscard]] const TBitmapFont* Bitmap() const noexcept { return m_bitmap.get(); }

    // Width in pixels of an ISO 8859-1 text; 0 for the empty text.
    [[nodiscard]] int TextWidth(std::string_view text) const;
    // SDL_ttf's line skip, or the glyph height of a bitmap font.
    [[nodiscard]] int LineHeight() const noexcept;

private:
    TFont() = default;

    std::unique_ptr<TtfSession> m_ttf;
    FontPtr m_trueType;
    std::unique_ptr<TBitmapFont> m_bitmap;
};

} // namespace pelzo
