// pelzo-picture: converts a rendered picture (PNG with alpha) into the
// picture the program loads, with a colour key instead of alpha.
//   pelzo-picture IN OUT [--depth 8|24] [--key none|corner|index:N]
//                 [--key-colour RRGGBB] [--matte RRGGBB] [--background RRGGBB]
//                 [--width-multiple N] [--alpha-threshold N] [--silhouette RRGGBB]
//                 [--trim MARGIN]
//   pelzo-picture --palette OUT
// OUT ending in ".png" is written as PNG, anything else as BMP.

#include "base/AtomicWrite.h"
#include "base/SdlHandles.h"
#include "tools/TPictureConverter.h"
#include "tools/ToolFiles.h"

#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

namespace {

std::optional<SDL_Color> ParseColour(const std::string& hex) {
    // strtoul alone would also take a sign, leading blanks or "0x", so the text must be exactly
    // six hex digits first.
    if (hex.size() != 6 || hex.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
        return std::nullopt;
    const auto v = std::strtoul(hex.c_str(), nullptr, 16);
    // Each cast keeps the low eight bits: "2b2b3a" gives 0x2b, 0x2b and 0x3a.
    return SDL_Color{static_cast<Uint8>(v >> 16), static_cast<Uint8>(v >> 8), static_cast<Uint8>(v),
                     255};
}

int Usage() {
    std::fprintf(stderr, "usage: pelzo-picture IN OUT [--depth 8|24] [--key none|corner|index:N] "
                         "[--key-colour RRGGBB] [--matte RRGGBB] [--background RRGGBB] "
                         "[--width-multiple N] [--alpha-threshold N] [--silhouette RRGGBB] "
                         "[--trim MARGIN]\n"
                         "       pelzo-picture --palette OUT\n");
    return 2;
}

bool EndsWith(const std::string& s, const std::string& suffix) {
    // The length is tested first because the subtraction would wrap around for a text shorter than
    // the suffix. Case counts, so a name ending in ".PNG" is written as BMP.
    return s.size() >= suffix.size() &&
           s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

} // namespace

int main(int argc, char** argv) {
    using namespace pelzo;
    // Must come before the normal mode, which would take "--palette" as the name of the input
    // picture.
    if (argc == 3 && std::string(argv[1]) == "--palette") {
        const auto palette = TPictureConverter::ProjectPalette();
        return WriteOutputFile(
                   argv[2], {reinterpret_cast<const std::uint8_t*>(palette.data()), palette.size()})
                   ? 0
                   : 1;
    }
    if (argc < 3)
        return Usage();
    const std::string input = argv[1];
    const std::string output = argv[2];
    TPictureConverter::Options options;
    for (int i = 3; i < argc; ++i) {
        const std::string arg = argv[i];
        // All options here take a value, so a name at the end of the line is refused before it is
        // even compared. The loop then moves two arguments at a time.
        if (i + 1 >= argc)
            return Usage();
        const std::string value = argv[++i];
        if (arg == "--depth") {
            options.depth = std::atoi(value.c_str());
        } else if (arg == "--key") {
            if (value == "none") {
                options.key = TPictureConverter::Key::None;
            } else if (value == "corner") {
                options.key = TPictureConverter::Key::Corner;
            } else if (value.rfind("index:", 0) == 0) {
                options.key = TPictureConverter::Key::Index;
                options.keyIndex = std::atoi(value.c_str() + 6);
            } else {
                return Usage();
            }
        } else if (arg == "--key-colour" || arg == "--matte" || arg == "--background") {
            const auto colour = ParseColour(value);
            if (!colour)
                return Usage();
            (arg == "--key-colour" ? options.keyColour
             : arg == "--matte"    ? options.matte
                                   : options.background) = *colour;
        } else if (arg == "--silhouette") {
            // The field is optional itself, so the result is stored directly; an empty one after
            // this option means a bad colour.
            options.silhouette = ParseColour(value);
            if (!options.silhouette)
                return Usage();
        } else if (arg == "--width-multiple") {
            options.widthMultiple = std::atoi(value.c_str());
        } else if (arg == "--trim") {
            options.trimMargin = std::atoi(value.c_str());
        } else if (arg == "--alpha-threshold") {
            options.alphaThreshold = static_cast<std::uint8_t>(std::atoi(value.c_str()));
        } else {
            return Usage();
        }
    }

    SurfacePtr source{IMG_Load(input.c_str())};
    if (!source) {
        std::fprintf(stderr, "pelzo-picture: cannot load %s: %s\n", input.c_str(), IMG_GetError());
        return 1;
    }
    auto result = TPictureConverter::Convert(*source, options);
    // A failed conversion is recognised by the empty surface, and the reason is then in
    // result.error.
    if (!result.surface) {
        std::fprintf(stderr, "pelzo-picture: %s: %s\n", input.c_str(), result.error.c_str());
        return 1;
    }
    const bool png = EndsWith(output, ".png");
    // A plain pointer for the callback below; result still owns the surface and must live until
    // the file is written.
    SDL_Surface* const picture = result.surface.get();
    // The callback writes into the file that ReplaceFileAtomically hands it, and its return value
    // tells whether the picture was written. Going through a stream lets both formats share this
    // one path.
    const bool saved = ReplaceFileAtomically(output, [&](std::FILE* file) {
        // The stream stays open for the atomic write to sync and close.
        SDL_RWops* const stream = SDL_RWFromFP(file, SDL_FALSE);
        if (stream == nullptr)
            return false;
        const int written =
            png ? IMG_SavePNG_RW(picture, stream, 1) : SDL_SaveBMP_RW(picture, stream, 1);
        return written == 0;
    });
    if (!saved) {
        std::fprintf(stderr, "pelzo-picture: cannot write %s: %s\n", output.c_str(),
                     SDL_GetError());
        return 1;
    }
    return 0;
}
