#pragma once

// One child's settings as a plain 316-byte image. The same bytes are stored in
// the user registry, written into the results log at every game start and kept
// in the last-profile file, so the layout below is a file format: every offset,
// width and padding byte is fixed.
//
// Stored bytes are never "repaired" when read. A field that holds a value out
// of its range (from an old or damaged file) is clamped by the accessor that
// uses it, so the record written back is the record that was read.

#include <bit>
#include <cstddef>
#include <cstdint>

namespace pelzo {

static_assert(std::endian::native == std::endian::little,
              "the profile record is stored as the host's byte image");

enum class GameMode : std::uint32_t { Carriers = 1, ActivityList = 2 };
enum class DeviceKind : std::uint32_t {
    Keyboard = 1,
    Mouse = 2,
    Joystick = 3,
    SwitchBox = 4,
    NoSource = 5
};
enum class ScanMode : std::int32_t { OneSwitch = 1, TwoSwitches = 2 };

struct TDeviceSettings {
    std::uint8_t enabled = 0;
    std::uint8_t padding1[3] = {};
    std::uint32_t kind = 1;
    std::int32_t scanMode = 1;
    std::uint8_t direct = 0;
    std::uint8_t padding2[3] = {};
    std::uint32_t port = 1;
    std::int32_t setting1 = 0;  // acceptance time, tenths of a second
    std::int32_t setting2 = 10; // scanning interval, tenths of a second
    std::int32_t joystickSetting = 150;
    std::uint8_t joystickOption1 = 0;
    std::uint8_t joystickOption2 = 0;
    std::uint8_t fifthKind = 0;
    std::uint8_t unused = 0;

    static constexpr std::uint32_t kMinPort = 1, kMaxPort = 4;
    static constexpr std::int32_t kMinAcceptance = 0, kMaxAcceptance = 10;
    static constexpr std::int32_t kMinScanInterval = 5, kMaxScanInterval = 50;
    static constexpr std::int32_t kMinJoystickSetting = 5, kMaxJoystickSetting = 200;

    // Values as the program uses them: always inside their ranges.
    [[nodiscard]] DeviceKind Kind() const;
    [[nodiscard]] ScanMode Scanning() const;
    [[nodiscard]] std::uint32_t Port() const;
    [[nodiscard]] std::int32_t AcceptanceTenths() const;
    [[nodiscard]] std::int32_t ScanIntervalTenths() const;
    [[nodiscard]] std::int32_t JoystickSetting() const;
};

static_assert(sizeof(TDeviceSettings) == 36);
static_assert(offsetof(TDeviceSettings, kind) == 4);
static_assert(offsetof(TDeviceSettings, scanMode) == 8);
static_assert(offsetof(TDeviceSettings, direct) == 12);
static_assert(offsetof(TDeviceSettings, port) == 16);
static_assert(offsetof(TDeviceSettings, setting1) == 20);
static_assert(offsetof(TDeviceSettings, setting2) == 24);
static_assert(offsetof(TDeviceSettings, joystickSetting) == 28);
static_assert(offsetof(TDeviceSettings, joystickOption1) == 32);
static_assert(offsetof(TDeviceSettings, fifthKind) == 34);

struct TProfileSettings {
    static constexpr std::size_t kActivityListSize = 256;
    static constexpr std::size_t kCarrierCount = 6;
    static constexpr std::int32_t kMaxColour = 31;

    std::uint8_t saveResults = 0;
    std::uint8_t demonstration = 1;
    std::uint8_t keepEnds = 0;
    std::uint8_t backgroundPicture = 1;
    std::uint8_t feedbackSounds = 1;
    std::uint8_t carrierSounds = 1;
    std::uint8_t music = 1;
    char activityList[kActivityListSize] = {};
    std::uint8_t carriers[kCarrierCount] = {1, 1, 1, 1, 1, 1};
    std::uint8_t padding[3] = {};
    std::int32_t backgroundColour = 0;
    std::uint32_t gameMode = 1;
    TDeviceSettings deviceSettings;

    [[nodiscard]] GameMode Mode() const;
    [[nodiscard]] std::int32_t BackgroundColour() const;
};

static_assert(sizeof(TProfileSettings) == 316);
static_assert(offsetof(TProfileSettings, demonstration) == 1);
static_assert(offsetof(TProfileSettings, music) == 6);
static_assert(offsetof(TProfileSettings, activityList) == 7);
static_assert(offsetof(TProfileSettings, carriers) == 263);
static_assert(offsetof(TProfileSettings, padding) == 269);
static_assert(offsetof(TProfileSettings, backgroundColour) == 272);
static_assert(offsetof(TProfileSettings, gameMode) == 276);
static_assert(offsetof(TProfileSettings, deviceSettings) == 280);

// The defaults of a fresh start: carriers mode with every carrier, demonstration,
// picture backgrounds, all sounds and music, results not saved, no device.
inline constexpr TProfileSettings defaultProfile{};

} // namespace pelzo
