#pragma once

#include "devices/DeviceConfig.h"
#include "devices/TModemLines.h"
#include "devices/TSwitchChannels.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace pelzo {

struct TEvent;
class TJoystickInput;

// What a device needs from the program around it. Empty members mean the
// real thing: the program clock and the serial port named for the port.
struct DeviceEnvironment {
    std::function<std::uint32_t()> clock;
    std::function<std::unique_ptr<TModemLines>(int port)> openSwitchBox;
};

// The external input device of a game or of the device test: turns the
// keyboard, the mouse, a joystick or a serial switch box into the six
// channels of the event record's `device` word. Destroying it closes the
// port or joystick.
class TExtDevice final {
public:
    // Null when the settings have no device (`enabled` off) or the device
    // cannot be opened (no joystick, a port that is missing or is not a
    // character device); the game then runs with mouse and keyboard only.
    [[nodiscard]] static std::unique_ptr<TExtDevice> Start(const TDeviceSettings& settings,
                                                           DeviceEnvironment environment = {});
    [[nodiscard]] static std::unique_ptr<TExtDevice> Start(const DeviceConfig& config,
                                                           DeviceEnvironment environment = {});

    ~TExtDevice();
    TExtDevice(const TExtDevice&) = delete;
    TExtDevice& operator=(const TExtDevice&) = delete;

    // Fills the record's `device` bits; takes the key and mouse input the
    // device uses out of the record so that nothing else reacts to it.
    void Poll(TEvent& record);

    [[nodiscard]] const DeviceConfig& Config() const { return m_config; }

private:
    // A mouse direction stays on this long after the move that set it.
    static constexpr std::uint32_t kMouseDirectionHoldMs = 200;
    static constexpr int kMouseStepPixels = 10;
    static constexpr int kAxisThreshold = 16384;
    // How often the switch box's lines and the joystick are read while open.
    static constexpr std::uint32_t kReadIntervalMs = 5;

    TExtDevice(const DeviceConfig& config, DeviceEnvironment environment);

    [[nodiscard]] std::uint32_t Now() const;
    void ReadKeyboard(TEvent& record);
    void ReadMouse(TEvent& record, std::uint32_t now);
    void ReadJoystick();
    void ReadSwitchBox();
    // The two physical switch inputs of a mouse, joystick or switch box.
    void SetSwitches(bool first, bool second);
    // Asks the loop for a turn when the channels change without input.
    void AskForNextPoll(std::uint32_t now) const;

    DeviceConfig m_config;
    DeviceEnvironment m_environment;
    TSwitchChannels m_channels;
    // The input state of the six channels; keys and mouse directions keep
    // theirs between polls, the other inputs are read anew each time.
    RawChannels m_raw{};
    std::array<std::uint32_t, kChannelCount> m_directionStamp{};
    std::optional<std::pair<int, int>> m_lastPointer;
    std::unique_ptr<TModemLines> m_switchBox;
    std::unique_ptr<TJoystickInput> m_joystick;
};

} // namespace pelzo
