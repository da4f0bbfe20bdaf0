/*
 * Checks how pictures are taken from an archive or from users' files, given a transparent colour
 * and zoomed to fit a space. The Shapes fixture draws a small palette picture with a different
 * index in each corner, packs it into an archive beside damaged entries and reads it back through
 * the loaders. Other tests feed cut, false or oversized files and expect a null picture, in one
 * case also watching how much memory is requested. The main archive is a pointer shared by the
 * whole program, so the fixture clears it after each test.
 */
#include "base/ByteWriter.h"
#include "base/Shapes.h"
#include "base/TArchiveWriter.h"
#include "base/TJoinFile.h"

#include "tests/support/AllocationWatch.h"
#include "tests/support/TempFolder.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

namespace pelzo {
namespace {

using Bytes = std::vector<std::uint8_t>;

// An 8-bit picture whose pixel (x, y) has palette index pick(x, y).
template <typename F> SurfacePtr IndexedPicture(int w, int h, F pick) {
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 8, SDL_PIXELFORMAT_INDEX8));
    std::array<SDL_Color, 256> colours{};
    // Index i gets the colour (i, 255 - i, 7), so no two indices share a colour and a lost or
    // reordered palette shows up.
    for (int i = 0; i < 256; ++i) {
        colours[static_cast<std::size_t>(i)] = {static_cast<Uint8>(i), static_cast<Uint8>(255 - i),
                                                7, 255};
    }
    SDL_SetPaletteColors(s->format->palette, colours.data(), 0, 256);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Rows may be padded, so a row starts at y times the pitch, not y times the width.
            static_cast<Uint8*>(s->pixels)[y * s->pitch + x] = static_cast<Uint8>(pick(x, y));
        }
    }
    return s;
}

Bytes BmpBytes(SDL_Surface* s) {
    // A memory stream of this kind cannot grow, so the buffer must be large enough from the start:
    // 1 MiB, far more than these small pictures need.
    std::vector<std::uint8_t> buffer(1 << 20);
    SDL_RWops* rw = SDL_RWFromMem(buffer.data(), static_cast<int>(buffer.size()));
    EXPECT_EQ(SDL_SaveBMP_RW(s, rw, 0), 0);
    // After saving, the stream position is the number of bytes written. It has to be read before
    // the stream is closed, which is why the save is told to leave it open.
    buffer.resize(static_cast<std::size_t>(SDL_RWtell(rw)));
    SDL_RWclose(rw);
    return buffer;
}

Uint32 Pixel8(SDL_Surface* s, int x, int y) {
    // SDL may keep a surface in a packed form, and then its pixels can be read only while it is
    // locked. The read below assumes one byte per pixel.
    SDL_LockSurface(s);
    const Uint32 v = static_cast<const Uint8*>(s->pixels)[y * s->pitch + x];
    SDL_UnlockSurface(s);
    return v;
}

std::optional<Uint32> ColourKey(SDL_Surface* s) {
    Uint32 key = 0;
    // Failure here means that no key is set. An empty result keeps that apart from a key whose
    // value is 0.
    if (SDL_GetColorKey(s, &key) != 0) {
        return std::nullopt;
    }
    return key;
}

class Shapes : public test::TempFolders {
protected:
    void SetUp() override {
        // The folders must exist before the archive can be written into them.
        TempFolders::SetUp();
        // Corners 1, 2, 3, 4; inside 9, with one pixel of the top-left colour.
        m_picture = IndexedPicture(6, 4, [](int x, int y) {
            if (x == 0 && y == 0)
                return 1;
            if (x == 5 && y == 0)
                return 2;
            if (x == 0 && y == 3)
                return 3;
            if (x == 5 && y == 3)
                return 4;
            if (x == 2 && y == 2)
                return 1;
            return 9;
        });
        TArchiveWriter writer;
        writer.Add(10, 0, "heli0", BmpBytes(m_picture.get()));
        // Has the two letters of a BMP file but ends long before its headers do.
        writer.Add(10, 1, "broken", {'B', 'M', 1, 2, 3});
        writer.Add(10, 2, "heli2", BmpBytes(m_picture.get()));
        writer.Add(11, 0, "text", {'n', 'o', 't', ' ', 'b', 'm', 'p'});
        WriteFile(m_shipped / "resource.bin", *writer.Build());
        m_archive = TJoinFile::Load("resource.bin");
        ASSERT_NE(m_archive, nullptr);
    }
    void TearDown() override {
        // The archive object dies with the fixture, so a pointer left here would reach freed
        // memory in a later test.
        SetMainArchive(nullptr);
        TempFolders::TearDown();
    }

