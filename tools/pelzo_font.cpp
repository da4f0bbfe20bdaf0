// pelzo-font: renders a TrueType font into the program's bitmap-font block.
//   pelzo-font FONT.ttf POINTS OUTPUT [--first CODE] [--last CODE]
// Codes default to 32..255, the printable ISO 8859-1 range.

#include "base/SdlHandles.h"
#include "tools/TBitmapFontBuilder.h"
#include "tools/ToolFiles.h"

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
    using namespace pelzo;
    if (argc < 4) {
        std::fprintf(stderr,
                     "usage: pelzo-font FONT.ttf POINTS OUTPUT [--first CODE] [--last CODE]\n");
        return 2;
    }
    const int points = std::atoi(argv[2]);
    int first = 32, last = 255;
    for (int i = 4; i + 1 < argc; i += 2) {
        const std::string arg = argv[i];
        if (arg == "--first")
            first = std::atoi(argv[i + 1]);
        else if (arg == "--last")
            last = std::atoi(argv[i + 1]);
    }
    if (points <= 0 || first < 0 || last > 255 || first > last) {
        std::fprintf(stderr, "pelzo-font: bad size or character range\n");
        return 2;
    }
    if (TTF_Init() != 0) {
        std::fprintf(stderr, "pelzo-font: %s\n", TTF_GetError());
        return 1;
    }
    int status = 1;
    {
        FontPtr font{TTF_OpenFont(argv[1], points)};
        if (!font) {
            std::fprintf(stderr, "pelzo-font: cannot open %s: %s\n", argv[1], TTF_GetError());
        } else {
            // Monochrome hinting snaps stems to whole pixels, which is what a
            // one-bit font needs to look crisp.
            TTF_SetFontHinting(font.get(), TTF_HINTING_MONO);
            const auto block = TBitmapFontBuilder::Build(*font, static_cast<std::uint8_t>(first),
                                                         static_cast<std::uint8_t>(last));
            if (!block)
                std::fprintf(stderr,
                             "pelzo-font: %s does not fit the bitmap-font block at %d points\n",
                             argv[1], points);
            else if (!WriteOutputFile(argv[3], *block))
                std::fprintf(stderr, "pelzo-font: cannot write %s\n", argv[3]);
            else
                status = 0;
        }
    }
    TTF_Quit();
    return status;
}
