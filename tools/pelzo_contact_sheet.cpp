// pelzo-contact-sheet: draws every picture of an archive into one PNG, so a
// person can look at all of resource.bin at once.
//   pelzo-contact-sheet ARCHIVE OUTPUT.png
// Each picture is shown with the key the program gives it (palette index 24
// for the pointer, opaque for the large title picture, the top-left colour
// otherwise) over a checkerboard, so wrong transparency shows at a glance.
// Bitmap fonts are shown as a line of sample text; other entries that are
// not pictures (the palette) are skipped.

#include "base/SdlHandles.h"
#include "base/TJoinFile.h"
#include "graphics/TBitmapFont.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

// The width is fixed; the height follows from the rows that the pictures fill.
constexpr int kSheetWidth = 1280;
constexpr int kGap = 12;

// The accented letters are written as single ISO 8859-1 bytes, because the font is asked for its
// glyphs byte by byte.
constexpr const char* kSample = "Aa Bb Gg Qq 0123 \xE0\xE8\xE9\xEC\xF2\xF9 \xC0\xC8 \xE7\xF1 ~?!";

// The sample text in a bitmap font, dark on white.
pelzo::SurfacePtr DrawFontSample(const pelzo::TBitmapFont& font) {
    const int width = font.TextWidth(kSample);
    // The width is at least 1, so a font that measures the sample as 0 wide still gets a surface.
    pelzo::SurfacePtr out{SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 1), font.Height(), 24,
                                                         SDL_PIXELFORMAT_RGB24)};
    if (!out)
        return out;
    SDL_FillRect(out.get(), nullptr, SDL_MapRGB(out->format, 255, 255, 255));
    int x = 0;
    for (const char* p = kSample; *p; ++p) {
        // The cast keeps codes above 127 positive where char is signed. A code without a glyph is
        // skipped and takes up no width.
        const auto glyph = font.GlyphFor(static_cast<unsigned char>(*p));
        if (!glyph)
            continue;
        for (int row = 0; row < font.Height(); ++row)
            for (int col = 0; col < glyph->width; ++col)
                if (glyph->IsSet(col, row)) {
                    SDL_Rect dot{x + col, row, 1, 1};
                    SDL_FillRect(out.get(), &dot, SDL_MapRGB(out->format, 0x2b, 0x2b, 0x3a));
                }
        x += glyph->width;
    }
    return out;
}

void Checkerboard(SDL_Surface& sheet, const SDL_Rect& area) {
    for (int y = area.y; y < area.y + area.h; y += 8)
        for (int x = area.x; x < area.x + area.w; x += 8) {
            // Cells are counted from the corner of the area and not of the sheet, so each picture
            // starts with a light cell at its top left.
            const bool dark = ((x - area.x) / 8 + (y - area.y) / 8) % 2 != 0;
            // Cells at the right and bottom edges are cut to fit: an area 20 wide gets cells of 8,
            // 8 and 4, and nothing is painted into the gap.
            SDL_Rect cell{x, y, std::min(8, area.x + area.w - x), std::min(8, area.y + area.h - y)};
            SDL_FillRect(&sheet, &cell,
                         dark ? SDL_MapRGB(sheet.format, 150, 170, 150)
                              : SDL_MapRGB(sheet.format, 200, 215, 200));
        }
}

} // namespace

