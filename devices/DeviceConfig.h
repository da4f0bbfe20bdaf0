#pragma once

#include "users/TProfileSettings.h"

#include <cstdint>

namespace pelzo {

// The device part of a profile as the input code uses it: every number is
// inside its range (the stored record may hold anything, it comes from
// files), times are in milliseconds, and the rules between the fields hold.
struct DeviceConfig {
    bool enabled = false;
    DeviceKind kind = DeviceKind::Keyboard;
    ScanMode scanMode = ScanMode::OneSwitch;
    bool direct = false;
    int port = 1;
    std::uint32_t acceptanceMs = 0; // a switch counts once held longer than this
    std::uint32_t scanIntervalMs = 1000;
    // Carried along with the rest; no input behaviour depends on them.
    std::int32_t joystickSetting = 150;
    bool joystickOption1 = false;
    bool joystickOption2 = false;

    [[nodiscard]] bool OneSwitch() const { return scanMode == ScanMode::OneSwitch; }
    // One switch without direction inputs: channel 1 is the scanning tick.
    [[nodiscard]] bool Scanning() const { return OneSwitch() && !direct; }
};

// Clamps every field through the record's accessors; the switch box and the
// kind without input never have direction inputs.
[[nodiscard]] DeviceConfig MakeDeviceConfig(const TDeviceSettings& stored);

} // namespace pelzo
