/*
 * Measures and draws text with the font, colour and alignment currently set on the screen.
 * DrawText chooses the bitmap or the TrueType path by the kind of font, and both get their top
 * left corner from AlignedTextBox. The bitmap path writes single pixels and marks the box dirty
 * itself, while the TrueType path renders an image and leaves clipping and marking to PutImage.
 */
#include "graphics/Text.h"

#include "base/SdlHandles.h"
#include "graphics/TFont.h"
#include "graphics/TScreen.h"

#include <SDL_ttf.h>

#include <string>

namespace pelzo {
namespace {

void DrawBitmapText(TScreen& screen, const TBitmapFont& font, int x, int y, std::string_view text) {
    const Rect box = AlignedTextBox(screen, x, y, font.TextWidth(text), font.Height());
    const std::uint32_t pixel = screen.Colour();
    int left = box.x1;
    screen.Lock();
    for (const char ch : text) {
        // Without the cast, characters above 127 would turn into negative codes where char is
        // signed.
        const auto glyph = font.GlyphFor(static_cast<unsigned char>(ch));
        if (!glyph) {
            // A character without a glyph is skipped and does not move the pen.
            continue;
        }
        for (int row = 0; row < font.Height(); ++row) {
            for (int column = 0; column < glyph->width; ++column) {
                if (glyph->IsSet(column, row)) {
                    screen.WritePixel(left + column, box.y1 + row, pixel);
                }
            }
        }
        left += glyph->width;
    }
    screen.Unlock();
    screen.MarkDirty(box);
}

void DrawTrueTypeText(TScreen& screen, TTF_Font& font, int x, int y, std::string_view text) {
    const SDL_Color colour = screen.PixelToRgb(screen.Colour());
    // A string_view need not end in a zero, but SDL_ttf reads up to one, so the text is copied
    // first.
    const std::string zeroEnded(text);
    SurfacePtr rendered{TTF_RenderText_Blended(&font, zeroEnded.c_str(), colour)};
    if (!rendered) {
        return;
    }
    const Rect box = AlignedTextBox(screen, x, y, rendered->w, rendered->h);
    screen.PutImage(box.x1, box.y1, *rendered);
}

} // namespace

int TextWidth(const TScreen& screen, std::string_view text) {
    const TFont* font = screen.Font();
    return font == nullptr ? 0 : font->TextWidth(text);
}

int LineHeight(const TScreen& screen) noexcept {
    const TFont* font = screen.Font();
    return font == nullptr ? 0 : font->LineHeight();
}

// The corners are inclusive. With x = 100 and width 10, Left covers 100..109, Centre 96..105 and
// Right 92..101; with y = 50 and height 10, Bottom covers 41..50, Centre 47..56 and Top 50..59.
Rect AlignedTextBox(const TScreen& screen, int x, int y, int width, int height) noexcept {
    int left = x;
    switch (screen.HAlignment()) {
    case HAlign::Left:
        break;
    case HAlign::Centre:
        left = x - (width - 1) / 2;
        break;
    case HAlign::Right:
        left = x + 2 - width;
        break;
    }
    int top = y;
    switch (screen.VAlignment()) {
    case VAlign::Bottom:
        top = y + 1 - height;
        break;
    case VAlign::Centre:
        top = y + 1 - (height - 1) / 2;
        break;
    case VAlign::Top:
        break;
    }
    return Rect{left, top, left + width - 1, top + height - 1};
}

void DrawText(TScreen& screen, int x, int y, std::string_view text) {
    TFont* font = screen.Font();
    if (font == nullptr || text.empty()) {
        return;
    }
    if (const TBitmapFont* bitmap = font->Bitmap()) {
        DrawBitmapText(screen, *bitmap, x, y, text);
    } else {
        DrawTrueTypeText(screen, *font->TrueType(), x, y, text);
    }
}

} // namespace pelzo
