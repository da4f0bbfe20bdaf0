#include "base/Shapes.h"

#include "base/ByteReader.h"
#include "base/FileAccess.h"
#include "base/TJoinFile.h"

#include <SDL2_rotozoom.h>
#include <SDL_image.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <optional>

namespace pelzo {

namespace {

// Picture files larger than this are not pictures a child's exercise needs.
constexpr std::size_t kMaxPictureFileBytes = 64u << 20;

struct Size {
    std::int64_t w{0};
    std::int64_t h{0};
};

bool SizeAcceptable(Size s) {
    return s.w > 0 && s.h > 0 && s.w <= kMaxPictureSide && s.h <= kMaxPictureSide;
}

// The picture size a BMP header declares (height may be negative for top-down pictures).
std::optional<Size> BmpSize(std::span<const std::uint8_t> bytes) {
    ByteReader in(bytes);
    if (in.U8() != 'B' || in.U8() != 'M') {
        return std::nullopt;
    }
    in.Seek(14);
    const std::uint32_t infoSize = in.U32();
    Size size;
    if (infoSize == 12) {
        size = {in.U16(), in.U16()};
    } else {
        size = {in.I32(), in.I32()};
    }
    if (!in.Ok()) {
        return std::nullopt;
    }
    size.h = std::abs(size.h);
    return size;
}

// LZW codes of a GIF are at most 12 bits wide.
constexpr std::uint8_t kMaxGifCodeSize = 12;

// The size of a GIF's first image, which is the picture decoded: its own
// descriptor gives it, and it may be larger than the screen size the header
// declares. Size{} (refused) when either is unusable, the image cannot be
// decoded or no image is found.
Size GifSize(std::span<const std::uint8_t> bytes) {
    ByteReader in(bytes);
    in.Seek(6);
    const Size screen{in.U16(), in.U16()};
    const std::uint8_t flags = in.U8();
    in.Skip(2);
    if ((flags & 0x80) != 0) {
        in.Skip(3u << ((flags & 7) + 1)); // global colour table
    }
    while (in.Ok() && SizeAcceptable(screen)) {
        const std::uint8_t block = in.U8();
        if (block == 0x2C) { // image descriptor: left, top, width, height, flags
            in.Skip(4);
            const Size image{in.U16(), in.U16()};
            const std::uint8_t imageFlags = in.U8();
            if ((imageFlags & 0x80) != 0) {
                in.Skip(3u << ((imageFlags & 7) + 1)); // local colour table
            }
            // The decoder skips an image whose code size it cannot take and
            // hunts the bytes after it for another, whose size nobody checked.
            const std::uint8_t codeSize = in.U8();
            return in.Ok() && codeSize <= kMaxGifCodeSize ? image : Size{};
        }
        if (block == 0x3B) { // trailer: no image at all
            return Size{};
        }
        if (block != 0x21) { // a stray byte, which the decoder skips as well
            continue;
        }
        in.Skip(1); // extension label, then sub-blocks up to an empty one
        for (std::uint8_t length = in.U8(); in.Ok() && length != 0; length = in.U8()) {
            in.Skip(length);
        }
    }
    return Size{};
}

// The size a picture file's header declares, for the picture formats the
// program takes (BMP, PNG, JPEG, GIF); nullopt for any other content. The
// image library knows more formats, but several of them (PCX, PNM, TIFF, SVG,
// XPM, ICO...) allocate the whole declared picture before reading a pixel, so
// a few bytes claiming 60000 x 60000 would take gigabytes.
std::optional<Size> DeclaredSize(std::span<const std::uint8_t> bytes) {
    static constexpr std::uint8_t kPng[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    if (bytes.size() >= 8 && std::memcmp(bytes.data(), kPng, 8) == 0) {
        ByteReader in(bytes);
        in.Seek(16);
        const Size size{in.U32BE(), in.U32BE()};
        return in.Ok() ? std::optional<Size>(size) : Size{};
    }
    if (bytes.size() >= 6 && (std::memcmp(bytes.data(), "GIF87a", 6) == 0 ||
                              std::memcmp(bytes.data(), "GIF89a", 6) == 0)) {
        return GifSize(bytes);
    }
    if (bytes.size() >= 2 && bytes[0] == 0xFF && bytes[1] == 0xD8) {
        // JPEG: walk the marker segments up to the first start-of-frame.
        ByteReader in(bytes);
        in.Seek(2);
        while (in.Ok() && in.Remaining() >= 4) {
            if (in.U8() != 0xFF) {
                return Size{};
            }
            const std::uint8_t marker = in.U8();
            if (marker == 0xFF || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
                continue;
            }
            const std::uint16_t length = in.U16BE();
            const bool startOfFrame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 &&
                                      marker != 0xC8 && marker != 0xCC;
            if (startOfFrame) {
                in.Skip(1);
                const std::int64_t h = in.U16BE();
                const std::int64_t w = in.U16BE();
                return in.Ok() ? std::optional<Size>(Size{w, h}) : Size{};
            }
            if (length < 2) {
                return Size{};
            }
            in.Skip(length - 2u);
        }
        return Size{};
    }
    if (bytes.size() >= 2 && bytes[0] == 'B' && bytes[1] == 'M') {
        const std::optional<Size> size = BmpSize(bytes);
        return size ? size : Size{};
    }
    return std::nullopt;
}

SurfacePtr DecodeChecked(std::span<const std::uint8_t> bytes, bool bmpOnly) {
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT32_MAX)) {
        SDL_SetError(bytes.empty() ? "No picture data" : "Picture data too large");
        return nullptr;
    }
    const std::optional<Size> declared = bmpOnly ? BmpSize(bytes) : DeclaredSize(bytes);
    if (!declared) {
        SDL_SetError(bmpOnly ? "Not a BMP picture" : "Not a BMP, PNG, JPEG or GIF picture");
        return nullptr;
    }
    if (!SizeAcceptable(*declared)) {
        SDL_SetError("Picture size %lld x %lld is outside 1 to %d pixels a side",
                     static_cast<long long>(declared->w), static_cast<long long>(declared->h),
                     kMaxPictureSide);
        return nullptr;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (rw == nullptr) {
        return nullptr;
    }
    SurfacePtr image(bmpOnly ? SDL_LoadBMP_RW(rw, 1) : IMG_Load_RW(rw, 1));
    if (image == nullptr || !SizeAcceptable({image->w, image->h})) {
        return nullptr;
    }
    return image;
}

} // namespace

std::uint32_t PixelAt(SDL_Surface* image, int x, int y) {
    if (image == nullptr || x < 0 || y < 0 || x >= image->w || y >= image->h ||
        SDL_LockSurface(image) != 0) {
        return 0;
    }
    const int bpp = image->format->BytesPerPixel;
    const std::uint8_t* p = static_cast<const std::uint8_t*>(image->pixels) +
                            static_cast<std::ptrdiff_t>(y) * image->pitch +
                            static_cast<std::ptrdiff_t>(x) * bpp;
    std::uint32_t value = 0;
    switch (bpp) {
    case 1:
        value = p[0];
        break;
    case 2: {
        std::uint16_t v16 = 0;
        std::memcpy(&v16, p, 2);
        value = v16;
        break;
    }
    case 3:
        value = SDL_BYTEORDER == SDL_LIL_ENDIAN ? (p[0] | (p[1] << 8) | (p[2] << 16))
                                                : ((p[0] << 16) | (p[1] << 8) | p[2]);
        break;
    default:
        std::memcpy(&value, p, 4);
        break;
    }
    SDL_UnlockSurface(image);
    return value;
}

SurfacePtr DecodeBmp(std::span<const std::uint8_t> bytes) {
    return DecodeChecked(bytes, true);
}

SurfacePtr LoadBmpEntry(TJoinFile& archive, int type, int n) {
    TJoinElement* entry = archive.GetEntry(type, n);
    if (entry == nullptr) {
        return nullptr;
    }
    SurfacePtr image = DecodeBmp(entry->Bytes());
    entry->ClearData();
    return image;
}

SurfacePtr LoadBmpEntry(int type, int n) {
    TJoinFile* archive = MainArchive();
    return archive != nullptr ? LoadBmpEntry(*archive, type, n) : nullptr;
}

SurfacePtr LoadShape(TJoinFile& archive, int type, int n, std::uint32_t key) {
    SurfacePtr image = LoadBmpEntry(archive, type, n);
    ApplyKey(image.get(), key);
    return image;
}

SurfacePtr LoadShape(int type, int n, std::uint32_t key) {
    TJoinFile* archive = MainArchive();
    return archive != nullptr ? LoadShape(*archive, type, n, key) : nullptr;
}

bool LoadShapes(TJoinFile& archive, std::span<SurfacePtr> slots, int type, int first,
                std::uint32_t key) {
    const int base = archive.FirstIndexOf(type);
    if (base < 0) {
        return false;
    }
    bool all = true;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const int n = first + static_cast<int>(i);
        SurfacePtr image = LoadBmpEntry(archive, type, n);
        if (image == nullptr) {
            std::fprintf(stderr, "Warning: Can't load shape %d\n", base + n);
            all = false;
            continue;
        }
        if (key != 0) {
            ApplyKey(image.get(), key);
        }
        slots[i] = std::move(image);
    }
    return all;
}

