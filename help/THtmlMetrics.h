#pragma once

// What the page layout needs to know about fonts and colours, so that it can
// run (and be tested) without a screen: a handle per face and size, text
// widths, line skips and the screen's pixel format.

#include <cstdint>
#include <string_view>

namespace pelzo {

class THtmlMetrics {
public:
    virtual ~THtmlMetrics() = default;

    // The font of a face name with its style suffix ("arialbd") at a size in
    // points before scaling. The empty face stands for the program's default
    // font. Always a usable handle: a face that cannot be had falls back to
    // the default font.
    [[nodiscard]] virtual int FontFor(std::string_view face, int size) = 0;
    [[nodiscard]] virtual int TextWidth(int font, std::string_view text) = 0;
    [[nodiscard]] virtual int LineSkip(int font) = 0;
    [[nodiscard]] virtual std::uint32_t RgbToPixel(std::uint8_t r, std::uint8_t g,
                                                   std::uint8_t b) const = 0;
};

// The largest n such that the first n characters of text are at most
// maxWidth wide in the font (widths grow with the length). Finds it with
// few measurements, so long texts cost little.
[[nodiscard]] std::size_t FittingPrefix(THtmlMetrics& metrics, int font, std::string_view text,
                                        int maxWidth);

} // namespace pelzo
