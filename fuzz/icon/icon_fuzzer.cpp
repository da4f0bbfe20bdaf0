// The window icon's BMP, as start-up makes the icon from it.

#include "core/WindowIcon.h"
#include "fuzz/support/FuzzSupport.h"
#include "fuzz/support/HeadlessSdl.h"

using namespace pelzo;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::StartHeadlessSdl();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const TIconResult made = MakeWindowIcon({data, size});
    // Start-up shows the error text of a refused icon: there must be one.
    PELZO_FUZZ_CHECK(made.icon ? made.error.empty() : !made.error.empty());
    return 0;
}
