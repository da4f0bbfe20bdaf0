// A bitmap-font block, loaded and every glyph drawn on a screen.

#include "fuzz/support/FuzzSupport.h"
#include "fuzz/support/HeadlessSdl.h"
#include "graphics/TBitmapFont.h"
#include "graphics/TFont.h"
#include "graphics/TScreen.h"
#include "graphics/Text.h"

using namespace pelzo;

namespace {

// One screen serves all inputs, created on the first call. That call is made in the initializer,
// after SDL has been started, and not while an input is running.
TScreen& Screen() {
    static const std::unique_ptr<TScreen> screen = TScreen::Create(320, 200);
    PELZO_FUZZ_CHECK(screen != nullptr);
    return *screen;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::StartHeadlessSdl();
    (void)Screen();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    const auto bitmap = TBitmapFont::FromBytes(bytes);
    if (!bitmap) {
        return 0;
    }
    // Every pixel of every glyph lies inside the block.
    for (int c = 0; c < 256; ++c) {
        if (const auto glyph = bitmap->GlyphFor(static_cast<unsigned char>(c))) {
            for (int row = 0; row < bitmap->Height(); ++row) {
                for (int column = 0; column < glyph->width; ++column) {
                    (void)glyph->IsSet(column, row);
                }
            }
        }
    }
    // Holds the codes 1 to 255 at indices 0 to 254; code 0 is left out, as it would end the text
    // for anything reading it as a C string.
    std::string all(255, ' ');
    for (int c = 1; c < 256; ++c) {
        all[static_cast<std::size_t>(c - 1)] = static_cast<char>(c);
    }
    PELZO_FUZZ_CHECK(bitmap->TextWidth(all) >= 0);

    const auto font = TFont::FromBitmapBytes(bytes);
    // Bytes the bitmap loader accepted must also be accepted here.
    PELZO_FUZZ_CHECK(font != nullptr);
    TScreen& screen = Screen();
    screen.SetFont(font.get());
    DrawText(screen, 3, 5, all);
    // Starts left of the screen and 10 rows above its bottom edge, so glyphs have to be clipped.
    DrawText(screen, -40, 190, "Pelzo");
    // The screen outlives this call but the font does not, so it must let go of the pointer before
    // the font is destroyed.
    screen.SetFont(nullptr);
    return 0;
}
