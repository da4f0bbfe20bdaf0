// Printing through a real CUPS scheduler: a private cupsd in a temporary
// folder with one PDF queue whose device is a file, so the test can see the
// document arrive. Skips when CUPS is not installed or cannot run here.

#include "hostlib/THostLibrary.h"

#include "base/SdlHandles.h"
#include "tests/hostlib/PdfPrintQueue.h"

#include <gtest/gtest.h>

namespace pelzo {
namespace {

class CupsPrintTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (const auto reason = m_queue.Start())
            GTEST_SKIP() << "CUPS printing test skipped: " << *reason;
    }
    [[nodiscard]] bool PdfArrived() const { return m_queue.PdfArrived(); }

    test::PdfPrintQueue m_queue;
    THostLibrary m_library{std::filesystem::path(PELZO_PROGRAM_DIR) / "libbrevotan.so"};
};

TEST_F(CupsPrintTest, ResultsTextArrivesAsPdf) {
    ASSERT_TRUE(m_library.PrintAsciiText(
        "Anna", std::vector<std::string>{"Elicottero: 0 errori", "Citt\xe0"}));
    EXPECT_TRUE(PdfArrived()) << m_queue.ErrorLog();
}

TEST_F(CupsPrintTest, TheScreenArrivesAsPdf) {
    SurfacePtr picture(SDL_CreateRGBSurfaceWithFormat(0, 80, 60, 16, SDL_PIXELFORMAT_RGB565));
    ASSERT_TRUE(picture);
    SDL_FillRect(picture.get(), nullptr, SDL_MapRGB(picture->format, 0, 128, 255));
    ASSERT_TRUE(m_library.PrintBitmap("Schermo", picture.get(), 1));
    EXPECT_TRUE(PdfArrived()) << m_queue.ErrorLog();
}

} // namespace
} // namespace pelzo
