/*
 * Converts in stages that share one buffer of optional colours, where nullopt means transparent.
 * The source is brought to RGBA, optionally trimmed to its figure and padded to the width
 * multiple; then each pixel is blended or marked transparent, and a silhouette may replace the
 * figure's colours. From that buffer either a 24-bit surface is written directly, or a palette is
 * built and each pixel is mapped to its nearest entry. Figure colours are moved off the key before
 * output, since after that only the colour or index tells figure from background.
 */
#include "tools/TPictureConverter.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <unordered_map>
#include <vector>

namespace pelzo {

namespace {

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// The packed form 0xRRGGBB serves both as hash key and as a fixed sort order.
std::uint32_t Pack(Rgb c) {
    return (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b;
}
Rgb Unpack(std::uint32_t v) {
    return {static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 8),
            static_cast<std::uint8_t>(v)};
}
Rgb ToRgb(SDL_Color c) {
    return {c.r, c.g, c.b};
}

// Alpha 255 gives `top` exactly and 0 gives `under`; adding 127 rounds to the nearest value. For
// example, 200 over 0 at alpha 128 is (25600 + 127) / 255 = 100.
std::uint8_t Blend(std::uint8_t top, std::uint8_t under, std::uint8_t alpha) {
    return static_cast<std::uint8_t>((top * alpha + under * (255 - alpha) + 127) / 255);
}

// Moves a figure colour that happens to equal the key by one step, so the
// program's colour key never punches a hole into the figure.
Rgb AvoidKey(Rgb c, Rgb key) {
    // One step of green, upward only from 0 so that the byte does not wrap to 255: the key (255,
    // 0, 255) becomes (255, 1, 255).
    if (c == key)
        c.g = static_cast<std::uint8_t>(c.g > 0 ? c.g - 1 : 1);
    return c;
}

// Squared distance with green weighted most and red least. The largest result, 9 * 255 * 255 =
// 585225, fits an int easily.
int Distance(Rgb a, Rgb b) {
    const int dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b;
    return 2 * dr * dr + 4 * dg * dg + 3 * db * db;
}

// Median cut over the distinct colours weighted by their pixel counts.
std::vector<Rgb> MedianCut(const std::unordered_map<std::uint32_t, std::uint32_t>& histogram,
                           std::size_t wanted) {
    struct Entry {
        Rgb colour;
        std::uint32_t count;
    };
    std::vector<Entry> all;
    all.reserve(histogram.size());
    for (const auto& [packed, count] : histogram)
        all.push_back({Unpack(packed), count});
    // Sort once so results do not depend on hash order.
    std::sort(all.begin(), all.end(),
              [](const Entry& a, const Entry& b) { return Pack(a.colour) < Pack(b.colour); });

    // A half-open range of `all`. The boxes together cover the whole vector without overlapping,
    // so sorting inside one box leaves the others intact.
    struct Box {
        std::size_t begin, end;
    };
    const auto channel = [](const Rgb& c, int axis) {
        return axis == 0 ? c.r : axis == 1 ? c.g : c.b;
    };
    // Returns the largest spread of the three channels and stores its channel in `axis`; on a tie
    // the earlier channel wins. A result of 0 means that the box holds a single colour.
    const auto widest = [&](const Box& box, int& axis) {
        int best = -1;
        for (int a = 0; a < 3; ++a) {
            int lo = 255, hi = 0;
            for (std::size_t i = box.begin; i < box.end; ++i) {
                lo = std::min<int>(lo, channel(all[i].colour, a));
                hi = std::max<int>(hi, channel(all[i].colour, a));
            }
            if (hi - lo > best) {
                best = hi - lo;
                axis = a;
            }
        }
        return best;
    };

    std::vector<Box> boxes{{0, all.size()}};
    while (boxes.size() < wanted) {
        std::size_t pick = boxes.size();
        long long bestScore = 0;
        int pickAxis = 0;
        for (std::size_t b = 0; b < boxes.size(); ++b) {
            if (boxes[b].end - boxes[b].begin < 2)
                continue;
            int axis = 0;
            const int range = widest(boxes[b], axis);
            long long weight = 0;
            for (std::size_t i = boxes[b].begin; i < boxes[b].end; ++i)
                weight += all[i].count;
            // Favours boxes that are both wide and heavily used, so large areas of the picture get
            // more palette entries than rare colours.
            const long long score = static_cast<long long>(range) * (1 + weight);
            if (range > 0 && score > bestScore) {
                bestScore = score;
                pick = b;
                pickAxis = axis;
            }
        }
        // No box has two different colours left, so the palette ends up with fewer entries than
        // wanted.
        if (pick == boxes.size())
            break;
        const Box box = boxes[pick];
        std::sort(all.begin() + static_cast<std::ptrdiff_t>(box.begin),
                  all.begin() + static_cast<std::ptrdiff_t>(box.end),
                  [&](const Entry& a, const Entry& b) {
                      return channel(a.colour, pickAxis) < channel(b.colour, pickAxis);
                  });
        long long total = 0;
        for (std::size_t i = box.begin; i < box.end; ++i)
            total += all[i].count;
        long long running = 0;
        std::size_t split = box.begin + 1;
        // Cuts after the entry where half the pixels are reached, but never after the last one, so
        // both halves keep at least one entry. Counts 5, 1, 1 are cut after the first; counts 1,
        // 1, 5 run to the end of the loop and are cut after the second.
        for (std::size_t i = box.begin; i + 1 < box.end; ++i) {
            running += all[i].count;
            split = i + 1;
            if (running * 2 >= total)
                break;
        }
        boxes[pick] = {box.begin, split};
        boxes.push_back({split, box.end});
    }

    std::vector<Rgb> palette;
    for (const auto& box : boxes) {
        unsigned long long r = 0, g = 0, b = 0, n = 0;
        for (std::size_t i = box.begin; i < box.end; ++i) {
            // The 1ULL makes the product 64 bits wide before it is summed, so large counts do not
            // overflow.
            r += all[i].colour.r * 1ULL * all[i].count;
            g += all[i].colour.g * 1ULL * all[i].count;
            b += all[i].colour.b * 1ULL * all[i].count;
            n += all[i].count;
        }
        if (n > 0)
            palette.push_back({static_cast<std::uint8_t>(r / n), static_cast<std::uint8_t>(g / n),
                               static_cast<std::uint8_t>(b / n)});
    }
    return palette;
}

// The part of an RGBA32 picture around its figure, `margin` pixels wider on
// every side where the picture has them; the picture itself when it has no
// figure.
SurfacePtr TrimToFigure(SurfacePtr rgba, std::uint8_t threshold, int margin) {
    // Starts as an inside-out rectangle that the first figure pixel turns into a valid one; x2
    // still at -1 afterwards means there was no figure.
    int x1 = rgba->w;
    int y1 = rgba->h;
    int x2 = -1;
    int y2 = -1;
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) +
                          static_cast<std::ptrdiff_t>(y) * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x) {
            // RGBA32 stores the bytes as R, G, B, A on every platform, so alpha is at offset 3.
            if (row[static_cast<std::ptrdiff_t>(x) * 4 + 3] >= threshold) {
                x1 = std::min(x1, x);
                x2 = std::max(x2, x);
                y1 = std::min(y1, y);
                y2 = std::max(y2, y);
            }
        }
    }
    if (x2 < 0)
        return rgba;
    // The bounds are inclusive and clamped to the picture. A figure in columns 10 to 19 with
    // margin 2 becomes 8 to 21, hence a width of 21 - 8 + 1 = 14.
    x1 = std::max(0, x1 - margin);
    y1 = std::max(0, y1 - margin);
    x2 = std::min(rgba->w - 1, x2 + margin);
    y2 = std::min(rgba->h - 1, y2 + margin);
    SurfacePtr cut{
        SDL_CreateRGBSurfaceWithFormat(0, x2 - x1 + 1, y2 - y1 + 1, 32, SDL_PIXELFORMAT_RGBA32)};
    if (!cut)
        return nullptr;
    // Copy the pixels with their alpha as they are. With blending on, half-transparent edges would
    // be mixed into the empty target and come out darker.
    SDL_SetSurfaceBlendMode(rgba.get(), SDL_BLENDMODE_NONE);
    SDL_Rect from{x1, y1, cut->w, cut->h};
    if (SDL_BlitSurface(rgba.get(), &from, cut.get(), nullptr) != 0)
        return nullptr;
    return cut;
}

} // namespace