bool LoadShapes(std::span<SurfacePtr> slots, int type, int first, std::uint32_t key) {
    TJoinFile* archive = MainArchive();
    return archive != nullptr && LoadShapes(*archive, slots, type, first, key);
}

void FreeShapes(std::span<SurfacePtr> slots) noexcept {
    for (SurfacePtr& slot : slots) {
        slot.reset();
    }
}

namespace {

// Run-length acceleration of a picture with an alpha channel encodes its
// alpha alone and drops the colour key, so the key colour would be drawn. The
// keyed pixels therefore also get alpha 0: blending then leaves them out with
// or without acceleration.
void ClearAlphaOfKeyedPixels(SDL_Surface* image, std::uint32_t value) noexcept {
    const std::uint32_t alpha = image->format->Amask;
    const int bpp = image->format->BytesPerPixel;
    if (alpha == 0 || (bpp != 2 && bpp != 4) || SDL_LockSurface(image) != 0) {
        return;
    }
    for (int y = 0; y < image->h; ++y) {
        std::uint8_t* row = static_cast<std::uint8_t*>(image->pixels) +
                            static_cast<std::ptrdiff_t>(y) * image->pitch;
        for (int x = 0; x < image->w; ++x) {
            std::uint8_t* p = row + static_cast<std::ptrdiff_t>(x) * bpp;
            if (bpp == 4) {
                std::uint32_t v = 0;
                std::memcpy(&v, p, 4);
                if (v == value) {
                    v &= ~alpha;
                    std::memcpy(p, &v, 4);
                }
            } else {
                std::uint16_t v = 0;
                std::memcpy(&v, p, 2);
                if (v == value) {
                    v = static_cast<std::uint16_t>(v & ~alpha);
                    std::memcpy(p, &v, 2);
                }
            }
        }
    }
    SDL_UnlockSurface(image);
}

} // namespace

