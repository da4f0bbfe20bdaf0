// A picture as the program decodes it: a BMP entry of a resource archive,
// and a user's picture file (BMP, PNG, JPEG or GIF) fitted into a box, each
// with its transparency key.

#include "base/Shapes.h"
#include "base/TArchiveWriter.h"
#include "base/TJoinFile.h"
#include "fuzz/support/FuzzSupport.h"
#include "fuzz/support/HeadlessSdl.h"

using namespace pelzo;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::StartHeadlessSdl();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);

    TArchiveWriter writer(TArchiveWriter::Packing::Never);
    writer.Add(7, 0, "picture", {bytes.begin(), bytes.end()});
    const auto archiveFile = fuzz::Scratch() / "pictures.bin";
    if (writer.WriteFile(archiveFile)) {
        TJoinFile archive(archiveFile.string());
        if (archive.Open() == 1) {
            SurfacePtr entry = LoadShape(archive, 7, 0, kKeyBottomRight);
            if (entry) {
                PELZO_FUZZ_CHECK(entry->w <= kMaxPictureSide && entry->h <= kMaxPictureSide);
            }
        }
    }

    const auto picture = fuzz::WriteScratchFile("picture", bytes);
    SurfacePtr fitted = LoadImageFitted(picture.string(), 200, 150, kKeyTopLeft);
    if (fitted) {
        PELZO_FUZZ_CHECK(fitted->w <= 199 && fitted->h <= 149);
    }
    return 0;
}
