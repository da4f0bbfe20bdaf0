#pragma once

// Font metrics without a screen for the layout tests: every character of
// every font is 8 pixels wide, a font's line skip is its size plus 4 (the
// default font's 20), and colours are RGB565. Faces asked for are recorded.

#include "help/THtmlMetrics.h"

#include <string>
#include <vector>

namespace pelzo::test {

class FakeMetrics final : public THtmlMetrics {
public:
    static constexpr int kCharWidth = 8;
    static constexpr int kDefaultSkip = 20;

    int FontFor(std::string_view face, int size) override {
        if (face.empty()) {
            return 0;
        }
        faces.emplace_back(face);
        sizes.push_back(size);
        return size;
    }
    int TextWidth(int, std::string_view text) override {
        return static_cast<int>(text.size()) * kCharWidth;
    }
    int LineSkip(int font) override { return font == 0 ? kDefaultSkip : font + 4; }
    std::uint32_t RgbToPixel(std::uint8_t r, std::uint8_t g, std::uint8_t b) const override {
        return (static_cast<std::uint32_t>(r >> 3) << 11) |
               (static_cast<std::uint32_t>(g >> 2) << 5) | static_cast<std::uint32_t>(b >> 3);
    }

    std::vector<std::string> faces;
    std::vector<int> sizes;
};

} // namespace pelzo::test
