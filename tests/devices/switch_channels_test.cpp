#include "devices/TSwitchChannels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

namespace pelzo {
namespace {

constexpr std::uint32_t kPressed1 = ChannelPressedBit(Channel::Switch1);
constexpr std::uint32_t kHeld1 = ChannelHeldBit(Channel::Switch1);
constexpr std::uint32_t kReleased1 = ChannelReleasedBit(Channel::Switch1);
constexpr std::uint32_t kPressed2 = ChannelPressedBit(Channel::Switch2);
constexpr std::uint32_t kReleased2 = ChannelReleasedBit(Channel::Switch2);

DeviceConfig Config(ScanMode mode, std::uint32_t acceptanceMs, std::uint32_t scanMs = 1000,
                    bool direct = false) {
    DeviceConfig config;
    config.enabled = true;
    config.scanMode = mode;
    config.acceptanceMs = acceptanceMs;
    config.scanIntervalMs = scanMs;
    config.direct = direct;
    return config;
}

TEST(SwitchChannels, BitLayoutMatchesTheEventRecord) {
    EXPECT_EQ(ChannelPressedBit(Channel::Switch1), 0x1u);
    EXPECT_EQ(ChannelHeldBit(Channel::Switch2), 0x10u);
    EXPECT_EQ(ChannelPressedBit(Channel::Up), 0x40u);
    EXPECT_EQ(ChannelPressedBit(Channel::Right), 0x200u);
    EXPECT_EQ(ChannelHeldBit(Channel::Down), 0x2000u);
    EXPECT_EQ(ChannelHeldBit(Channel::Left), 0x10000u);
}

// Polls every 10 ms while switch 1 is held from `pressAt` to `releaseAt` and
// returns the OR of all bits plus the times of the edges.
struct HoldResult {
    std::uint32_t allBits = 0;
    std::vector<std::uint32_t> pressedAt, releasedAt;
};

HoldResult HoldSwitch1(TSwitchChannels& channels, std::uint32_t pressAt, std::uint32_t releaseAt,
                       std::uint32_t end) {
    HoldResult run;
    for (std::uint32_t t = 0; t <= end; t += 10) {
        RawChannels raw{};
        raw[0] = t >= pressAt && t < releaseAt;
        const std::uint32_t bits = channels.Update(raw, 5000 + t);
        run.allBits |= bits;
        if (bits & kPressed1)
            run.pressedAt.push_back(t);
        if (bits & kReleased1)
            run.releasedAt.push_back(t);
        if ((bits & kHeld1) && !raw[0])
            ADD_FAILURE() << "held reported while the switch is off at " << t;
    }
    return run;
}

TEST(SwitchChannels, AcceptanceTimeFiltersShortTouches) {
    struct Case {
        std::uint32_t acceptanceMs, holdMs;
        bool reported;
        std::uint32_t pressedAt; // relative to the start of the hold
    };
    const Case cases[] = {
        {500, 300, false, 0},  {500, 500, false, 0}, // exactly the acceptance time is not enough
        {500, 600, true, 510}, {0, 10, true, 0},     {1000, 1200, true, 1010},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "acceptance " << c.acceptanceMs << " hold " << c.holdMs);
        TSwitchChannels channels(Config(ScanMode::TwoSwitches, c.acceptanceMs));
        const HoldResult run = HoldSwitch1(channels, 100, 100 + c.holdMs + 10, 3000);
        if (!c.reported) {
            EXPECT_EQ(run.allBits, 0u);
            continue;
        }
        ASSERT_EQ(run.pressedAt.size(), 1u);
        EXPECT_EQ(run.pressedAt[0], 100 + c.pressedAt);
        ASSERT_EQ(run.releasedAt.size(), 1u);
        EXPECT_EQ(run.releasedAt[0], 100 + c.holdMs + 10);
    }
}

// One switch, interval 2 s: the tick is pressed 1.8 s into every period and
// released with the end of the period; the period restarts at the next poll.
TEST(SwitchChannels, ScanningTickEveryPeriod) {
    TSwitchChannels channels(Config(ScanMode::OneSwitch, 0, 2000));
    std::vector<std::uint32_t> pressed, released;
    for (std::uint32_t t = 0; t <= 6500; t += 10) {
        const std::uint32_t bits = channels.Update(RawChannels{}, 100000 + t);
        if (bits & kPressed2)
            pressed.push_back(t);
        if (bits & kReleased2)
            released.push_back(t);
    }
    EXPECT_EQ(pressed, (std::vector<std::uint32_t>{1800, 3820, 5840}));
    EXPECT_EQ(released, (std::vector<std::uint32_t>{2010, 4030, 6050}));
}

// A loop that sleeps polls only when NextChange asks (or on input): the
// ticks and accepted presses still come on time, and nothing asks for a
// poll where only input can change the bits.
TEST(SwitchChannels, PollingOnlyWhenAskedKeepsEveryChangeOnTime) {
    struct Case {
        const char* name;
        DeviceConfig config;
        std::uint32_t pressAt; // switch 1 goes on (held to the end); 0 = never
        std::vector<std::uint32_t> pressed1, pressed2, released2;
    };
    const std::vector<Case> cases = {
        // Each period starts with the poll a millisecond after the last one
        // ended, as with a loop turn.
        {"one-switch scanning",
         Config(ScanMode::OneSwitch, 0, 2000),
         0,
         {},
         {1800, 3802, 5804},
         {2001, 4003, 6005}},
        {"acceptance time of a held switch",
         Config(ScanMode::TwoSwitches, 500),
         1000,
         {1501},
         {},
         {}},
        {"two switches, untouched", Config(ScanMode::TwoSwitches, 500), 0, {}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TSwitchChannels channels(c.config);
        std::vector<std::uint32_t> pressed1, pressed2, released2;
        std::uint32_t t = 0;
        int polls = 0;
        while (t <= 6500) {
            RawChannels raw{};
            raw[0] = c.pressAt != 0 && t >= c.pressAt;
            const std::uint32_t bits = channels.Update(raw, t);
            ++polls;
            if (bits & kPressed1)
                pressed1.push_back(t);
            if (bits & kPressed2)
                pressed2.push_back(t);
            if (bits & kReleased2)
                released2.push_back(t);
            std::optional<std::uint32_t> next = channels.NextChange(t);
            if (c.pressAt > t && (!next || *next > c.pressAt))
                next = c.pressAt; // the press is input: it wakes the loop
            if (!next)
                break;
            EXPECT_GE(*next, t);
            t = std::max(*next, t + 1);
        }
        EXPECT_EQ(pressed1, c.pressed1);
        EXPECT_EQ(pressed2, c.pressed2);
        EXPECT_EQ(released2, c.released2);
        EXPECT_LT(polls, 20);
    }
}

TEST(SwitchChannels, PressOfSwitch1RestartsTheScanningPeriod) {
    TSwitchChannels channels(Config(ScanMode::OneSwitch, 0, 2000));
    std::vector<std::uint32_t> pressed;
    for (std::uint32_t t = 0; t <= 4000; t += 10) {
        RawChannels raw{};
        raw[0] = t >= 1500 && t < 1600;
        const std::uint32_t bits = channels.Update(raw, t);
        if (bits & kPressed2)
            pressed.push_back(t);
    }
    // Without the press the tick would come at 1800.
    EXPECT_EQ(pressed, (std::vector<std::uint32_t>{3300}));
}

TEST(SwitchChannels, AcceptedPressRestartsScanningOnlyWhenAccepted) {
    TSwitchChannels channels(Config(ScanMode::OneSwitch, 500, 2000));
    std::vector<std::uint32_t> pressed;
    for (std::uint32_t t = 0; t <= 4000; t += 10) {
        RawChannels raw{};
        raw[0] = t >= 1000 && t < 1300; // too short to count
        const std::uint32_t bits = channels.Update(raw, t);
        if (bits & kPressed2)
            pressed.push_back(t);
    }
    EXPECT_EQ(pressed.front(), 1800u);
}

TEST(SwitchChannels, WithDirectionInputsChannel1IsNoTick) {
    TSwitchChannels channels(Config(ScanMode::OneSwitch, 0, 500, true));
    std::uint32_t all = 0;
    for (std::uint32_t t = 0; t <= 3000; t += 10)
        all |= channels.Update(RawChannels{}, t);
    EXPECT_EQ(all, 0u);
}

TEST(SwitchChannels, DirectionsHaveEdgesAndNoAcceptanceTime) {
    TSwitchChannels channels(Config(ScanMode::OneSwitch, 1000, 1000, true));
    RawChannels raw{};
    raw[static_cast<std::size_t>(Channel::Left)] = true;
    EXPECT_EQ(channels.Update(raw, 0),
              ChannelPressedBit(Channel::Left) | ChannelHeldBit(Channel::Left));
    EXPECT_EQ(channels.Update(raw, 10), ChannelHeldBit(Channel::Left));
    EXPECT_EQ(channels.Update(RawChannels{}, 20), ChannelReleasedBit(Channel::Left));
    EXPECT_EQ(channels.Update(RawChannels{}, 30), 0u);
}

TEST(SwitchChannels, ClockWrapDoesNotBreakAcceptance) {
    TSwitchChannels channels(Config(ScanMode::TwoSwitches, 500));
    RawChannels raw{};
    raw[0] = true;
    const std::uint32_t start = 0xFFFFFF00u;
    EXPECT_EQ(channels.Update(raw, start), 0u);
    EXPECT_EQ(channels.Update(raw, start + 400), 0u); // wraps past zero
    EXPECT_EQ(channels.Update(raw, start + 600), kPressed1 | kHeld1);
}

} // namespace
} // namespace pelzo