TPictureConverter::Result TPictureConverter::Convert(SDL_Surface& source, const Options& options) {
    if (options.depth != 8 && options.depth != 24)
        return {nullptr, "depth must be 8 or 24"};
    if (options.key == Key::Index &&
        (options.depth != 8 || options.keyIndex < 0 || options.keyIndex > 255))
        return {nullptr, "a palette-index key needs an 8-bit picture and an index 0..255"};
    if (options.widthMultiple < 1)
        return {nullptr, "width multiple must be at least 1"};

    SurfacePtr rgba{SDL_ConvertSurfaceFormat(&source, SDL_PIXELFORMAT_RGBA32, 0)};
    if (!rgba)
        return {nullptr, SDL_GetError()};
    if (options.trimMargin) {
        if (*options.trimMargin < 0)
            return {nullptr, "trim margin must not be negative"};
        // Trimming comes before the width is rounded, because the padding depends on the width of
        // the cut picture.
        rgba = TrimToFigure(std::move(rgba), options.alphaThreshold, *options.trimMargin);
        if (!rgba)
            return {nullptr, SDL_GetError()};
    }
    const int height = rgba->h;
    // Rounds up to the next multiple: 13 with a multiple of 4 gives 16. The extra columns are
    // added on the right.
    const int width =
        (rgba->w + options.widthMultiple - 1) / options.widthMultiple * options.widthMultiple;
    if (width <= 0 || height <= 0)
        return {nullptr, "empty picture"};

    const bool keyed = options.key != Key::None;
    const Rgb key = ToRgb(options.keyColour);
    // Figure colours per pixel; nullopt = transparent.
    std::vector<std::optional<Rgb>> pixels(static_cast<std::size_t>(width) *
                                           static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) +
                          static_cast<std::ptrdiff_t>(y) * rgba->pitch;
        for (int x = 0; x < width; ++x) {
            auto& out = pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                               static_cast<std::size_t>(x)];
            // Padding columns lie beyond the source row and must not be read from it. With a key
            // they stay transparent, without one they take the background.
            if (x >= rgba->w) {
                if (!keyed)
                    out = ToRgb(options.background);
                continue;
            }
            const std::uint8_t* p = row + static_cast<std::ptrdiff_t>(x) * 4;
            const std::uint8_t alpha = p[3];
            // Without a key each pixel gets a colour, so no nullopt is left in the buffer.
            if (!keyed) {
                const Rgb under = ToRgb(options.background);
                out = Rgb{Blend(p[0], under.r, alpha), Blend(p[1], under.g, alpha),
                          Blend(p[2], under.b, alpha)};
            } else if (alpha >= options.alphaThreshold) {
                const Rgb under = ToRgb(options.matte);
                // Alpha decides first whether the pixel belongs to the figure and then how much
                // matte shows through. At the default threshold of 96 the faintest figure pixel is
                // 96/255 its own colour and the rest matte. Pixels below the threshold keep their
                // nullopt.
                out = AvoidKey(Rgb{Blend(p[0], under.r, alpha), Blend(p[1], under.g, alpha),
                                   Blend(p[2], under.b, alpha)},
                               key);
            }
        }
    }
    // Runs after the threshold test, so the shadow has exactly the outline of the figure. The
    // silhouette colour too is moved off the key.
    if (options.silhouette)
        for (auto& px : pixels)
            if (px)
                px = AvoidKey(ToRgb(*options.silhouette), key);
    // front() is valid here because empty pictures were turned away above.
    if (options.key == Key::Corner && pixels.front().has_value())
        return {nullptr, "the top-left pixel must be transparent, or the picture loses its key"};

    if (options.depth == 24) {
        SurfacePtr out{SDL_CreateRGBSurfaceWithFormat(0, width, height, 24, SDL_PIXELFORMAT_RGB24)};
        if (!out)
            return {nullptr, SDL_GetError()};
        for (int y = 0; y < height; ++y) {
            // Rows are found through the pitch, as SDL may pad them beyond width * 3 bytes.
            auto* row = static_cast<std::uint8_t*>(out->pixels) +
                        static_cast<std::ptrdiff_t>(y) * out->pitch;
            for (int x = 0; x < width; ++x) {
                const auto& px =
                    pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                           static_cast<std::size_t>(x)];
                const Rgb c = px.value_or(key);
                row[x * 3] = c.r;
                row[x * 3 + 1] = c.g;
                row[x * 3 + 2] = c.b;
            }
        }
        return {std::move(out), {}};
    }

    // 8-bit: the key takes its palette slot (index 0 for a corner key), the
    // figure gets up to 255 colours of its own in the other slots.
    const int keySlot = options.key == Key::Index ? options.keyIndex : 0;
    std::unordered_map<std::uint32_t, std::uint32_t> histogram;
    for (const auto& px : pixels)
        if (px)
            ++histogram[Pack(*px)];
    std::vector<Rgb> colours;
    // Up to 255 distinct colours are kept exactly; they are sorted so that the palette does not
    // depend on the hash order.
    if (histogram.size() <= 255) {
        for (const auto& [packed, count] : histogram)
            colours.push_back(Unpack(packed));
        std::sort(colours.begin(), colours.end(), [](Rgb a, Rgb b) { return Pack(a) < Pack(b); });
    } else {
        colours = MedianCut(histogram, 255);
    }
    // An average made by the median cut can land on the key even when no pixel had that colour.
    for (auto& c : colours)
        c = AvoidKey(c, key);

    std::array<SDL_Color, 256> palette{};
    std::array<int, 256> slotOf{}; // colours[i] lives at palette slot slotOf[i]
    int slot = 0;
    for (std::size_t i = 0; i < colours.size(); ++i) {
        // Skips the key's slot: with key slot 2 the first colours go to slots 0, 1, 3. With 255
        // colours and the key, all 256 slots are filled.
        if (slot == keySlot)
            ++slot;
        palette[static_cast<std::size_t>(slot)] =
            SDL_Color{colours[i].r, colours[i].g, colours[i].b, 255};
        slotOf[i] = slot++;
    }
    palette[static_cast<std::size_t>(keySlot)] = SDL_Color{key.r, key.g, key.b, 255};

    SurfacePtr out{SDL_CreateRGBSurfaceWithFormat(0, width, height, 8, SDL_PIXELFORMAT_INDEX8)};
    if (!out || SDL_SetPaletteColors(out->format->palette, palette.data(), 0, 256) != 0)
        return {nullptr, SDL_GetError()};
    // Remembers the slot found for each distinct colour, so the search through the palette runs
    // once per colour and not once per pixel.
    std::unordered_map<std::uint32_t, std::uint8_t> nearest;
    for (int y = 0; y < height; ++y) {
        auto* row =
            static_cast<std::uint8_t*>(out->pixels) + static_cast<std::ptrdiff_t>(y) * out->pitch;
        for (int x = 0; x < width; ++x) {
            const auto& px = pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                                    static_cast<std::size_t>(x)];
            if (!px) {
                // Written directly and not searched for, so transparent pixels cannot end up on a
                // similar figure colour.
                row[x] = static_cast<std::uint8_t>(keySlot);
                continue;
            }
            const auto packed = Pack(*px);
            auto it = nearest.find(packed);
            if (it == nearest.end()) {
                std::size_t best = 0;
                int bestDistance = std::numeric_limits<int>::max();
                for (std::size_t i = 0; i < colours.size(); ++i) {
                    const int d = Distance(*px, colours[i]);
                    // The first of equally near colours wins, which keeps the output repeatable. A
                    // colour that is in the palette matches itself at distance 0.
                    if (d < bestDistance) {
                        bestDistance = d;
                        best = i;
                    }
                }
                it = nearest.emplace(packed, static_cast<std::uint8_t>(slotOf[best])).first;
            }
            row[x] = it->second;
        }
    }
    return {std::move(out), {}};
}

std::string TPictureConverter::ProjectPalette() {
    std::string bytes;
    // Blue changes fastest, so a cube colour sits at index r * 42 + g * 6 + b. Red and blue step
    // by 51; green has seven levels, 0, 42, 85, 127, 170, 212 and 255, where multiplying before
    // dividing makes the last one reach 255.
    for (int r = 0; r < 6; ++r)
        for (int g = 0; g < 7; ++g)
            for (int b = 0; b < 6; ++b) {
                bytes += static_cast<char>(r * 51);
                bytes += static_cast<char>(g * 255 / 6);
                bytes += static_cast<char>(b * 51);
            }
    // 252 cube colours; four greys complete the 256.
    for (int v : {64, 128, 192, 224})
        bytes.append(3, static_cast<char>(v));
    return bytes;
}

} // namespace pelzo
