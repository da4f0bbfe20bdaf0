#pragma once

// Text in the screen's current font, colour and alignment. Texts are 8-bit
// ISO 8859-1. With no current font nothing is drawn and every measure is 0.

#include "graphics/Rect.h"

#include <string_view>

namespace pelzo {

class TScreen;

[[nodiscard]] int TextWidth(const TScreen& screen, std::string_view text);
[[nodiscard]] int LineHeight(const TScreen& screen) noexcept;
// The box a text of the given size occupies when aligned on (x, y) with the
// screen's alignment settings.
[[nodiscard]] Rect AlignedTextBox(const TScreen& screen, int x, int y, int width,
                                  int height) noexcept;
// Draws the text aligned on (x, y) and marks its box dirty.
void DrawText(TScreen& screen, int x, int y, std::string_view text);

} // namespace pelzo