    SurfacePtr m_picture;
    std::unique_ptr<TJoinFile> m_archive;
};

TEST_F(Shapes, BmpEntriesKeepTheirPaletteAndReleaseTheirBytes) {
    SurfacePtr s = LoadBmpEntry(*m_archive, 10, 0);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->w, 6);
    EXPECT_EQ(s->h, 4);
    ASSERT_NE(s->format->palette, nullptr);
    // From the palette rule for index 9: red 9, green 255 - 9 = 246.
    EXPECT_EQ(s->format->palette->colors[9].r, 9);
    EXPECT_EQ(s->format->palette->colors[9].g, 246);
    EXPECT_EQ(Pixel8(s.get(), 5, 3), 4u);
    // Once the picture is decoded the entry no longer holds its raw bytes. The same is checked
    // below for the damaged entry, so a failed decode releases them too.
    EXPECT_EQ(m_archive->EntryAt(0)->Data(), nullptr);

    EXPECT_EQ(LoadBmpEntry(*m_archive, 10, 1), nullptr); // damaged BMP
    EXPECT_EQ(LoadBmpEntry(*m_archive, 11, 0), nullptr); // not a BMP
    EXPECT_EQ(LoadBmpEntry(*m_archive, 12, 0), nullptr); // absent type
    EXPECT_EQ(m_archive->EntryAt(1)->Data(), nullptr);

    // The overload without an archive argument reads from the main archive and gives null until
    // one is set.
    EXPECT_EQ(LoadBmpEntry(10, 0), nullptr); // no main archive yet
    SetMainArchive(m_archive.get());
    EXPECT_NE(LoadBmpEntry(10, 2), nullptr);
    EXPECT_NE(LoadShape(10, 0, kKeyTopLeft), nullptr);
}

TEST_F(Shapes, KeysChooseTheTransparentColour) {
    struct Case {
        std::uint32_t key;
        std::optional<Uint32> expected;
    };
    // The corner keys read the pixel in that corner, hence 1 to 4. Another number, such as 24, is
    // used directly as the palette index, and the opaque key sets none.
    const std::vector<Case> cases = {
        {kKeyOpaque, std::nullopt}, {kKeyTopLeft, 1u},     {kKeyTopRight, 2u},
        {kKeyBottomLeft, 3u},       {kKeyBottomRight, 4u}, {24u, 24u},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << std::hex << "key 0x" << c.key);
        SurfacePtr s = LoadShape(*m_archive, 10, 0, c.key);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(ColourKey(s.get()), c.expected);
    }
    // A null surface must be accepted without effect.
    ApplyKey(nullptr, kKeyTopLeft);
}

