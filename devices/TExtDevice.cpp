/*
 * Reads one physical input per poll into m_raw, the on/off state of the six channels, and lets
 * m_channels turn that into the record's device bits. Start opens what the configured kind needs;
 * Poll then calls the matching reader, updates the channels and asks the loop for another turn
 * when the bits could change without an event. The keyboard and mouse readers also take their
 * input out of the record, so Poll has to run before other handlers see it.
 */
#include "devices/TExtDevice.h"

#include "core/KeyCodes.h"
#include "core/TClock.h"
#include "core/TEvent.h"
#include "devices/TJoystickInput.h"
#include "devices/TSerialPort.h"

namespace pelzo {

namespace {

constexpr auto Index(Channel c) {
    return static_cast<std::size_t>(c);
}

} // namespace

std::unique_ptr<TExtDevice> TExtDevice::Start(const TDeviceSettings& settings,
                                              DeviceEnvironment environment) {
    return Start(MakeDeviceConfig(settings), std::move(environment));
}

// An early return destroys the half-started device, so a caller gets either null or a device whose
// m_joystick or m_switchBox is set where its kind needs one. ReadJoystick and ReadSwitchBox rely
// on this and dereference them unchecked.
std::unique_ptr<TExtDevice> TExtDevice::Start(const DeviceConfig& config,
                                              DeviceEnvironment environment) {
    if (!config.enabled)
        return nullptr;
    std::unique_ptr<TExtDevice> device(new TExtDevice(config, std::move(environment)));
    switch (config.kind) {
    case DeviceKind::Joystick:
        device->m_joystick = TJoystickInput::OpenFirst();
        if (!device->m_joystick)
            return nullptr;
        break;
    case DeviceKind::SwitchBox:
        if (device->m_environment.openSwitchBox)
            device->m_switchBox = device->m_environment.openSwitchBox(config.port);
        else
            device->m_switchBox = TSerialPort::Open(
                SerialDevicePath(config.port, ConfiguredSerialDevice(config.port)));
        if (!device->m_switchBox)
            return nullptr;
        break;
    case DeviceKind::Keyboard:
    case DeviceKind::Mouse:
    case DeviceKind::NoSource:
        break;
    }
    return device;
}

TExtDevice::TExtDevice(const DeviceConfig& config, DeviceEnvironment environment)
    : m_config(config), m_environment(std::move(environment)), m_channels(config) {}

// Defined here because the header only forward-declares TJoystickInput, and unique_ptr needs the
// complete type to delete it.
TExtDevice::~TExtDevice() = default;

std::uint32_t TExtDevice::Now() const {
    return m_environment.clock ? m_environment.clock() : Ticks();
}

void TExtDevice::Poll(TEvent& record) {
    // Read once, so that the direction stamps, the channels and the wake-up all work with the same
    // time.
    const std::uint32_t now = Now();
    switch (m_config.kind) {
    case DeviceKind::Keyboard:
        ReadKeyboard(record);
        break;
    case DeviceKind::Mouse:
        ReadMouse(record, now);
        break;
    case DeviceKind::Joystick:
        ReadJoystick();
        break;
    case DeviceKind::SwitchBox:
        ReadSwitchBox();
        break;
    case DeviceKind::NoSource:
        // Returns before record.device is written, so the word stays as it came in and no wake-up
        // is asked for.
        return;
    }
    record.device = m_channels.Update(m_raw, now);
    AskForNextPoll(now);
}

void TExtDevice::AskForNextPoll(std::uint32_t now) const {
    std::optional<std::uint32_t> next = m_channels.NextChange(now);
    // Keeps the earlier time. The signed difference orders times across the clock's wrap: 5
    // against 0xFFFFFFF0 gives 21, so 5 counts as later.
    const auto consider = [&next](std::uint32_t at) {
        if (!next || static_cast<std::int32_t>(at - *next) < 0)
            next = at;
    };
    // A switch box's lines and a joystick are read, not announced.
    if (m_config.kind == DeviceKind::SwitchBox || m_config.kind == DeviceKind::Joystick)
        consider(now + kReadIntervalMs);
    if (m_config.kind == DeviceKind::Mouse && m_config.direct) {
        // ReadMouse drops a direction once more than 200 ms have passed, hence the extra 1: a move
        // stamped 1000 asks for a poll at 1201.
        for (auto c : {Channel::Up, Channel::Right, Channel::Down, Channel::Left}) {
            if (m_raw[Index(c)])
                consider(m_directionStamp[Index(c)] + kMouseDirectionHoldMs + 1);
        }
    }
    if (next) {
        // `now` may come from a clock of the caller's; the loop counts in
        // program-clock time.
        const auto left = static_cast<std::int32_t>(*next - now);
        WakeAt(Ticks() + static_cast<std::uint32_t>(std::max(left, 0)));
    }
}

void TExtDevice::ReadKeyboard(TEvent& record) {
    // A record without a key state leaves m_raw alone, so a held key stays on until its release
    // arrives.
    if (record.keyState == 0)
        return;
    std::optional<Channel> channel;
    switch (record.sym) {
    case key::Return:
        if (!m_config.OneSwitch())
            channel = Channel::Switch1;
        break;
    case key::Space:
        channel = m_config.OneSwitch() ? Channel::Switch1 : Channel::Switch2;
        break;
    case key::Up:
        if (m_config.direct)
            channel = Channel::Up;
        break;
    case key::Right:
        if (m_config.direct)
            channel = Channel::Right;
        break;
    case key::Down:
        if (m_config.direct)
            channel = Channel::Down;
        break;
    case key::Left:
        if (m_config.direct)
            channel = Channel::Left;
        break;
    default:
        break;
    }
    // Keys without a channel stay in the record for others, such as Return with one switch or the
    // arrows without direction inputs.
    if (!channel)
        return;
    if (record.keyState & ksPressed)
        m_raw[Index(*channel)] = true;
    else if (record.keyState & ksReleased)
        m_raw[Index(*channel)] = false;
    // The key belongs to the device, including the records that only say it
    // is still held or repeating: a held switch must not repeat into a dialog.
    record.ConsumeKey();
}

void TExtDevice::ReadMouse(TEvent& record, std::uint32_t now) {
    SetSwitches((record.buttons & mbLeftHeld) != 0, (record.buttons & mbRightHeld) != 0);
    if (m_config.direct) {
        if (record.moved) {
            if (m_lastPointer) {
                const int dx = record.x - m_lastPointer->first;
                const int dy = record.y - m_lastPointer->second;
                const auto stamp = [&](Channel c) {
                    m_raw[Index(c)] = true;
                    m_directionStamp[Index(c)] = now;
                };
                // The comparisons are strict, so 10 pixels do nothing and 11 count. A diagonal
                // move sets two channels: dx 12 with dy -15 turns on Up and Right.
                if (dy < -kMouseStepPixels)
                    stamp(Channel::Up);
                if (dx > kMouseStepPixels)
                    stamp(Channel::Right);
                if (dy > kMouseStepPixels)
                    stamp(Channel::Down);
                if (dx < -kMouseStepPixels)
                    stamp(Channel::Left);
            }
            // The first move only tells where the pointer is.
            m_lastPointer = std::pair{record.x, record.y};
        } else {
            // Directions expire only in polls without a move; the unsigned difference stays right
            // across the clock's wrap.
            for (auto c : {Channel::Up, Channel::Right, Channel::Down, Channel::Left}) {
                if (m_raw[Index(c)] && now - m_directionStamp[Index(c)] > kMouseDirectionHoldMs)
                    m_raw[Index(c)] = false;
            }
        }
    }
    // Cleared even without direction inputs, so mouse moves and buttons go no further while the
    // mouse is the device.
    record.moved = 0;
    record.buttons = 0;
}

void TExtDevice::ReadJoystick() {
    const JoystickState state = m_joystick->Read();
    SetSwitches(state.button1, state.button2);
    if (m_config.direct) {
        // Negative vertical means up. The threshold is half the axis range, and exactly 16384
        // still counts as centred.
        m_raw[Index(Channel::Up)] = state.vertical < -kAxisThreshold;
        m_raw[Index(Channel::Down)] = state.vertical > kAxisThreshold;
        m_raw[Index(Channel::Left)] = state.horizontal < -kAxisThreshold;
        m_raw[Index(Channel::Right)] = state.horizontal > kAxisThreshold;
    }
}

void TExtDevice::ReadSwitchBox() {
    const ModemStatus lines = m_switchBox->Read();
    SetSwitches(lines.cts, lines.dsr);
}

void TExtDevice::SetSwitches(bool first, bool second) {
    // With one switch either input is the switch; channel 1 is then the
    // scanning tick (or unused with direction inputs).
    if (m_config.OneSwitch()) {
        m_raw[Index(Channel::Switch1)] = first || second;
    } else {
        m_raw[Index(Channel::Switch1)] = first;
        m_raw[Index(Channel::Switch2)] = second;
    }
}

} // namespace pelzo
