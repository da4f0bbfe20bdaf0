// Drawing costs: a full-screen clear and flush into a sink that copies the
// flushed rows the way the window's texture upload does, bevelled boxes,
// and text in a TrueType and a bitmap font.

#include "graphics/Bevel.h"
#include "graphics/DisplaySink.h"
#include "graphics/TFont.h"
#include "graphics/TScreen.h"
#include "graphics/Text.h"
#include "graphics/TtfSession.h"
#include "tools/TBitmapFontBuilder.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <filesystem>
#include <vector>

namespace pelzo {
namespace {

// Copies each flushed rectangle row by row into a frame buffer of the
// screen's size, as a streaming-texture upload does.
class CopyingSink final : public DisplaySink {
public:
    // Two bytes per pixel, so a width of 800 gives a pitch of 1600. m_pitch must stay declared
    // before m_frame, whose size is computed from it.
    CopyingSink(int width, int height)
        : m_pitch(static_cast<std::size_t>(width) * 2),
          m_frame(m_pitch * static_cast<std::size_t>(height)) {}
    // Rows are copied singly because the surface's pitch may differ from the frame's. With a
    // surface pitch of 1600, a rectangle at x 10, y 2 starts at byte 2 * 1600 + 10 * 2 = 3220.
    // Nothing is clipped, so the rectangle must lie inside both surface and frame.
    void Upload(const SDL_Surface& surface, const SDL_Rect& rect) override {
        const auto* source = static_cast<const std::uint8_t*>(surface.pixels);
        const auto rowBytes = static_cast<std::size_t>(rect.w) * 2;
        for (int y = rect.y; y < rect.y + rect.h; ++y) {
            const std::size_t from =
                static_cast<std::size_t>(y) * static_cast<std::size_t>(surface.pitch) +
                static_cast<std::size_t>(rect.x) * 2;
            const std::size_t to =
                static_cast<std::size_t>(y) * m_pitch + static_cast<std::size_t>(rect.x) * 2;
            std::memcpy(m_frame.data() + to, source + from, rowBytes);
        }
        // Makes the copied bytes count as used, so the compiler cannot drop the copying.
        benchmark::DoNotOptimize(m_frame.data());
    }

private:
    std::size_t m_pitch;
    std::vector<std::uint8_t> m_frame;
};

// Returns the first candidate that exists. With none present it still returns a path, and the text
// benchmarks then skip when the font fails to open.
const char* TrueTypePath() {
    static const char* const candidates[] = {
        "/usr/share/fonts/truetype/andika/Andika-Regular.ttf",
        "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    };
    for (const char* path : candidates) {
        if (std::filesystem::exists(path)) {
            return path;
        }
    }
    return candidates[1];
}

// \xf9 is the single ISO 8859-1 byte for an accented u. The blank after it ends the escape; a
// hexadecimal digit there would be taken into it.
constexpr const char* kLine = "Metti in ordine le figure: dalla pi\xf9 piccola alla pi\xf9 grande";

void BM_ClearAndFlush(benchmark::State& state) {
    auto screen = TScreen::Create();
    CopyingSink sink(screen->Width(), screen->Height());
    screen->SetSink(&sink);
    std::uint32_t colour = 1;
    for (auto _ : state) {
        screen->Clear(colour);
        screen->Flush();
        // Runs through 1 to 31 and back to 1, so successive passes clear to different values and 0
        // is not used.
        colour = colour % 31 + 1;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ClearAndFlush);

void BM_HundredBevelledBoxes(benchmark::State& state) {
    auto screen = TScreen::Create();
    // Argument 0 leaves both flags off, 1 sets sunken and 2 sets rounded; the label below must
    // follow the same numbering.
    const BevelStyle style{
        .sunken = state.range(0) == 1, .outlined = true, .rounded = state.range(0) == 2};
    for (auto _ : state) {
        for (int i = 0; i < 100; ++i) {
            // Ten by ten cells of 80 by 60 pixels: i = 37 gives x 560 and y 180, so its box runs
            // from 562, 182 to 637, 237.
            const int x = (i % 10) * 80;
            const int y = (i / 10) * 60;
            DrawBevelBox(*screen, x + 2, y + 2, x + 77, y + 57, 2, style);
        }
        screen->Flush();
    }
    state.SetItemsProcessed(state.iterations() * 100);
    state.SetLabel(state.range(0) == 0 ? "raised" : state.range(0) == 1 ? "sunken" : "rounded");
}
BENCHMARK(BM_HundredBevelledBoxes)->Arg(0)->Arg(1)->Arg(2);

// Shared by both font kinds so that they draw the same ten lines, at y 40 to 490, and differ only
// in the font. The screen's settings are made once, outside the timed loop.
void DrawLines(benchmark::State& state, TScreen& screen, TFont& font) {
    screen.SetFont(&font);
    screen.SetColour(0);
    screen.SetAlignment(HAlign::Centre, VAlign::Centre);
    for (auto _ : state) {
        for (int row = 0; row < 10; ++row) {
            DrawText(screen, 400, 40 + row * 50, kLine);
        }
        screen.Flush();
    }
    state.SetItemsProcessed(state.iterations() * 10);
}

void BM_TrueTypeText(benchmark::State& state) {
    auto screen = TScreen::Create();
    auto font = TFont::OpenTrueType(TrueTypePath(), static_cast<int>(state.range(0)));
    if (!screen || !font) {
        state.SkipWithError("no TrueType font");
        return;
    }
    DrawLines(state, *screen, *font);
}
BENCHMARK(BM_TrueTypeText)->Arg(20)->Arg(32);

void BM_BitmapFontText(benchmark::State& state) {
    auto screen = TScreen::Create();
    // Declared before face, so it is destroyed after it and the font is closed while the session
    // still exists.
    auto session = std::make_unique<TtfSession>();
    FontPtr face{TTF_OpenFont(TrueTypePath(), static_cast<int>(state.range(0)))};
    if (!screen || !face) {
        state.SkipWithError("no TrueType font to build the bitmap font from");
        return;
    }
    // The range up to 255 takes in the accented letter of the test line, byte 249. Building
    // happens before timing starts.
    const auto block = TBitmapFontBuilder::Build(*face, 32, 255);
    auto font = block ? TFont::FromBitmapBytes(*block) : nullptr;
    if (!font) {
        state.SkipWithError("bitmap font not built");
        return;
    }
    DrawLines(state, *screen, *font);
}
BENCHMARK(BM_BitmapFontText)->Arg(20)->Arg(32);

void BM_TextWidth(benchmark::State& state) {
    auto font = TFont::OpenTrueType(TrueTypePath(), 20);
    if (!font) {
        state.SkipWithError("no TrueType font");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(font->TextWidth(kLine));
    }
}
BENCHMARK(BM_TextWidth);

} // namespace
} // namespace pelzo
