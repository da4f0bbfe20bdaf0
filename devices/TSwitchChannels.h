#pragma once

#include "devices/DeviceConfig.h"

#include <array>
#include <cstdint>
#include <optional>

namespace pelzo {

// The six logical channels of an input device.
enum class Channel : int {
    Switch1 = 0, // select
    Switch2 = 1, // step; the scanning tick with one switch
    Up = 2,
    Right = 3,
    Down = 4,
    Left = 5,
};

inline constexpr int kChannelCount = 6;

// Bits of one channel in an event record's `device` word.
[[nodiscard]] constexpr std::uint32_t ChannelPressedBit(Channel c) {
    return 1u << (3 * static_cast<int>(c));
}
[[nodiscard]] constexpr std::uint32_t ChannelHeldBit(Channel c) {
    return 2u << (3 * static_cast<int>(c));
}
[[nodiscard]] constexpr std::uint32_t ChannelReleasedBit(Channel c) {
    return 4u << (3 * static_cast<int>(c));
}

using RawChannels = std::array<bool, kChannelCount>;

// Turns the raw on/off state of the six channels, sampled once per poll,
// into the pressed/held/released bits of the record: acceptance time for the
// switches, the one-switch scanning tick, plain edges for the directions.
// Knows nothing about where the states come from, so tests drive it with a
// scripted clock.
class TSwitchChannels final {
public:
    explicit TSwitchChannels(const DeviceConfig& config) : m_config(config) {}

    [[nodiscard]] std::uint32_t Update(const RawChannels& raw, std::uint32_t now);
    // When, after an Update at `now`, the bits would change without any
    // change of the raw states (a scanning tick, a press passing its
    // acceptance time); empty when only input can change them.
    [[nodiscard]] std::optional<std::uint32_t> NextChange(std::uint32_t now) const;

private:
    // The scanning tick is reported from this long before the end of a period.
    static constexpr std::uint32_t kScanLeadMs = 200;

    [[nodiscard]] std::uint32_t UpdateSwitch(int channel, bool raw, std::uint32_t now);
    [[nodiscard]] std::uint32_t UpdateScanTick(std::uint32_t now);
    [[nodiscard]] std::uint32_t UpdateDirection(int channel, bool on);

    DeviceConfig m_config;
    // The state each channel counted as in the previous poll (after the
    // acceptance time), so edges are reported once.
    RawChannels m_previous{};
    // When each switch channel went on; unset while it is off.
    std::array<std::optional<std::uint32_t>, 2> m_pressStart{};
    // Start of the current scanning period; unset until the next poll.
    std::optional<std::uint32_t> m_scanStart;
};

} // namespace pelzo
