/*
 * Makes every input in memory first, then writes it out: SDL encodes the pictures, the fonts and
 * string tables are put together byte by byte, and TArchiveWriter packs the archives.
 * FixtureOptions decides what the ProgramFixture constructor writes, and its defaults give a
 * folder with nothing left out. The program finds the three temporary folders through environment
 * variables, so a fixture must exist before the program object starts and outlive it.
 */
#pragma once

// A complete small program folder for start-up tests: a resource archive
// built with the project's archive writer (palette, icon, pointer, bitmap
// font), string tables and sound archives for both languages, and a user
// folder with config.ini. Each piece can be left out or spoiled to reach a failure.

#include "base/TArchiveWriter.h"
#include "tests/support/TempFolder.h"

#include <SDL.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace pelzo::test {

// Pixel index the pointer picture leaves transparent.
inline constexpr std::uint8_t kPointerKeyIndex = 24;

// An 8-bit palettised BMP of w x h whose pixels come from `pixel(x, y)`.
template <typename PixelFn> std::vector<std::uint8_t> MakeBmp8(int w, int h, PixelFn pixel) {
    // Indexed pixels let `pixel` return palette indices directly, without any colour matching.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 8, SDL_PIXELFORMAT_INDEX8);
    std::vector<SDL_Color> colours(256);
    for (int i = 0; i < 256; ++i) {
        colours[static_cast<std::size_t>(i)] = SDL_Color{
            static_cast<Uint8>(i), static_cast<Uint8>(255 - i), static_cast<Uint8>(i * 7), 255};
    }
    // These three entries replace part of the ramp filled in above, so they must come after the
    // loop. They give the pictures a known key colour, black and white.
    colours[kPointerKeyIndex] = SDL_Color{255, 0, 255, 255};
    colours[1] = SDL_Color{0, 0, 0, 255};
    colours[2] = SDL_Color{255, 255, 255, 255};
    SDL_SetPaletteColors(surface->format->palette, colours.data(), 0, 256);
    for (int y = 0; y < h; ++y) {
        // Rows are `pitch` bytes apart, which can be more than w because of padding.
        auto* row = static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < w; ++x) {
            row[x] = pixel(x, y);
        }
    }
    // The extra 4096 bytes hold the headers, 1024 bytes of palette and the padding that brings
    // each BMP row to a multiple of four bytes.
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(w * h + 4096));
    SDL_RWops* out = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 0 keeps the stream open after saving, because its position is then the length of the
    // file. The position must be read before the stream is closed.
    SDL_SaveBMP_RW(surface, out, 0);
    bytes.resize(static_cast<std::size_t>(SDL_RWtell(out)));
    SDL_RWclose(out);
    SDL_FreeSurface(surface);
    return bytes;
}

// The BMP with its header's width and height replaced (its pixels stay).
inline std::vector<std::uint8_t> WithDeclaredBmpSize(std::vector<std::uint8_t> bmp, std::int32_t w,
                                                     std::int32_t h) {
    // Width and height are 32-bit fields at offsets 18 and 22, so 26 bytes must be there; a
    // shorter input comes back unchanged. The copy goes through memcpy because those offsets are
    // not aligned for an int32.
    if (bmp.size() >= 26) {
        std::memcpy(&bmp[18], &w, sizeof w);
        std::memcpy(&bmp[22], &h, sizeof h);
    }
    return bmp;
}

// A 24-bit BMP (no palette).
inline std::vector<std::uint8_t> MakeBmp24(int w, int h) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 24, SDL_PIXELFORMAT_BGR24);
    SDL_FillRect(surface, nullptr, 0x336699);
    // Three bytes per pixel, with the same margin for headers and row padding as in MakeBmp8.
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(w * h * 3 + 4096));
    SDL_RWops* out = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_SaveBMP_RW(surface, out, 0);
    bytes.resize(static_cast<std::size_t>(SDL_RWtell(out)));
    SDL_RWclose(out);
    SDL_FreeSurface(surface);
    return bytes;
}

