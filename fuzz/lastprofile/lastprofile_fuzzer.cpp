// The last-profile file: the name and settings record the main menu starts
// with, read and then used as the menus use them.

#include "authoring/ExerciseFiles.h"
#include "fuzz/support/FuzzSupport.h"
#include "users/CurrentProfile.h"
#include "users/TProfileSettings.h"

#include <cstring>

using namespace pelzo;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The profile and its name are globals that survive from one input to the next; without the
    // reset the checks on a refused file would see the previous input's values.
    ResetCurrentProfile();
    const auto file = fuzz::WriteScratchFile("last.prf", {data, size});
    if (!ReadLastProfile(file)) {
        // A refused file must leave no trace: the settings still equal the defaults byte for byte
        // and the name is still empty, so nothing is half loaded.
        PELZO_FUZZ_CHECK(std::memcmp(&currentProfile, &defaultProfile, sizeof currentProfile) == 0);
        PELZO_FUZZ_CHECK(profileName[0] == '\0');
        return 0;
    }
    PELZO_FUZZ_CHECK(std::strlen(profileName) < kProfileNameSize);
    // The field may be filled to its last byte with no terminator, so the length search is bounded
    // by the field's size.
    const std::string_view list(
        currentProfile.activityList,
        ::strnlen(currentProfile.activityList, TProfileSettings::kActivityListSize));
    if (IsPlainName(list)) {
        PELZO_FUZZ_CHECK(!ActivityListPath(list).empty());
    }
    // From here on the settings are checked through their accessors, which must return a usable
    // value whatever bytes the file held.
    const GameMode mode = currentProfile.Mode();
    PELZO_FUZZ_CHECK(mode == GameMode::Carriers || mode == GameMode::ActivityList);
    const std::int32_t colour = currentProfile.BackgroundColour();
    PELZO_FUZZ_CHECK(colour >= 0 && colour <= TProfileSettings::kMaxColour);
    const TDeviceSettings& device = currentProfile.deviceSettings;
    // Unsigned, so a negative kind turns into a huge number and fails the upper bound.
    const auto kind = static_cast<std::uint32_t>(device.Kind());
    PELZO_FUZZ_CHECK(kind >= 1 && kind <= 5);
    PELZO_FUZZ_CHECK(device.Port() >= TDeviceSettings::kMinPort &&
                     device.Port() <= TDeviceSettings::kMaxPort);
    PELZO_FUZZ_CHECK(device.ScanIntervalTenths() >= TDeviceSettings::kMinScanInterval &&
                     device.ScanIntervalTenths() <= TDeviceSettings::kMaxScanInterval);
    PELZO_FUZZ_CHECK(device.AcceptanceTenths() >= TDeviceSettings::kMinAcceptance &&
                     device.AcceptanceTenths() <= TDeviceSettings::kMaxAcceptance);
    PELZO_FUZZ_CHECK(device.JoystickSetting() >= TDeviceSettings::kMinJoystickSetting &&
                     device.JoystickSetting() <= TDeviceSettings::kMaxJoystickSetting);
    // Written back, the file reads as it was read.
    PELZO_FUZZ_CHECK(WriteLastProfile(file));
    // Copies are taken because the reset and the second read overwrite both globals.
    const TProfileSettings read = currentProfile;
    const std::string name = profileName;
    // Clears the globals, so a match below can only come from the written file and not from values
    // left in memory.
    ResetCurrentProfile();
    PELZO_FUZZ_CHECK(ReadLastProfile(file));
    // Compares raw bytes, so values the accessors would correct must also survive the write
    // unchanged.
    PELZO_FUZZ_CHECK(std::memcmp(&read, &currentProfile, sizeof read) == 0);
    PELZO_FUZZ_CHECK(name == profileName);
    return 0;
}