int main(int argc, char** argv) {
    using namespace pelzo;
    if (argc != 3) {
        std::fprintf(stderr, "usage: pelzo-contact-sheet ARCHIVE OUTPUT.png\n");
        return 2;
    }
    auto archive = TJoinFile::Load(argv[1]);
    if (!archive) {
        std::fprintf(stderr, "pelzo-contact-sheet: cannot open %s\n", argv[1]);
        return 1;
    }
    struct Placed {
        SurfacePtr picture;
        SDL_Rect where;
    };
    std::vector<Placed> placed;
    int x = kGap, y = kGap, rowHeight = 0;
    int previousType = -1, position = 0;
    const int count = archive->Open();
    for (int i = 0; i < count; ++i) {
        const auto* element = archive->EntryAt(i);
        if (!element)
            continue;
        // Position is the number of the entry within a run of equal types: types 1, 1, 4, 4 give
        // 0, 1, 0, 1. It is counted before the data is loaded and decoded, so entries that turn
        // out not to be pictures still count and the tests on type and position below stay right.
        position = element->type == previousType ? position + 1 : 0;
        previousType = element->type;
        const auto* data = archive->LoadAt(i);
        if (!data)
            continue;
        // The stream reads straight from the archive's data, and the final 1 makes SDL close it.
        // An entry that is not a BMP gives null and is tried as a font next.
        SurfacePtr picture{
            SDL_LoadBMP_RW(SDL_RWFromConstMem(data, static_cast<int>(element->size)), 1)};
        bool isFont = false;
        if (!picture) {
            if (const auto font = TBitmapFont::FromBytes({data, element->size})) {
                picture = DrawFontSample(*font);
                isFont = true;
            }
        }
        // By now the surface holds its own pixels, so the data can go back. Releasing it before
        // the test below covers the entries that are skipped as well.
        archive->ReleaseData(data);
        if (!picture)
            continue;
        if (isFont) {
            // drawn opaque
        } else if (element->type == 4 && position == 0)
            SDL_SetColorKey(picture.get(), SDL_TRUE, 24);
        else if (!(element->type == 6 && position == 1)) {
            // A colour key is a pixel value in the picture's own format. The copy fills one byte
            // for an 8-bit picture and three for a 24-bit one, so the rest of corner must start at
            // zero.
            Uint32 corner = 0;
            SDL_LockSurface(picture.get());
            std::memcpy(&corner, picture->pixels,
                        static_cast<std::size_t>(picture->format->BytesPerPixel));
            SDL_UnlockSurface(picture.get());
            SDL_SetColorKey(picture.get(), SDL_TRUE, corner);
        }
        // Starts a new row when the picture and its gap do not fit: at x = 1000 a width of 300
        // needs 1312 and wraps. The test on x leaves a picture wider than the sheet at the start
        // of its row instead of opening an empty row above it.
        if (x + picture->w + kGap > kSheetWidth && x > kGap) {
            x = kGap;
            y += rowHeight + kGap;
            rowHeight = 0;
        }
        placed.push_back({std::move(picture), SDL_Rect{x, y, 0, 0}});
        // The picture has been moved away, so its size must be read through the stored element.
        auto& last = placed.back();
        last.where.w = last.picture->w;
        last.where.h = last.picture->h;
        x += last.where.w + kGap;
        rowHeight = std::max(rowHeight, last.where.h);
    }
    const int height = y + rowHeight + kGap;
    SurfacePtr sheet{
        SDL_CreateRGBSurfaceWithFormat(0, kSheetWidth, height, 24, SDL_PIXELFORMAT_RGB24)};
    if (!sheet) {
        std::fprintf(stderr, "pelzo-contact-sheet: %s\n", SDL_GetError());
        return 1;
    }
    SDL_FillRect(sheet.get(), nullptr, SDL_MapRGB(sheet->format, 255, 255, 255));
    for (auto& p : placed) {
        Checkerboard(*sheet, p.where);
        // SDL_BlitSurface writes the clipped rectangle back into its target argument, hence the
        // copy. Pixels of the key colour are not copied and leave the checkerboard visible.
        SDL_Rect target = p.where;
        SDL_BlitSurface(p.picture.get(), nullptr, sheet.get(), &target);
    }
    if (IMG_SavePNG(sheet.get(), argv[2]) != 0) {
        std::fprintf(stderr, "pelzo-contact-sheet: cannot write %s: %s\n", argv[2], IMG_GetError());
        return 1;
    }
    std::printf("%zu pictures drawn into %s\n", placed.size(), argv[2]);
    return 0;
}