TEST_F(Shapes, TopLeftKeyAlsoClearsTheSameColourInside) {
    SurfacePtr s = LoadShape(*m_archive, 10, 0, kKeyTopLeft);
    ASSERT_NE(s, nullptr);
    SurfacePtr target(SDL_CreateRGBSurfaceWithFormat(0, 6, 4, 32, SDL_PIXELFORMAT_ARGB8888));
    // A known background: after the blit, a pixel still in this colour was left out as
    // transparent.
    SDL_FillRect(target.get(), nullptr, 0xFF123456u);
    ASSERT_EQ(SDL_BlitSurface(s.get(), nullptr, target.get(), nullptr), 0);
    auto at = [&](int x, int y) {
        // The pitch is in bytes and a pixel here has four, so dividing by 4 gives the row length
        // in pixels.
        return static_cast<const Uint32*>(target->pixels)[y * target->pitch / 4 + x];
    };
    EXPECT_EQ(at(0, 0), 0xFF123456u);
    // This inner pixel has the same index as the top-left corner. A key applies to the colour
    // wherever it occurs, not just to the border.
    EXPECT_EQ(at(2, 2), 0xFF123456u);
    EXPECT_NE(at(1, 1), 0xFF123456u);
    EXPECT_NE(at(5, 0), 0xFF123456u);
}

TEST(Fitting, FittedPicturesLeaveTheirKeyColourOutOnTheScreen) {
    // A figure on a plain card, as teachers' pictures often are; zooming
    // gives it an alpha channel, and the screen has 16 bits per pixel.
    for (const Uint32 format : {SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_ARGB8888}) {
        SCOPED_TRACE(SDL_GetPixelFormatName(format));
        SurfacePtr image(SDL_CreateRGBSurfaceWithFormat(0, 40, 40, 32, format));
        SDL_FillRect(image.get(), nullptr, SDL_MapRGB(image->format, 255, 240, 200));
        // Covers 10 to 29 in both directions; doubled by the fit below, it lies at 20 to 59.
        const SDL_Rect figure{10, 10, 20, 20};
        SDL_FillRect(image.get(), &figure, SDL_MapRGB(image->format, 200, 0, 0));
        // A limit of 81 leaves 80 usable pixels, so the factor is 80 / 40 = 2 and the result fills
        // the screen exactly.
        FitImage(image, 81, 81, kKeyTopLeft);
        ASSERT_NE(image, nullptr);
        SurfacePtr screen(SDL_CreateRGBSurfaceWithFormat(0, 80, 80, 16, SDL_PIXELFORMAT_RGB565));
        const Uint32 sky = SDL_MapRGB(screen->format, 0, 0, 255);
        SDL_FillRect(screen.get(), nullptr, sky);
        ASSERT_EQ(SDL_BlitSurface(image.get(), nullptr, screen.get(), nullptr), 0);
        auto at = [&](int x, int y) {
            return static_cast<const Uint16*>(screen->pixels)[y * screen->pitch / 2 + x];
        };
        // Exact equality with the sky: a card pixel that was blended even partly would give
        // another value. Both of these points lie on the card, and the third lies in the figure.
        EXPECT_EQ(at(2, 2), sky);
        EXPECT_EQ(at(70, 5), sky);
        EXPECT_EQ(at(40, 40), SDL_MapRGB(screen->format, 200, 0, 0));
    }
}

TEST_F(Shapes, LoadShapesFillsSlotsAndWarnsAboutMissingOnes) {
    std::array<SurfacePtr, 3> slots;
    ::testing::internal::CaptureStderr();
    // No entry has type 99. That yields false without a warning, unlike a single bad picture
    // within a type that exists.
    EXPECT_FALSE(LoadShapes(*m_archive, slots, 99, 0, kKeyTopLeft));
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    for (const SurfacePtr& s : slots) {
        EXPECT_EQ(s, nullptr);
    }

    SurfacePtr keep(SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 8, SDL_PIXELFORMAT_INDEX8));
    SDL_Surface* kept = keep.get();
    // Slot 1 is filled beforehand because the entry meant for it is the broken one.
    slots[1] = std::move(keep);
    ::testing::internal::CaptureStderr();
    // One failure makes the result false but does not stop the loading: slots 0 and 2 are still
    // filled and keyed.
    EXPECT_FALSE(LoadShapes(*m_archive, slots, 10, 0, kKeyBottomRight));
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "Warning: Can't load shape 1\n");
    ASSERT_NE(slots[0], nullptr);
    EXPECT_EQ(slots[1].get(), kept); // the missing picture left its slot untouched
    ASSERT_NE(slots[2], nullptr);
    EXPECT_EQ(ColourKey(slots[2].get()), 4u);

    std::array<SurfacePtr, 1> one;
    // Starts at picture 2, so the first slot receives that one and the broken entry is not
    // touched.
    EXPECT_TRUE(LoadShapes(*m_archive, one, 10, 2, 0));
    ASSERT_NE(one[0], nullptr);
    EXPECT_EQ(ColourKey(one[0].get()), std::nullopt); // key 0 applies none

    // Leaves a gap, so the release has to cope with an empty slot among full ones.
    slots[0].reset();
    FreeShapes(slots);
    for (const SurfacePtr& s : slots) {
        EXPECT_EQ(s, nullptr);
    }
}

