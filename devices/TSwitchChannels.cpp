/*
 * Compares each channel's state with that of the previous poll and reports the difference as
 * pressed, held and released bits. Switches pass an acceptance delay first, directions go straight
 * through, and when scanning, channel 1 follows the clock instead of its raw input. NextChange
 * reads the state that Update leaves behind, so it belongs after it.
 */
#include "devices/TSwitchChannels.h"

namespace pelzo {

namespace {

// Going on gives pressed and held, staying on held, going off released, staying off nothing. A
// press on channel 1 gives 8 + 16 = 24.
[[nodiscard]] std::uint32_t Edges(int channel, bool before, bool now) {
    const auto c = static_cast<Channel>(channel);
    std::uint32_t bits = 0;
    if (now) {
        bits |= ChannelHeldBit(c);
        if (!before)
            bits |= ChannelPressedBit(c);
    } else if (before) {
        bits |= ChannelReleasedBit(c);
    }
    return bits;
}

} // namespace

std::uint32_t TSwitchChannels::Update(const RawChannels& raw, std::uint32_t now) {
    // Switch 1 goes first because an accepted press can move m_scanStart, which UpdateScanTick
    // reads in the same poll.
    std::uint32_t bits = UpdateSwitch(0, raw[0], now);
    bits |= m_config.Scanning() ? UpdateScanTick(now) : UpdateSwitch(1, raw[1], now);
    for (int c = static_cast<int>(Channel::Up); c < kChannelCount; ++c)
        bits |= UpdateDirection(c, raw[static_cast<std::size_t>(c)]);
    return bits;
}

std::uint32_t TSwitchChannels::UpdateSwitch(int channel, bool raw, std::uint32_t now) {
    const auto index = static_cast<std::size_t>(channel);
    auto& start = m_pressStart[index];
    bool on = raw;
    // The start time stays put while the input is on. With an acceptance time of 300, a press
    // first seen at 1000 is still off at 1300 and on at 1301.
    if (raw) {
        if (!start)
            start = now;
        // Unsigned difference: correct across the 49-day wrap of the clock.
        if (m_config.acceptanceMs != 0 && now - *start <= m_config.acceptanceMs)
            on = false;
    } else {
        start.reset();
    }
    const bool before = m_previous[index];
    m_previous[index] = on;
    // With one switch, every accepted press starts the scanning period anew.
    if (channel == 0 && on && !before && m_config.OneSwitch())
        m_scanStart = now;
    return Edges(channel, before, on);
}

std::uint32_t TSwitchChannels::UpdateScanTick(std::uint32_t now) {
    if (!m_scanStart)
        m_scanStart = now;
    const std::uint32_t period = m_config.scanIntervalMs;
    const std::uint32_t elapsed = now - *m_scanStart;
    const bool before = m_previous[1];
    // With a period of 1000 the tick is on from 800 ms and ends at the first poll past 1000. A
    // late poll can put pressed, held and released into one record.
    const bool on = elapsed + kScanLeadMs >= period;
    std::uint32_t bits = Edges(1, before, on);
    m_previous[1] = on;
    if (on && elapsed > period) {
        // End of the period: the step ends in this record and the next
        // period starts with the next poll.
        bits |= ChannelReleasedBit(Channel::Switch2);
        m_previous[1] = false;
        m_scanStart.reset();
    }
    return bits;
}

std::optional<std::uint32_t> TSwitchChannels::NextChange(std::uint32_t now) const {
    std::optional<std::uint32_t> next;
    const auto consider = [&next](std::uint32_t at) {
        if (!next || static_cast<std::int32_t>(at - *next) < 0)
            next = at;
    };
    const bool scanning = m_config.Scanning();
    if (scanning) {
        if (!m_scanStart) {
            consider(now); // the next poll starts the period
        } else {
            const std::uint32_t period = m_config.scanIntervalMs;
            // A period of 200 ms or less is on from its start; the test keeps the unsigned
            // subtraction from wrapping.
            const std::uint32_t on = period > kScanLeadMs ? period - kScanLeadMs : 0;
            consider(*m_scanStart + (m_previous[1] ? period + 1 : on));
        }
    }
    for (std::size_t channel = 0; channel < (scanning ? 1U : 2U); ++channel) {
        const auto& start = m_pressStart[channel];
        if (start && m_config.acceptanceMs != 0 && !m_previous[channel])
            consider(*start + m_config.acceptanceMs + 1);
    }
    return next;
}

std::uint32_t TSwitchChannels::UpdateDirection(int channel, bool on) {
    const auto index = static_cast<std::size_t>(channel);
    const bool before = m_previous[index];
    m_previous[index] = on;
    return Edges(channel, before, on);
}

} // namespace pelzo
