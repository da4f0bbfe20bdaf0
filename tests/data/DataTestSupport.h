#pragma once

// Small helpers shared by the data checks, and the one fixture for an
// archive the build made in the program folder.

#include "base/Shapes.h"
#include "base/TJoinFile.h"
#include "tests/support/BuiltProgram.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

namespace pelzo::test {

// Loads the archive ArchiveName() names in the program folder the build made
// ("resource.bin", "it/wave.bin"); a missing one fails the test at set-up.
// Base is ::testing::Test or a TestWithParam.
template <typename Base = ::testing::Test> class BuiltArchiveTest : public Base {
protected:
    void SetUp() override {
        const std::string name = ArchiveName();
        m_archive = TJoinFile::Load((test::BuiltProgramFolder() / name).string());
        ASSERT_NE(m_archive, nullptr) << name << " is missing from " << test::BuiltProgramFolder();
    }
    [[nodiscard]] virtual std::string ArchiveName() const = 0;

    [[nodiscard]] SurfacePtr Picture(int type, int n) { return LoadBmpEntry(*m_archive, type, n); }

    // The type holds exactly the positions 0 to count - 1, in order: a missing
    // position would shift its later entries, an extra one lets a request run
    // into the next type.
    void ExpectPositions(int type, int count) const {
        const int first = m_archive->FirstIndexOf(type);
        ASSERT_GE(first, 0) << "type " << type;
        for (int n = 0; n < count; ++n) {
            const auto* entry = m_archive->EntryAt(first + n);
            ASSERT_NE(entry, nullptr) << type << "," << n;
            EXPECT_EQ(entry->type, type) << "position " << n;
            EXPECT_EQ(entry->id, n);
        }
        const auto* after = m_archive->EntryAt(first + count);
        EXPECT_TRUE(after == nullptr || after->type != type)
            << "type " << type << " has extra entries";
    }

    std::unique_ptr<TJoinFile> m_archive;
};

// The raw pixel value at (x, y) in the surface's own format; the caller has
// locked the surface.
inline Uint32 PixelAt(const SDL_Surface& s, int x, int y) {
    Uint32 v = 0;
    const int bpp = s.format->BytesPerPixel;
    std::memcpy(&v, static_cast<const std::uint8_t*>(s.pixels) + y * s.pitch + x * bpp,
                static_cast<std::size_t>(bpp));
    return v;
}

} // namespace pelzo::test