TEST_F(Shapes, DamagedBmpBytesNeverDecode) {
    const Bytes good = BmpBytes(m_picture.get());
    TArchiveWriter writer;
    // The cuts fall at nothing, the two signature bytes, the end of the 14-byte file header,
    // inside the info header, the end of both headers (14 + 40 = 54) and one byte before the end
    // of the pixels.
    for (std::size_t len : {std::size_t{0}, std::size_t{2}, std::size_t{14}, std::size_t{30},
                            std::size_t{54}, good.size() - 1}) {
        writer.Add(1, 0, "cut",
                   Bytes(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(len)));
    }
    ByteWriter huge;
    huge.Bytes(good);
    // The header now claims 100000 by 100000 pixels, ten thousand million bytes at 8 bits each,
    // while the data behind it still belong to a picture of 6 by 4.
    huge.PatchU32(18, 100000); // width
    huge.PatchU32(22, 100000); // height
    writer.Add(1, 0, "huge", huge.Take());
    WriteFile(m_user / "bad.bin", *writer.Build());
    TJoinFile archive("bad.bin");
    // Six cut pictures and the huge one.
    ASSERT_EQ(archive.Open(), 7);
    for (int n = 0; n < 7; ++n) {
        EXPECT_EQ(LoadBmpEntry(archive, 1, n), nullptr) << "entry " << n;
    }
}

TEST(Fitting, ZoomsByTheSmallerFactor) {
    struct Case {
        int w, h, maxW, maxH, expectedW, expectedH;
    };
    // The usable space is one pixel less than each limit. For 200x100 into 101x101 the factors are
    // 100 / 200 = 0.5 and 100 / 100 = 1; the smaller one gives 100x50. For 30x30 into 61x31 they
    // are 2 and 1, so the size stays as it is.
    const std::vector<Case> cases = {
        {200, 100, 101, 101, 100, 50},
        {100, 200, 101, 101, 50, 100},
        {10, 20, 101, 201, 100, 200}, // small pictures grow
        {30, 30, 61, 31, 30, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.w << "x" << c.h << " into " << c.maxW << "x" << c.maxH);
        SurfacePtr image(SDL_CreateRGBSurfaceWithFormat(0, c.w, c.h, 32, SDL_PIXELFORMAT_ARGB8888));
        SDL_FillRect(image.get(), nullptr, 0xFFFFFFFFu);
        FitImage(image, c.maxW, c.maxH, kKeyTopLeft);
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->w, c.expectedW);
        EXPECT_EQ(image->h, c.expectedH);
        EXPECT_TRUE(ColourKey(image.get()).has_value());
    }
    SurfacePtr image(SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ARGB8888));
    // A width limit of 1 leaves 1 - 1 = 0 pixels. The caller's pointer is then emptied instead of
    // keeping the unfitted picture.
    FitImage(image, 1, 50, kKeyOpaque); // no room at all
    EXPECT_EQ(image, nullptr);
    SurfacePtr none;
    // A picture that failed to load can be passed on as it is; it simply stays null.
    FitImage(none, 100, 100, kKeyOpaque);
    EXPECT_EQ(none, nullptr);
}

