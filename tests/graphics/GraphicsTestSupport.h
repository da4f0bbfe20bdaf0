/*
 * Gives the graphics tests a blank screen to draw on, ways to read back what was drawn, and fonts
 * built in memory from small text pictures. A test takes its screen from MakeScreen, turns an area
 * into a set of points with PixelsNot, and compares that set or its BoundsOf box with what it
 * expects. The font builders write a header and send the glyphs through PutRows, so a test can
 * load the resulting bytes or change some of them first.
 */
#pragma once

// Helpers shared by the graphics tests: a display sink that records what was
// flushed, pixel queries, and a small writer of bitmap font blocks.

#include "graphics/DisplaySink.h"
#include "graphics/Rect.h"
#include "graphics/TScreen.h"

#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace pelzo::test {

class RecordingSink final : public DisplaySink {
public:
    // Keeps the rectangle alone, so a test can count uploads and check their size without looking
    // at pixels.
    void Upload(const SDL_Surface& /*surface*/, const SDL_Rect& rect) override {
        uploads.push_back(rect);
    }
    std::vector<SDL_Rect> uploads;
};

// Clear marks the area it fills as dirty, so the Flush after it is what lets a test start with an
// empty dirty rectangle. The result is null when the screen can't be created, which callers have
// to check.
inline std::unique_ptr<TScreen> MakeScreen() {
    auto screen = TScreen::Create();
    if (screen) {
        screen->Clear(0);
        screen->Flush();
    }
    return screen;
}

// Every pixel of the area that differs from `background`.
inline std::set<std::pair<int, int>> PixelsNot(const TScreen& screen, const Rect& area,
                                               std::uint32_t background = 0) {
    // Both edges of the area are included, and a set makes comparisons independent of drawing
    // order.
    std::set<std::pair<int, int>> set;
    for (int y = area.y1; y <= area.y2; ++y) {
        for (int x = area.x1; x <= area.x2; ++x) {
            if (screen.ReadPixel(x, y) != background) {
                set.emplace(x, y);
            }
        }
    }
    return set;
}

// The union starts from a default Rect, which must add nothing to it. With no pixels that default
// comes back unchanged.
inline Rect BoundsOf(const std::set<std::pair<int, int>>& pixels) {
    Rect r;
    for (const auto& [x, y] : pixels) {
        r = r.United(Rect{x, y, x, y});
    }
    return r;
}

// A glyph given as text rows of '#' and '.', one string per row.
struct GlyphRows {
    std::vector<std::string> rows;
};

// Low byte first: 0xF7B4 is stored as B4 F7.
inline void PutU16(std::vector<std::uint8_t>& out, unsigned v) {
    out.push_back(static_cast<std::uint8_t>(v & 0xFF));
    out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
}

// The leftmost column goes to the highest bit, and columns missing from a short row stay clear.
// With two bytes per row, "#########." becomes FF 80. With zero bytes per row nothing is written.
inline void PutRows(std::vector<std::uint8_t>& out, const GlyphRows& glyph, int bytesPerRow) {
    for (const std::string& row : glyph.rows) {
        for (int b = 0; b < bytesPerRow; ++b) {
            std::uint8_t byte = 0;
            for (int bit = 0; bit < 8; ++bit) {
                const auto column = static_cast<std::size_t>(b * 8 + bit);
                if (column < row.size() && row[column] == '#') {
                    byte = static_cast<std::uint8_t>(byte | (0x80u >> bit));
                }
            }
            out.push_back(byte);
        }
    }
}

// Kind 0: every glyph `width` pixels wide.
inline std::vector<std::uint8_t> FixedFontBytes(int first, int height, int width,
                                                const std::vector<GlyphRows>& glyphs) {
    // Rounded up to whole bytes, so 10 columns take 2 bytes.
    const int bytesPerRow = (width + 7) / 8;
    std::vector<std::uint8_t> out;
    PutU16(out, 0xF7B4);
    out.insert(out.end(), 4, 0);
    out.push_back(0);
    out.push_back(static_cast<std::uint8_t>(first));
    PutU16(out, static_cast<unsigned>(glyphs.size()));
    out.push_back(static_cast<std::uint8_t>(height));
    out.push_back(static_cast<std::uint8_t>(width));
    out.push_back(static_cast<std::uint8_t>(bytesPerRow));
    out.push_back(static_cast<std::uint8_t>(width % 8 != 0 ? 1 : 0));
    for (const GlyphRows& glyph : glyphs) {
        PutRows(out, glyph, bytesPerRow);
    }
    return out;
}

// Kind 1: each glyph as wide as its rows.
inline std::vector<std::uint8_t> ProportionalFontBytes(int first, int height,
                                                       const std::vector<GlyphRows>& glyphs) {
    std::vector<std::uint8_t> out;
    PutU16(out, 0xF7B4);
    out.insert(out.end(), 4, 0);
    out.push_back(1);
    out.push_back(static_cast<std::uint8_t>(first));
    PutU16(out, static_cast<unsigned>(glyphs.size()));
    out.push_back(static_cast<std::uint8_t>(height));
    out.push_back(0);
    std::vector<std::uint8_t> bodies;
    for (const GlyphRows& glyph : glyphs) {
        // The offset counts from the start of the bodies, not of the block, and is taken before
        // the glyph's own body is added. Bodies are gathered apart because the whole offset table
        // has to come before them. Two one-row glyphs of up to 8 columns get offsets 0 and 2, each
        // body being a width byte and one row byte.
        PutU16(out, static_cast<unsigned>(bodies.size()));
        const int width = glyph.rows.empty() ? 0 : static_cast<int>(glyph.rows[0].size());
        bodies.push_back(static_cast<std::uint8_t>(width));
        PutRows(bodies, glyph, (width + 7) / 8);
    }
    out.insert(out.end(), bodies.begin(), bodies.end());
    return out;
}

inline const char* TrueTypePath() {
    return "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
}

} // namespace pelzo::test
