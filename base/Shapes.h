#pragma once

// Pictures: the program's own BMP pictures from resource archives, and the
// users' picture files, with the transparency key shared by every loader and
// the fitting of a picture into a box.

#include "base/SdlHandles.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace pelzo {

class TJoinFile;

// Transparency keys. Any other value is a pixel value in the picture's own
// format (for an 8-bit BMP a palette index) made transparent.
inline constexpr std::uint32_t kKeyOpaque = 0xFE000000u;
inline constexpr std::uint32_t kKeyTopLeft = 0xFD000000u;
inline constexpr std::uint32_t kKeyTopRight = 0xFC000000u;
inline constexpr std::uint32_t kKeyBottomLeft = 0xFB000000u;
inline constexpr std::uint32_t kKeyBottomRight = 0xFA000000u;

// Pictures wider or taller than this are refused as damaged.
inline constexpr int kMaxPictureSide = 8192;

// Decodes BMP bytes once the size their header declares is known to be
// acceptable, so that no damaged header makes the decoder allocate gigabytes;
// null (SDL_GetError() tells why) when refused or not decodable. Every BMP the
// program takes from its archives goes through here.
[[nodiscard]] SurfacePtr DecodeBmp(std::span<const std::uint8_t> bytes);

// The BMP of archive entry (type, n) as a new surface (an 8-bit picture keeps
// its palette); the entry's contents are released again. Null when the entry
// is missing or not a decodable BMP. The form without archive uses MainArchive().
[[nodiscard]] SurfacePtr LoadBmpEntry(TJoinFile& archive, int type, int n);
[[nodiscard]] SurfacePtr LoadBmpEntry(int type, int n);

// LoadBmpEntry, then ApplyKey.
[[nodiscard]] SurfacePtr LoadShape(TJoinFile& archive, int type, int n, std::uint32_t key);
[[nodiscard]] SurfacePtr LoadShape(int type, int n, std::uint32_t key);

// Fills slots[i] with the shape at position FirstIndexOf(type) + first + i,
// applying key (0 applies none). A missing entry leaves its slot untouched
// and prints "Warning: Can't load shape %d" with its absolute position on
// stderr. True when all loaded; false when any was missing or the type does
// not occur (then nothing is loaded or printed).
bool LoadShapes(TJoinFile& archive, std::span<SurfacePtr> slots, int type, int first,
                std::uint32_t key);
bool LoadShapes(std::span<SurfacePtr> slots, int type, int first, std::uint32_t key = 0);
// Frees every shape and empties its slot.
void FreeShapes(std::span<SurfacePtr> slots) noexcept;

// Installs key as the picture's colour key with run-length acceleration.
// Nothing for a null picture or kKeyOpaque. Pictures with a key installed are
// RLE-encoded: lock them (SDL_MUSTLOCK) before touching their pixels.
void ApplyKey(SDL_Surface* image, std::uint32_t key) noexcept;
// One pixel in the picture's own format (1 to 4 bytes per pixel); 0 outside
// the picture or when it cannot be read.
[[nodiscard]] std::uint32_t PixelAt(SDL_Surface* image, int x, int y);

// Decodes a picture file (BMP, PNG, JPEG or GIF, told by its content) at a
// stored path and applies key; null when it is none of these, cannot be
// decoded or declares a size larger than kMaxPictureSide.
[[nodiscard]] SurfacePtr LoadImageFile(std::string_view storedPath, std::uint32_t key);
// Decodes, fits into maxW x maxH (FitImage) and applies key.
[[nodiscard]] SurfacePtr LoadImageFitted(std::string_view storedPath, int maxW, int maxH,
                                         std::uint32_t key);
// Replaces image by its copy zoomed by min((maxW-1)/w, (maxH-1)/h), smoothed,
// so it is at most maxW-1 x maxH-1 and keeps its proportions (small pictures
// grow), and applies key. image becomes null when zooming fails.
void FitImage(SurfacePtr& image, int maxW, int maxH, std::uint32_t key);
// A new surface zoomed by the two factors; null for a null image, factors
// that are not positive, or a result larger than kMaxPictureSide.
[[nodiscard]] SurfacePtr ZoomImage(SDL_Surface* image, double zoomX, double zoomY, bool smooth);

} // namespace pelzo
