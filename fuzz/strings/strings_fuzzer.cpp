// A string table, from its bytes, every text of its index looked up.

#include "base/ByteReader.h"
#include "base/TStringTable.h"
#include "fuzz/support/FuzzSupport.h"

#include <cstring>

using namespace pelzo;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    const auto table = TStringTable::FromBytes(bytes);
    if (!table) {
        return 0;
    }
    // The keys the index records name, read here on their own.
    ByteReader in(bytes);
    const std::uint32_t count = in.U32();
    PELZO_FUZZ_CHECK(table->Count() == count);
    for (std::uint32_t i = 0; i < count && in.Ok(); ++i) {
        const std::uint32_t key = in.U32();
        (void)in.U32();
        const char* text =
            table->GetText(static_cast<int>(key >> 16), static_cast<int>(key & 0xFFFF));
        PELZO_FUZZ_CHECK(text != nullptr);
        (void)std::strlen(text);
    }
    PELZO_FUZZ_CHECK(std::strlen(table->GetText(-1, 70000)) < size + 1);
    return 0;
}