void ApplyKey(SDL_Surface* image, std::uint32_t key) noexcept {
    if (image == nullptr || key == kKeyOpaque || image->w <= 0 || image->h <= 0) {
        return;
    }
    const int right = image->w - 1;
    const int bottom = image->h - 1;
    std::uint32_t value = key;
    switch (key) {
    case kKeyTopLeft:
        value = PixelAt(image, 0, 0);
        break;
    case kKeyTopRight:
        value = PixelAt(image, right, 0);
        break;
    case kKeyBottomLeft:
        value = PixelAt(image, 0, bottom);
        break;
    case kKeyBottomRight:
        value = PixelAt(image, right, bottom);
        break;
    default:
        break;
    }
    SDL_SetColorKey(image, SDL_TRUE, value);
    ClearAlphaOfKeyedPixels(image, value);
    SDL_SetSurfaceRLE(image, 1);
}

SurfacePtr LoadImageFile(std::string_view storedPath, std::uint32_t key) {
    const std::optional<std::vector<std::uint8_t>> bytes =
        ReadWholeFile(storedPath, kMaxPictureFileBytes);
    if (!bytes) {
        return nullptr;
    }
    SurfacePtr image = DecodeChecked(*bytes, false);
    ApplyKey(image.get(), key);
    return image;
}

SurfacePtr LoadImageFitted(std::string_view storedPath, int maxW, int maxH, std::uint32_t key) {
    SurfacePtr image = LoadImageFile(storedPath, kKeyOpaque);
    FitImage(image, maxW, maxH, key);
    return image;
}

void FitImage(SurfacePtr& image, int maxW, int maxH, std::uint32_t key) {
    if (image == nullptr) {
        return;
    }
    const double factor = std::min(static_cast<double>(maxW - 1) / image->w,
                                   static_cast<double>(maxH - 1) / image->h);
    image = ZoomImage(image.get(), factor, factor, true);
    ApplyKey(image.get(), key);
}

SurfacePtr ZoomImage(SDL_Surface* image, double zoomX, double zoomY, bool smooth) {
    if (image == nullptr || !(zoomX > 0.0) || !(zoomY > 0.0) || !std::isfinite(zoomX) ||
        !std::isfinite(zoomY)) {
        return nullptr;
    }
    // The same rounding the zoom uses, checked before it allocates.
    const double w = std::floor(image->w * zoomX + 0.5);
    const double h = std::floor(image->h * zoomY + 0.5);
    if (w > kMaxPictureSide || h > kMaxPictureSide) {
        return nullptr;
    }
    return SurfacePtr(zoomSurface(image, zoomX, zoomY, smooth ? SMOOTHING_ON : SMOOTHING_OFF));
}

} // namespace pelzo
