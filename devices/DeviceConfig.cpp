/*
 * Turns a stored device record into the values the input code works with, read mostly through the
 * record's accessors.
 */
#include "devices/DeviceConfig.h"

namespace pelzo {

DeviceConfig MakeDeviceConfig(const TDeviceSettings& stored) {
    DeviceConfig config;
    config.enabled = stored.enabled != 0;
    config.kind = stored.Kind();
    config.scanMode = stored.Scanning();
    // Tests config.kind, so the kind has to be set first.
    config.direct = stored.direct != 0 && config.kind != DeviceKind::SwitchBox &&
                    config.kind != DeviceKind::NoSource;
    config.port = static_cast<int>(stored.Port());
    // The record counts in tenths of a second: 5 becomes 500 ms.
    config.acceptanceMs = static_cast<std::uint32_t>(stored.AcceptanceTenths()) * 100;
    config.scanIntervalMs = static_cast<std::uint32_t>(stored.ScanIntervalTenths()) * 100;
    config.joystickSetting = stored.JoystickSetting();
    config.joystickOption1 = stored.joystickOption1 != 0;
    config.joystickOption2 = stored.joystickOption2 != 0;
    return config;
}

} // namespace pelzo