// The pointer: an arrow of black edge and white inside on the key colour.
inline std::vector<std::uint8_t> MakePointerBmp() {
    // Row y holds the arrow from x = 0 to x = y, cut at the picture's width of 12. In row 5,
    // pixels 0 and 5 are black, 1 to 4 white and the rest key colour. Row 15 closes the shape in
    // black, and rows 16 to 19 are fully transparent.
    return MakeBmp8(12, 20, [](int x, int y) -> std::uint8_t {
        if (y >= 16 || x > y) {
            return kPointerKeyIndex;
        }
        return (x == 0 || x == y || y == 15) ? 1 : 2;
    });
}

// A fixed-width bitmap font: 96 characters from the blank, 8 x 8, each a box.
inline std::vector<std::uint8_t> MakeBitmapFont() {
    std::vector<std::uint8_t> block{0xB4, 0xF7, 0, 0, 0, 0, 0, 32, 96, 0, 8, 8, 1, 0};
    for (int c = 0; c < 96; ++c) {
        // One byte per row and one bit per pixel: 0x7E sets the six middle bits, 0x42 only the
        // outer two of them. All characters share this shape, and the block comes to 14 + 96 * 8 =
        // 782 bytes.
        const std::uint8_t rows[8] = {0, 0x7E, 0x42, 0x42, 0x42, 0x42, 0x7E, 0};
        block.insert(block.end(), std::begin(rows), std::end(rows));
    }
    return block;
}

// A string table of (group, index) -> text in the program's stored layout.
inline std::vector<std::uint8_t>
MakeStringTable(const std::map<std::pair<int, int>, std::string>& texts) {
    std::vector<std::uint8_t> bytes;
    // Writes the low byte first, whatever the byte order of the machine.
    const auto put32 = [&bytes](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) {
            bytes.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
        }
    };
    put32(static_cast<std::uint32_t>(texts.size()));
    std::uint32_t offset = 4 + 8 * static_cast<std::uint32_t>(texts.size());
    // The map iterates by group and then index, which gives the ascending keys the table reader
    // insists on, without duplicates. Both numbers must lie in 0 to 65535, or the index would
    // spill into the group; (1, 2) becomes 0x00010002.
    for (const auto& [key, text] : texts) {
        put32(static_cast<std::uint32_t>(key.first) << 16 | static_cast<std::uint32_t>(key.second));
        put32(offset);
        offset += static_cast<std::uint32_t>(text.size() + 1);
    }
    // Must visit the texts in the same order as the index loop, since the offsets were added up
    // from their lengths plus one zero each.
    for (const auto& [key, text] : texts) {
        bytes.insert(bytes.end(), text.begin(), text.end());
        bytes.push_back(0);
    }
    return bytes;
}

// The language code inside the texts of groups 0 and 1 shows a test which of the two tables was
// loaded. Group 2 reads the same in both.
inline std::map<std::pair<int, int>, std::string> StandardTexts(const std::string& language) {
    return {
        {{0, 1}, "pelzo " + language},
        {{1, 1}, "Graphics " + language + ":"},
        {{1, 2}, "Sound " + language + ":"},
        {{1, 3}, "Icon " + language + ":"},
        {{1, 4}, "Pointer " + language + ":"},
        {{1, 5}, "Font " + language + ":"},
        {{2, 1}, "pelzo"},
        {{2, 2}, "Put things in order"},
        {{2, 3}, "A test page"},
        {{2, 4}, "0.1"},
    };
}

// A test changes one field to get one particular failure. The icon is held as bytes, so it can be
// swapped for a damaged picture, or emptied to leave it out. An empty config writes no config.ini.
struct FixtureOptions {
    bool archive = true;
    bool wrongMagic = false;
    bool palette = true;
    std::vector<std::uint8_t> icon = MakeBmp8(16, 16, [](int x, int y) -> std::uint8_t {
        return (x > 3 && x < 12 && y > 3 && y < 12) ? 2 : 9;
    });
    bool pointer = true;
    // Turning this off drops the title font too, whatever titleFont says.
    bool bitmapFont = true;
    // The title screen's font, (5, 1).
    bool titleFont = true;
    bool stringTables = true;
    // A game loads the language's wave.bin when it starts.
    bool soundArchives = true;
    std::string config = "[global]\nFULLSCREEN=0\nLANGUAGE=en\n";
};