TEST(Fitting, ZoomRefusesImpossibleFactors) {
    SurfacePtr image(SDL_CreateRGBSurfaceWithFormat(0, 100, 100, 32, SDL_PIXELFORMAT_ARGB8888));
    EXPECT_EQ(ZoomImage(nullptr, 1.0, 1.0, true), nullptr);
    EXPECT_EQ(ZoomImage(image.get(), 0.0, 1.0, true), nullptr);
    EXPECT_EQ(ZoomImage(image.get(), 1.0, -2.0, true), nullptr);
    // Would be 100000 pixels wide.
    EXPECT_EQ(ZoomImage(image.get(), 1000.0, 1.0, true), nullptr); // far too large
    // The two factors are independent: 100 becomes 200 across and 50 down.
    SurfacePtr twice = ZoomImage(image.get(), 2.0, 0.5, false);
    ASSERT_NE(twice, nullptr);
    EXPECT_EQ(twice->w, 200);
    EXPECT_EQ(twice->h, 50);
}

using ImageFiles = test::TempFolders;

TEST_F(ImageFiles, UserPicturesDecodeOrGiveNull) {
    SurfacePtr picture(SDL_CreateRGBSurfaceWithFormat(0, 40, 20, 32, SDL_PIXELFORMAT_ARGB8888));
    SDL_FillRect(picture.get(), nullptr, 0xFF00FF00u);
    std::filesystem::create_directories(m_user / "foto");
    ASSERT_EQ(IMG_SavePNG(picture.get(), (m_user / "foto" / "verde.png").c_str()), 0);

    SurfacePtr loaded = LoadImageFile("foto\\verde.png", kKeyOpaque);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->w, 40);
    EXPECT_EQ(loaded->h, 20);
    // The usable space is 20 by 20, so the factors are 20 / 40 = 0.5 and 20 / 20 = 1, and the
    // smaller one gives 20x10.
    SurfacePtr fitted = LoadImageFitted("foto\\verde.png", 21, 21, kKeyTopLeft);
    ASSERT_NE(fitted, nullptr);
    EXPECT_EQ(fitted->w, 20);
    EXPECT_EQ(fitted->h, 10);

    const std::string png = ReadFile(m_user / "foto" / "verde.png");
    std::string huge = png;
    const char bigSide[4] = {0, 0, 0x7F, 0}; // 32512 pixels, big-endian
    // A PNG starts with an 8-byte signature, then the length and name of its first chunk at 4
    // bytes each. The width therefore begins at 16 and the height at 20.
    std::memcpy(&huge[16], bigSide, 4);
    std::memcpy(&huge[20], bigSide, 4);
    struct Case {
        const char* name;
        std::string bytes;
    };
    const std::vector<Case> cases = {
        {"empty.png", ""},
        {"garbage.png", "this is not a picture at all"},
        {"cut.png", png.substr(0, png.size() / 2)},
        {"huge.png", huge},
        {"cut.jpg", "\xFF\xD8\xFF\xE0\x00\x10JFIF"},
    };
    for (const Case& c : cases) {
        WriteFile(m_user / "foto" / c.name, c.bytes);
        // Both loaders get the same bytes, since fitting must also stop cleanly when there is no
        // decoded picture to zoom.
        EXPECT_EQ(LoadImageFile(std::string("foto\\") + c.name, kKeyOpaque), nullptr) << c.name;
        EXPECT_EQ(LoadImageFitted(std::string("foto\\") + c.name, 50, 50, kKeyOpaque), nullptr)
            << c.name;
    }
    EXPECT_EQ(LoadImageFile("foto\\missing.png", kKeyOpaque), nullptr);
}

