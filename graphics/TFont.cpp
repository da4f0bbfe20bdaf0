/*
 * Offers two kinds of font behind one type: a factory fills either m_bitmap or both m_ttf and
 * m_trueType, and the measuring methods choose by m_bitmap. A TrueType face needs a running
 * session from before it is opened until after it is closed.
 */
#include "graphics/TFont.h"

#include "graphics/TScreen.h"
#include "graphics/TScreenStateSaver.h"

#include <SDL_ttf.h>

namespace pelzo {

std::unique_ptr<TFont> TFont::OpenTrueType(const std::string& path, int points) {
    if (points <= 0) {
        return nullptr;
    }
    auto session = std::make_unique<TtfSession>();
    if (!session->IsRunning()) {
        return nullptr;
    }
    // If opening fails, the local session is released again on return.
    FontPtr face{TTF_OpenFont(path.c_str(), points)};
    if (!face) {
        return nullptr;
    }
    std::unique_ptr<TFont> font{new TFont()};
    font->m_ttf = std::move(session);
    font->m_trueType = std::move(face);
    return font;
}

std::unique_ptr<TFont> TFont::FromBitmapBytes(std::span<const std::uint8_t> bytes) {
    auto bitmap = TBitmapFont::FromBytes(bytes);
    if (!bitmap) {
        return nullptr;
    }
    std::unique_ptr<TFont> font{new TFont()};
    font->m_bitmap = std::move(bitmap);
    return font;
}

TFont::~TFont() {
    // Screens hold plain pointers to fonts, so these must be cleared before the object is gone.
    TScreen::ForgetFont(this);
    TScreenStateSaver::ForgetFont(this);
    // The face is closed before the session lets SDL_ttf go.
    m_trueType.reset();
}

int TFont::TextWidth(std::string_view text) const {
    if (text.empty()) {
        return 0;
    }
    if (m_bitmap) {
        return m_bitmap->TextWidth(text);
    }
    // SDL_ttf expects a terminating zero, which a string_view need not have.
    const std::string zeroEnded(text);
    int width = 0;
    int height = 0;
    if (TTF_SizeText(m_trueType.get(), zeroEnded.c_str(), &width, &height) != 0) {
        return 0;
    }
    return width;
}

int TFont::LineHeight() const noexcept {
    if (m_bitmap) {
        return m_bitmap->Height();
    }
    return TTF_FontLineSkip(m_trueType.get());
}

} // namespace pelzo
