#pragma once

// Turns a rendered picture with an alpha channel (an SVG rendered to PNG)
// into the picture the program loads: a BMP (or PNG for sample pictures)
// whose transparency is a colour key, because the program keys pictures by
// a corner pixel or by a palette index, never by alpha.
//
// Pixels whose alpha is below the threshold become the key; the others are
// blended over the matte colour, so anti-aliased edges lean toward the
// outline colour and never toward the key. No figure pixel ever ends up
// equal to the key.

#include "base/SdlHandles.h"

#include <cstdint>
#include <optional>
#include <string>

namespace pelzo {

class TPictureConverter final {
public:
    enum class Key : std::uint8_t {
        None = 0,   // opaque: everything blended over `background`
        Corner = 1, // transparent pixels get `keyColour`; the top-left pixel must be one of them
        Index = 2,  // 8-bit only: transparent pixels get palette index `keyIndex`
    };

    struct Options {
        int depth = 24; // 8 (palettised) or 24
        Key key = Key::Corner;
        SDL_Color keyColour{255, 0, 255, 255};
        int keyIndex = 0;
        SDL_Color matte{0x2b, 0x2b, 0x3a, 255};
        SDL_Color background{255, 255, 255, 255};
        int widthMultiple = 1;
        std::uint8_t alphaThreshold = 96;
        // When set, every figure pixel takes this colour: the figure's
        // shadow, for matching games.
        std::optional<SDL_Color> silhouette;
        // When set, the picture is cut to the figure (the pixels at or above
        // the alpha threshold) with this many transparent pixels around it,
        // so that whatever the game puts against the picture's edge (a hook,
        // a beam, the ground) touches the figure itself.
        std::optional<int> trimMargin;
    };

    struct Result {
        SurfacePtr surface; // INDEX8 or RGB24
        std::string error;  // set when surface is null
    };

    [[nodiscard]] static Result Convert(SDL_Surface& source, const Options& options);

    // The 256-colour palette written as the archive's palette entry: a
    // 6 x 7 x 6 colour cube followed by a grey ramp.
    [[nodiscard]] static std::string ProjectPalette();
};

} // namespace pelzo