// Shipped folder, user folder and data folder, with the environment pointing
// at them for the fixture's lifetime.
class ProgramFixture {
public:
    explicit ProgramFixture(const FixtureOptions& options = {})
        : m_shippedEnv("PELZO_PROGRAM_DIR", m_shipped.Path().string()),
          m_homeEnv("PELZO_HOME", m_home.Path().string()),
          m_dataEnv("PELZO_DATA_DIR", m_data.Path().string()) {
        if (options.archive) {
            TArchiveWriter writer;
            if (options.palette) {
                std::vector<std::uint8_t> palette(768);
                for (std::size_t i = 0; i < palette.size(); ++i) {
                    // The value wraps at 256, so byte 300 is 44.
                    palette[i] = static_cast<std::uint8_t>(i);
                }
                writer.Add(2, 0, "palette", palette);
            }
            if (!options.icon.empty()) {
                writer.Add(3, 0, "icon", options.icon);
            }
            if (options.pointer) {
                writer.Add(4, 0, "pointer", MakePointerBmp());
            }
            if (options.bitmapFont) {
                writer.Add(5, 0, "font", MakeBitmapFont());
                if (options.titleFont) {
                    writer.Add(5, 1, "title font", MakeBitmapFont());
                }
            }
            // Added in every case, so an archive with all the other pieces left out still has an
            // entry.
            writer.Add(9, 0, "other", {1, 2, 3});
            auto bytes = writer.Build().value_or(std::vector<std::uint8_t>{});
            // Spoils only the first byte after a normal build, so the rest of the archive stays
            // valid. The emptiness check covers a failed build, which value_or turned into an
            // empty vector.
            if (options.wrongMagic && !bytes.empty()) {
                bytes[0] = 'X';
            }
            WriteBytes(m_shipped.Path() / "resource.bin", bytes);
        }
        if (options.stringTables) {
            for (const char* language : {"en", "it"}) {
                std::filesystem::create_directories(m_shipped.Path() / language);
                WriteBytes(m_shipped.Path() / language / "pelzo.str",
                           MakeStringTable(StandardTexts(language)));
            }
        }
        if (options.soundArchives) {
            TArchiveWriter sounds;
            sounds.Add(1, 0, "effect", {0, 0, 0, 0});
            const auto bytes = sounds.Build().value_or(std::vector<std::uint8_t>{});
            for (const char* language : {"en", "it"}) {
                // Does nothing if the string table step already made the folder, but is needed
                // when that step was turned off.
                std::filesystem::create_directories(m_shipped.Path() / language);
                WriteBytes(m_shipped.Path() / language / "wave.bin", bytes);
            }
        }
        if (!options.config.empty()) {
            (void)m_home.Write("config.ini", options.config);
        }
    }

    [[nodiscard]] const std::filesystem::path& Shipped() const { return m_shipped.Path(); }
    [[nodiscard]] const std::filesystem::path& Home() const { return m_home.Path(); }
    [[nodiscard]] const std::filesystem::path& Data() const { return m_data.Path(); }

    // Replaces an existing file. The folder must already exist, as ofstream does not create it,
    // and binary mode keeps newline bytes unchanged.
    static void WriteBytes(const std::filesystem::path& path,
                           const std::vector<std::uint8_t>& bytes) {
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
    }

private:
    // The folders are declared before the variables that name them: the constructor needs their
    // paths, and destruction in reverse order ends the variables first.
    TempFolder m_shipped;
    TempFolder m_home;
    TempFolder m_data;
    EnvVar m_shippedEnv;
    EnvVar m_homeEnv;
    EnvVar m_dataEnv;
};

} // namespace pelzo::test
