// A resource archive file, opened and every entry decoded as the program
// decodes it: pictures (with the size check), the window icon, bitmap fonts,
// the string table and the palette.

#include "base/Shapes.h"
#include "base/TJoinElement.h"
#include "base/TJoinFile.h"
#include "base/TStringTable.h"
#include "core/WindowIcon.h"
#include "fuzz/support/FuzzSupport.h"
#include "fuzz/support/HeadlessSdl.h"
#include "graphics/TBitmapFont.h"
#include "graphics/TFont.h"

using namespace pelzo;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::StartHeadlessSdl();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto file = fuzz::WriteScratchFile("resource.bin", {data, size});
    TJoinFile archive(file.string());
    const int count = archive.Open();
    for (int position = 0; position < count; ++position) {
        const TJoinElement* entry = archive.EntryAt(position);
        PELZO_FUZZ_CHECK(entry != nullptr);
        const int type = entry->type;
        const int n = position - archive.FirstIndexOf(type);
        PELZO_FUZZ_CHECK(n >= 0);
        SurfacePtr shape = LoadShape(archive, type, n, kKeyTopLeft);
        const auto bytes = archive.ReadEntry(type, n);
        if (!bytes) {
            PELZO_FUZZ_CHECK(!shape);
            continue;
        }
        PELZO_FUZZ_CHECK(bytes->size() == entry->size);
        if (TBitmapFont::HasMagic(*bytes)) {
            if (auto font = TFont::FromBitmapBytes(*bytes)) {
                (void)font->TextWidth("Pelzo \xe0\xe8\xec\xf2\xf9 0123456789");
            }
        }
        if (auto table = TStringTable::FromBytes(*bytes)) {
            (void)table->GetText(0, 1);
        }
        if (type == 3 && n == 0) {
            (void)MakeWindowIcon(*bytes);
        }
    }
    // The packed loader reused for one entry after another.
    for (int position = 0; position < count; ++position) {
        if (const std::uint8_t* block = archive.LoadAt(position)) {
            archive.ReleaseData(block);
        }
    }
    return 0;
}