TEST_F(ImageFiles, FewBytesClaimingAHugePictureAllocateNothingBig) {
    // A GIF of two 3 x 2 frames; the first frame's own size follows its
    // descriptor mark at byte 46.
    const Bytes gif = {0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0x03, 0x00, 0x02, 0x00, 0xf0, 0x00,
                       0x00, 0xff, 0x00, 0x00, 0x00, 0x00, 0x00, 0x21, 0xf9, 0x04, 0x00, 0x00,
                       0x00, 0x00, 0x00, 0x21, 0xff, 0x0b, 0x4e, 0x45, 0x54, 0x53, 0x43, 0x41,
                       0x50, 0x45, 0x32, 0x2e, 0x30, 0x03, 0x01, 0x00, 0x00, 0x00, 0x2c, 0x00,
                       0x00, 0x00, 0x00, 0x03, 0x00, 0x02, 0x00, 0x00, 0x02, 0x02, 0x84, 0x5f,
                       0x00, 0x21, 0xf9, 0x04, 0x00, 0x00, 0x00, 0x00, 0x00, 0x2c, 0x00, 0x00,
                       0x00, 0x00, 0x03, 0x00, 0x02, 0x00, 0x80, 0x00, 0x00, 0xff, 0x00, 0x00,
                       0x00, 0x02, 0x02, 0x84, 0x5f, 0x00, 0x3b};
    // The offsets patched below count from this mark: width at 46 + 5 = 51 and height at 46 + 7 =
    // 53. If the table is edited, this stops the test before the wrong bytes are changed.
    ASSERT_EQ(gif[46], 0x2c);
    Bytes bigFrame = gif;
    for (const std::size_t at : {51u, 53u}) { // 60000 x 60000 in a 3 x 2 screen
        // GIF stores the low byte first, so 0x60 followed by 0xEA reads as 0xEA60, which is 60000.
        bigFrame[at] = 0x60;
        bigFrame[at + 1] = 0xEA;
    }
    // The decoder skips a first frame it cannot decode (a code size of 66
    // bits) and would take the second, here 60000 x 60000.
    Bytes hiddenFrame = gif;
    // The second frame's mark; its width and height follow at 69 + 5 = 74 and 69 + 7 = 76.
    ASSERT_EQ(gif[69], 0x2c);
    hiddenFrame[56] = 0x42;
    for (const std::size_t at : {74u, 76u}) {
        hiddenFrame[at] = 0x60;
        hiddenFrame[at + 1] = 0xEA;
    }
    struct Case {
        const char* name;
        std::string bytes;
    };
    // The first two claim the size in a frame while the GIF's own screen stays 3 x 2, so checking
    // the screen size alone would miss them. The other two state it in their header or attributes,
    // with hardly any data behind it.
    const std::vector<Case> cases = {
        {"frame.gif", std::string(bigFrame.begin(), bigFrame.end())},
        {"hidden.gif", std::string(hiddenFrame.begin(), hiddenFrame.end())},
        {"photo.pnm", "P6\n60000 60000\n255\n" + std::string(64, '\0')},
        {"drawn.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"60000\" "
                      "height=\"60000\"><rect width=\"9\" height=\"9\"/></svg>"},
    };
    for (const Case& c : cases) {
        WriteFile(m_user / "foto" / c.name, c.bytes);
        // Created after the file has been written and anew for each case, so the limit below is
        // meant for the load.
        const test::AllocationWatch watch;
        EXPECT_EQ(LoadImageFitted(std::string("foto\\") + c.name, 50, 50, kKeyOpaque), nullptr)
            << c.name;
        // The limit is 16 MiB. A picture of 60000 x 60000 would need 3600 million bytes even at
        // one byte per pixel, so the two cannot be confused.
        EXPECT_LT(test::AllocationWatch::Largest(), std::size_t{16} << 20) << c.name;
    }

    // Frames after extension blocks, as animated GIFs have them, still decode.
    WriteFile(m_user / "foto" / "anim.gif", gif);
    // The unpatched bytes. Refusing oversized frames must not turn into refusing ordinary
    // animations, and the picture returned has the 3 x 2 size of the file.
    SurfacePtr first = LoadImageFile("foto\\anim.gif", kKeyOpaque);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->w, 3);
    EXPECT_EQ(first->h, 2);
}

} // namespace
} // namespace pelzo
