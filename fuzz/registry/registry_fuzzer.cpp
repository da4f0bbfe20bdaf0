// The user registry file (DATA/USERS.ZRN): loaded, every profile looked up,
// a profile added and the registry written and read back.

#include "fuzz/support/FuzzSupport.h"
#include "users/TDataFile.h"
#include "users/TProfileSettings.h"

#include <cstring>

using namespace pelzo;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto dataDir = fuzz::FreshScratchFolder("registry");
    fuzz::WriteScratchFile("registry/DATA/USERS.ZRN", {data, size});

    const auto registry = TDataFile::Open(sizeof(TProfileSettings), dataDir);
    PELZO_FUZZ_CHECK(registry != nullptr);
    const std::vector<std::string> names = registry->Names();
    PELZO_FUZZ_CHECK(names.size() == registry->Records().size());
    for (const std::string& name : names) {
        const TDataFile::Record* record = registry->Find(name);
        PELZO_FUZZ_CHECK(record != nullptr);
        PELZO_FUZZ_CHECK(record->data.size() == sizeof(TProfileSettings));
        TProfileSettings profile;
        PELZO_FUZZ_CHECK(TDataFile::LookupProfile(
            dataDir, name, {reinterpret_cast<std::uint8_t*>(&profile), sizeof profile}));
        (void)profile.Mode();
        (void)profile.BackgroundColour();
        (void)profile.deviceSettings.Kind();
        (void)profile.deviceSettings.ScanIntervalTenths();
    }

    // Whatever was in the file, a new child is added and every readable
    // profile survives the write.
    const TProfileSettings fresh = defaultProfile;
    const bool added =
        registry->Add("Fuzzy Child", {reinterpret_cast<const std::uint8_t*>(&fresh), sizeof fresh});
    if (!registry->Save()) {
        return 0;
    }
    const auto reread = TDataFile::Open(sizeof(TProfileSettings), dataDir);
    PELZO_FUZZ_CHECK(reread != nullptr);
    PELZO_FUZZ_CHECK(reread->Records().size() == names.size() + (added ? 1 : 0));
    for (const std::string& name : names) {
        PELZO_FUZZ_CHECK(reread->Find(name) != nullptr);
    }
    PELZO_FUZZ_CHECK(reread->Find("Fuzzy Child") != nullptr);
    return 0;
}
