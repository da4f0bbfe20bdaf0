/*
 * Hands out whole-number handles for fonts opened from the fonts folder and measures text through
 * them. FontFor searches the entries and appends one when the face and size are new; Font turns a
 * handle back into a pointer, and both measuring methods go through it. Entries are only appended,
 * so a handle keeps its meaning as long as the cache lives.
 */
#include "help/THtmlFontCache.h"

#include "base/FileAccess.h"
#include "base/TextHelpers.h"
#include "core/Scale.h"
#include "graphics/TFont.h"
#include "graphics/TScreen.h"

#include <algorithm>

namespace pelzo {

namespace {

// A face is a plain file name of the fonts folder: no separator, no drive
// colon, no leading dot.
[[nodiscard]] bool IsPlainFace(std::string_view face) {
    return IsPlainFileName(face) && face.find(':') == std::string_view::npos;
}

} // namespace

THtmlFontCache::THtmlFontCache(TFont* defaultFont, const TScreen* screen)
    : m_default(defaultFont), m_screen(screen) {}

// Defined here because the header only declares TFont, and unique_ptr needs the whole type to
// delete it.
THtmlFontCache::~THtmlFontCache() = default;

int THtmlFontCache::FontFor(std::string_view face, int size) {
    if (face.empty()) {
        return 0;
    }
    for (std::size_t k = 0; k < m_entries.size(); ++k) {
        const Entry& entry = m_entries[k];
        if (entry.size == size && EqualNoCase(entry.face, face)) {
            return entry.font ? static_cast<int>(k + 1) : 0;
        }
    }
    if (m_entries.size() >= kMaxFonts) {
        return 0;
    }
    Entry entry;
    entry.face = std::string(face);
    entry.size = size;
    if (IsPlainFace(face)) {
        if (const auto file = FindForRead("fonts\\" + entry.face + ".ttf")) {
            // The entry keeps the unscaled size, which is what the search compares.
            entry.font = TFont::OpenTrueType(file->string(), ScaleLen(size));
        }
    }
    const bool opened = entry.font != nullptr;
    // A face that failed to open is stored too: asking again finds the null font and returns 0
    // without another try, but it uses up one of the kMaxFonts places.
    m_entries.push_back(std::move(entry));
    return opened ? static_cast<int>(m_entries.size()) : 0;
}

TFont* THtmlFontCache::Font(int handle) const {
    if (handle <= 0 || static_cast<std::size_t>(handle) > m_entries.size()) {
        return m_default;
    }
    const auto& font = m_entries[static_cast<std::size_t>(handle - 1)].font;
    return font ? font.get() : m_default;
}

int THtmlFontCache::OpenedCount() const {
    return static_cast<int>(std::count_if(m_entries.begin(), m_entries.end(),
                                          [](const Entry& e) { return e.font != nullptr; }));
}

int THtmlFontCache::TextWidth(int font, std::string_view text) {
    const TFont* f = Font(font);
    return f != nullptr ? f->TextWidth(text) : 0;
}

int THtmlFontCache::LineSkip(int font) {
    const TFont* f = Font(font);
    return f != nullptr ? f->LineHeight() : 0;
}

std::uint32_t THtmlFontCache::RgbToPixel(std::uint8_t r, std::uint8_t g, std::uint8_t b) const {
    if (m_screen != nullptr) {
        return m_screen->RgbToPixel(r, g, b);
    }
    // White gives 63488 + 2016 + 31 = 65535.
    return (static_cast<std::uint32_t>(r >> 3) << 11) | (static_cast<std::uint32_t>(g >> 2) << 5) |
           static_cast<std::uint32_t>(b >> 3);
}

} // namespace pelzo
