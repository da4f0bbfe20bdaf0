/*
 * Gives the stored settings to the program as values inside their ranges. Each accessor returns
 * the nearest bound for a value outside them, not the field's default, and is const, so the field
 * keeps its stored value.
 */
#include "users/TProfileSettings.h"

#include <algorithm>
#include <type_traits>

namespace pelzo {

static_assert(std::is_trivially_copyable_v<TProfileSettings>, "the record is copied as bytes");
static_assert(std::is_standard_layout_v<TProfileSettings>);

DeviceKind TDeviceSettings::Kind() const {
    // Clamping before the cast ensures a named enumerator: 0 becomes Keyboard and 9 becomes
    // NoSource.
    return static_cast<DeviceKind>(std::clamp<std::uint32_t>(kind, 1, 5));
}

ScanMode TDeviceSettings::Scanning() const {
    return static_cast<ScanMode>(std::clamp<std::int32_t>(scanMode, 1, 2));
}

std::uint32_t TDeviceSettings::Port() const {
    return std::clamp(port, kMinPort, kMaxPort);
}

std::int32_t TDeviceSettings::AcceptanceTenths() const {
    return std::clamp(setting1, kMinAcceptance, kMaxAcceptance);
}

std::int32_t TDeviceSettings::ScanIntervalTenths() const {
    // A stored 0 gives 5, so the interval is never shorter than half a second.
    return std::clamp(setting2, kMinScanInterval, kMaxScanInterval);
}

std::int32_t TDeviceSettings::JoystickSetting() const {
    return std::clamp(joystickSetting, kMinJoystickSetting, kMaxJoystickSetting);
}

GameMode TProfileSettings::Mode() const {
    return static_cast<GameMode>(std::clamp<std::uint32_t>(gameMode, 1, 2));
}

std::int32_t TProfileSettings::BackgroundColour() const {
    return std::clamp<std::int32_t>(backgroundColour, 0, kMaxColour);
}

} // namespace pelzo
