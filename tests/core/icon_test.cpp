#include "core/WindowIcon.h"
#include "tests/core/ProgramFixture.h"
#include "tests/support/AllocationWatch.h"

#include <gtest/gtest.h>

namespace pelzo {
namespace {

TEST(WindowIcon, RefusesWhatCannotBeAnIcon) {
    const auto narrow = test::MakeBmp8(12, 16, [](int, int) -> std::uint8_t { return 3; });
    EXPECT_EQ(MakeWindowIcon(narrow).error, "Icon width must be a multiple of 8");
    EXPECT_EQ(MakeWindowIcon(test::MakeBmp24(16, 16)).error, "Icon must have a palette");
    const std::vector<std::uint8_t> garbage{'B', 'M', 1, 2, 3};
    const auto broken = MakeWindowIcon(garbage);
    EXPECT_FALSE(broken.icon);
    EXPECT_FALSE(broken.error.empty());
    EXPECT_FALSE(MakeWindowIcon({}).icon);
}

TEST(WindowIcon, ASizeBeyondAnyPictureIsRefusedBeforeDecoding) {
    // A 16 x 16 icon whose header claims 40000 x 40000: decoding it would
    // take 1.6 GB and seconds before failing on the missing pixels.
    const auto made = [] {
        const test::AllocationWatch watch;
        auto result = MakeWindowIcon(test::WithDeclaredBmpSize(
            test::MakeBmp8(16, 16, [](int, int) -> std::uint8_t { return 3; }), 40000, 40000));
        EXPECT_LT(test::AllocationWatch::Largest(), std::size_t{1} << 20);
        return result;
    }();
    EXPECT_FALSE(made.icon);
    EXPECT_EQ(made.error, "Picture size 40000 x 40000 is outside 1 to 8192 pixels a side");
}

TEST(WindowIcon, TopLeftColourIsTransparent) {
    // A 16 x 2 icon: colour 9 is the background, colour 2 marks pixels 1 and 8 of row 0.
    const auto bmp = test::MakeBmp8(
        16, 2, [](int x, int y) -> std::uint8_t { return (y == 0 && (x == 1 || x == 8)) ? 2 : 9; });
    const auto made = MakeWindowIcon(bmp);
    ASSERT_TRUE(made.icon) << made.error;
    const auto* pixels = static_cast<const std::uint32_t*>(made.icon->pixels);
    EXPECT_EQ(pixels[0] >> 24, 0U);
    EXPECT_EQ(pixels[1] >> 24, 255U);
    EXPECT_EQ(pixels[8] >> 24, 255U);

    RWopsPtr stream(SDL_RWFromConstMem(bmp.data(), static_cast<int>(bmp.size())));
    SurfacePtr decoded(SDL_LoadBMP_RW(stream.get(), 0));
    ASSERT_TRUE(decoded);
    // Row order, first pixel in the most significant bit.
    EXPECT_EQ(IconMask(*decoded), (std::vector<std::uint8_t>{0x40, 0x80, 0x00, 0x00}));
}

} // namespace
} // namespace pelzo
