#pragma once

// The help viewer's fonts: each face and size a page names is opened once
// from fonts/<face>.ttf and kept until the viewer goes. A face is only ever a
// plain file name inside the fonts folder; a name with a path, a face without
// a font file and any face past the cache's limit show in the default font.

#include "help/THtmlMetrics.h"

#include <memory>
#include <string>
#include <vector>

namespace pelzo {

class TFont;
class TScreen;

class THtmlFontCache final : public THtmlMetrics {
public:
    // Distinct faces and sizes one page may open.
    static constexpr std::size_t kMaxFonts = 32;

    // Both are borrowed and must outlive the cache. Either may be null:
    // without a default font its texts measure 0, without a screen pixel
    // values are RGB565.
    THtmlFontCache(TFont* defaultFont, const TScreen* screen);
    ~THtmlFontCache() override;
    THtmlFontCache(const THtmlFontCache&) = delete;
    THtmlFontCache& operator=(const THtmlFontCache&) = delete;

    [[nodiscard]] int FontFor(std::string_view face, int size) override;
    [[nodiscard]] int TextWidth(int font, std::string_view text) override;
    [[nodiscard]] int LineSkip(int font) override;
    [[nodiscard]] std::uint32_t RgbToPixel(std::uint8_t r, std::uint8_t g,
                                           std::uint8_t b) const override;

    // Handle 0, and any handle not given out, is the default font.
    [[nodiscard]] TFont* Font(int handle) const;
    // The fonts opened from files so far.
    [[nodiscard]] int OpenedCount() const;

private:
    struct Entry {
        std::string face;
        int size = 0;
        std::unique_ptr<TFont> font; // null: the face fell back to the default font
    };

    TFont* m_default;
    const TScreen* m_screen;
    // Handle h > 0 is m_entries[h - 1].
    std::vector<Entry> m_entries;
};

} // namespace pelzo
