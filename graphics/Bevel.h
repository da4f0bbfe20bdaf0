#pragma once

// The bevelled box the toolkit draws for views, buttons and frames: a face
// with light and dark edges, square with a border of a given width or
// rounded. Colours are the toolkit's colour roles of the screen.

namespace pelzo {

class TScreen;

struct BevelStyle {
    bool activeEnabled = true; // the view is both active and enabled
    bool sunken = false;       // light and dark edges exchanged
    bool pressed = false;      // held down: sunken, with an inner shadow line
    bool outlined = false;     // a one-pixel outline around the bevel
    bool rounded = false;      // rounded corners; the border width is not used
    bool transparent = false;  // the interior is not filled
    bool darkFill = false;     // the interior is filled with role 0 instead of the face
};

// Corner radii of the rounded style: design lengths 12 and 10 of the 640 x 480
// layout scaled by 5/4 for the 800 x 600 screen.
inline constexpr int kBevelOuterRadius = 15;
inline constexpr int kBevelInnerRadius = 12;

// Changes the screen's current colour.
void DrawBevelBox(TScreen& screen, int x1, int y1, int x2, int y2, int border,
                  const BevelStyle& style) noexcept;

} // namespace pelzo
