/*
 * Drives TExtDevice the way a main loop would: Start turns stored settings into a device, and each
 * Poll takes one TEvent and reports the switches and directions in its device bits. A channel owns
 * three bits in a row, pressed, held and released, so the first switch uses 0x1, 0x2 and 0x4 and
 * the second begins at 0x8. Time comes from a fake clock that the tests advance by hand between
 * polls. Keyboard and mouse input arrives in the record itself, while modem lines and joystick are
 * replaced by a fake and by SDL's virtual joystick. The clock and the fake's state are reached by
 * pointer, so they must outlive the device.
 */
#include "devices/TExtDevice.h"

#include "core/KeyCodes.h"
#include "core/TEvent.h"

#include <SDL.h>
#include <cstring>
#include <gtest/gtest.h>

namespace pelzo {
namespace {

struct FakeClock {
    std::uint32_t now = 10000;
    std::function<std::uint32_t()> Source() {
        // The function captures this, so the clock must not be moved or destroyed while a device
        // holds it. Changing now is seen at the next call.
        return [this] { return now; };
    }
};

// The enums are stored as plain integers, as in the settings record, which is why a record can
// also hold values outside the enums. Fields not set here keep their defaults.
TDeviceSettings Settings(DeviceKind kind, ScanMode mode, bool direct = false) {
    TDeviceSettings settings;
    settings.enabled = 1;
    settings.kind = static_cast<std::uint32_t>(kind);
    settings.scanMode = static_cast<std::int32_t>(mode);
    settings.direct = direct ? 1 : 0;
    return settings;
}

// Fills both sym and key, so a test can tell whether a consumed record had both cleared.
TEvent KeyRecord(int sym, std::uint32_t state) {
    TEvent record;
    record.keyState = state;
    record.sym = sym;
    record.key = sym;
    return record;
}

TEST(ExtDevice, DisabledSettingsGiveNoDevice) {
    TDeviceSettings settings = Settings(DeviceKind::Keyboard, ScanMode::TwoSwitches);
    // The other fields describe a valid keyboard device, so the null result comes from this one
    // alone.
    settings.enabled = 0;
    EXPECT_EQ(TExtDevice::Start(settings), nullptr);
}

TEST(ExtDevice, StoredFieldsOutOfRangeAreClampedWhenUsed) {
    TDeviceSettings settings = Settings(DeviceKind::Keyboard, ScanMode::OneSwitch);
    struct Case {
        std::uint32_t kind;
        std::int32_t scanMode, setting1, setting2;
        std::uint32_t port;
        DeviceKind expectedKind;
        ScanMode expectedMode;
        std::uint32_t acceptanceMs, scanMs;
        int expectedPort;
    };
    // setting1 counts tenths of a second and is held to 0..10: -3 gives 0, 5 gives 500 ms, 11
    // gives 1000. setting2 uses the same unit with results from 500 to 5000 ms: 0 gives 500, 20
    // gives 2000, 51 gives 5000. Ports are held to 1..4, and an unknown kind such as 99 becomes
    // NoSource.
    const Case cases[] = {
        {0, 0, -3, 0, 0, DeviceKind::Keyboard, ScanMode::OneSwitch, 0, 500, 1},
        {99, 7, 11, 51, 9, DeviceKind::NoSource, ScanMode::TwoSwitches, 1000, 5000, 4},
        {3, 2, 5, 20, 2, DeviceKind::Joystick, ScanMode::TwoSwitches, 500, 2000, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " setting1 " << c.setting1);
        settings.kind = c.kind;
        settings.scanMode = c.scanMode;
        settings.setting1 = c.setting1;
        settings.setting2 = c.setting2;
        settings.port = c.port;
        // The clamped values go into the config only. The byte comparison below shows that the
        // stored settings keep what they held, even when it was out of range.
        const TDeviceSettings before = settings;
        const DeviceConfig config = MakeDeviceConfig(settings);
        EXPECT_EQ(config.kind, c.expectedKind);
        EXPECT_EQ(config.scanMode, c.expectedMode);
        EXPECT_EQ(config.acceptanceMs, c.acceptanceMs);
        EXPECT_EQ(config.scanIntervalMs, c.scanMs);
        EXPECT_EQ(config.port, c.expectedPort);
        EXPECT_EQ(std::memcmp(&before, &settings, sizeof settings), 0);
    }
}

TEST(ExtDevice, DirectionInputsAreOffForSwitchBoxAndNoInputKinds) {
    // Directions are asked for in each call, so the false comes from the kind of device and not
    // from the setting.
    for (auto kind : {DeviceKind::SwitchBox, DeviceKind::NoSource})
        EXPECT_FALSE(MakeDeviceConfig(Settings(kind, ScanMode::OneSwitch, true)).direct);
    EXPECT_TRUE(MakeDeviceConfig(Settings(DeviceKind::Mouse, ScanMode::OneSwitch, true)).direct);
}

TEST(ExtDevice, KeyboardSwitchKeysAreConsumed) {
    struct Case {
        ScanMode mode;
        bool direct;
        int sym;
        bool consumed;
        Channel channel;
    };
    // With one switch, Space is the switch and Return stays an ordinary key; with two, Return is
    // the first and Space the second. Arrow keys count only when direct is on. In the rows that
    // are not consumed, channel names the one that must stay unpressed.
    const Case cases[] = {
        {ScanMode::TwoSwitches, false, key::Return, true, Channel::Switch1},
        {ScanMode::TwoSwitches, false, key::Space, true, Channel::Switch2},
        {ScanMode::OneSwitch, false, key::Space, true, Channel::Switch1},
        {ScanMode::OneSwitch, false, key::Return, false, Channel::Switch1},
        {ScanMode::OneSwitch, true, key::Up, true, Channel::Up},
        {ScanMode::OneSwitch, true, key::Left, true, Channel::Left},
        {ScanMode::TwoSwitches, false, key::Up, false, Channel::Up},
        {ScanMode::TwoSwitches, false, 'a', false, Channel::Switch1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "sym " << c.sym << " mode " << static_cast<int>(c.mode)
                                        << " direct " << c.direct);
        FakeClock clock;
        // The environment holds the fake clock and an empty opener, which is enough for a device
        // that uses no switch box.
        auto device = TExtDevice::Start(Settings(DeviceKind::Keyboard, c.mode, c.direct),
                                        {clock.Source(), {}});
        ASSERT_NE(device, nullptr);
        TEvent press = KeyRecord(c.sym, ksPressed);
        device->Poll(press);
        // Channel n has its pressed bit at position 3n, so the second switch, n = 1, gives 0x8.
        const std::uint32_t pressedBit = 1u << (3 * static_cast<int>(c.channel));
        if (!c.consumed) {
            EXPECT_EQ(press.sym, c.sym);
            EXPECT_EQ(press.keyState, ksPressed);
            EXPECT_EQ(press.device & pressedBit, 0u);
            // A key that passes through ends its case here; the held and released steps below are
            // for switch keys only.
            continue;
        }
        EXPECT_EQ(press.keyState, 0u);
        EXPECT_EQ(press.sym, 0);
        EXPECT_EQ(press.key, 0);
        EXPECT_TRUE(press.ChannelPressed(static_cast<int>(c.channel)));

        // Held and repeating records of the switch key stay away from the dialogs too.
        clock.now += 300;
        TEvent held = KeyRecord(c.sym, ksHeld | ksRepeat);
        device->Poll(held);
        EXPECT_EQ(held.keyState, 0u);
        EXPECT_TRUE(held.ChannelHeld(static_cast<int>(c.channel)));
        EXPECT_FALSE(held.ChannelPressed(static_cast<int>(c.channel)));

        TEvent release = KeyRecord(c.sym, ksReleased);
        device->Poll(release);
        EXPECT_EQ(release.keyState, 0u);
        EXPECT_TRUE(release.ChannelReleased(static_cast<int>(c.channel)));
    }
}

TEST(ExtDevice, MouseButtonsAreTheSwitches) {
    struct Case {
        ScanMode mode;
        std::uint32_t buttons;
        std::uint32_t expectedHeld; // device bits
    };
    // 0x2 is the held bit of the first switch and 0x10 that of the second. With one switch either
    // button will do; with two, left and right are separate.
    const Case cases[] = {
        {ScanMode::OneSwitch, mbLeftHeld, 0x2},
        {ScanMode::OneSwitch, mbRightHeld, 0x2},
        {ScanMode::TwoSwitches, mbLeftHeld, 0x2},
        {ScanMode::TwoSwitches, mbRightHeld, 0x10},
        {ScanMode::TwoSwitches, mbLeftHeld | mbRightHeld, 0x12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "buttons " << c.buttons);
        FakeClock clock;
        auto device = TExtDevice::Start(Settings(DeviceKind::Mouse, c.mode), {clock.Source(), {}});
        ASSERT_NE(device, nullptr);
        TEvent record;
        // The pressed flag is added to each case. In the row with only the right button held it
        // must not raise the first switch, so the held flags decide. It also has to be gone
        // afterwards, since the whole button state is cleared.
        record.buttons = c.buttons | mbLeftPressed;
        record.moved = 1;
        device->Poll(record);
        EXPECT_EQ(record.device & 0x12u, c.expectedHeld);
        EXPECT_EQ(record.buttons, 0u);
        EXPECT_EQ(record.moved, 0);
    }
}

TEST(ExtDevice, MouseJumpSetsADirectionFor200ms) {
    FakeClock clock;
    auto device = TExtDevice::Start(Settings(DeviceKind::Mouse, ScanMode::OneSwitch, true),
                                    {clock.Source(), {}});
    ASSERT_NE(device, nullptr);
    // Sends one mouse position and returns the device bits. The device measures from the position
    // it saw before, so the order of the calls below matters.
    const auto move = [&](int x, int y) {
        TEvent record;
        record.x = x;
        record.y = y;
        record.moved = 1;
        device->Poll(record);
        return record.device;
    };
    // A release is reported only by a poll, so time has to be followed by a record even when the
    // mouse rests.
    const auto still = [&] {
        TEvent record;
        device->Poll(record);
        return record.device;
    };
    EXPECT_EQ(move(400, 300), 0u); // first position only
    EXPECT_EQ(move(410, 300), 0u); // 10 pixels is not a jump
    // From 410 to 421 is 11 pixels, one more than the step above that did not count.
    const std::uint32_t jump = move(421, 300);
    EXPECT_EQ(jump, ChannelPressedBit(Channel::Right) | ChannelHeldBit(Channel::Right));
    clock.now += 150;
    EXPECT_EQ(move(432, 300), ChannelHeldBit(Channel::Right)); // a second jump restamps
    // Now 350 ms after the first jump but exactly 200 after the second. The direction is still
    // held, so the time runs from the later jump and includes its last millisecond.
    clock.now += 200;
    EXPECT_EQ(still(), ChannelHeldBit(Channel::Right));
    clock.now += 1;
    EXPECT_EQ(still(), ChannelReleasedBit(Channel::Right));

    // The last position was (432, 300), so this moves 12 left and 20 up. Both distances count as
    // jumps, and two directions start together.
    const std::uint32_t diagonal = move(420, 280);
    EXPECT_EQ(diagonal & (ChannelPressedBit(Channel::Up) | ChannelPressedBit(Channel::Left)),
              ChannelPressedBit(Channel::Up) | ChannelPressedBit(Channel::Left));
    EXPECT_EQ(diagonal & (ChannelHeldBit(Channel::Down) | ChannelHeldBit(Channel::Right)), 0u);
}

TEST(ExtDevice, NoInputKindReportsNothing) {
    FakeClock clock;
    auto device = TExtDevice::Start(Settings(DeviceKind::NoSource, ScanMode::OneSwitch),
                                    {clock.Source(), {}});
    ASSERT_NE(device, nullptr);
    TEvent record = KeyRecord(key::Space, ksPressed);
    // Three seconds of polls with the same record: nothing may be reported late, and the key must
    // stay in the record for others to read.
    for (int i = 0; i < 300; ++i) {
        clock.now += 10;
        device->Poll(record);
        EXPECT_EQ(record.device, 0u);
    }
    EXPECT_EQ(record.sym, key::Space);
}

// The device owns this object and may destroy it, so line states and read counter live outside and
// are reached by pointer. The test can then change a line between polls and still read the count.
class FakeModemLines final : public TModemLines {
public:
    explicit FakeModemLines(ModemStatus* lines, int* reads) : m_lines(lines), m_reads(reads) {}
    ModemStatus Read() override {
        ++*m_reads;
        return *m_lines;
    }

private:
    ModemStatus* m_lines;
    int* m_reads;
};

// The clock, the opener and the fake lines all point back into the rig, so it must stay where it
// was built. device is declared last and is therefore destroyed first, while the members it points
// to still exist.
struct SwitchBoxRig {
    FakeClock clock;
    ModemStatus lines;
    int reads = 0;
    int openedPort = 0;
    std::unique_ptr<TExtDevice> device;

    explicit SwitchBoxRig(TDeviceSettings settings) {
        DeviceEnvironment environment;
        environment.clock = clock.Source();
        environment.openSwitchBox = [this](int port) -> std::unique_ptr<TModemLines> {
            // Stays 0 unless the device calls the opener, so the test can tell both that it was
            // called and with which port.
            openedPort = port;
            return std::make_unique<FakeModemLines>(&lines, &reads);
        };
        device = TExtDevice::Start(settings, environment);
    }
    std::uint32_t Poll() {
        // A new record for each poll, so the returned bits belong to this poll alone.
        TEvent record;
        device->Poll(record);
        return record.device;
    }
};

TEST(ExtDevice, SwitchBoxTwoSwitchesWithAcceptanceTime) {
    TDeviceSettings settings = Settings(DeviceKind::SwitchBox, ScanMode::TwoSwitches);
    // 5 tenths of a second: a contact must last 500 ms before it counts.
    settings.setting1 = 5;
    settings.port = 3;
    SwitchBoxRig rig(settings);
    ASSERT_NE(rig.device, nullptr);
    EXPECT_EQ(rig.openedPort, 3);

    std::uint32_t all = 0;
    rig.lines.cts = true; // a touch of 300 ms
    // The loop step moves the clock along with t. From 0 to 300 in steps of 20 that is 16 polls,
    // and the release is seen at 320 ms, below the 500 needed. The bits are collected with OR so
    // that a report in any single poll would show.
    for (int t = 0; t <= 300; t += 20, rig.clock.now += 20)
        all |= rig.Poll();
    rig.lines.cts = false;
    all |= rig.Poll();
    EXPECT_EQ(all, 0u);

    int pressed = 0, held = 0, released = 0;
    rig.lines.cts = true; // held 600 ms
    // 31 polls, of which the six from t = 500 to 600 come after the acceptance time. That leaves
    // room for the four held reports asked for below, while pressed may appear only once.
    for (int t = 0; t <= 600; t += 20, rig.clock.now += 20) {
        const std::uint32_t bits = rig.Poll();
        pressed += (bits & 0x1) != 0;
        held += (bits & 0x2) != 0;
        // While the contact lasts, nothing but the first switch's pressed and held bits may
        // appear: no early release and no second switch.
        EXPECT_EQ(bits & ~0x3u, 0u);
    }
    rig.lines.cts = false;
    // A release needs no waiting time: the first poll after the line drops reports it.
    released += (rig.Poll() & 0x4) != 0;
    EXPECT_EQ(pressed, 1);
    EXPECT_GE(held, 4);
    EXPECT_EQ(released, 1);
    EXPECT_EQ(rig.reads, 16 + 1 + 31 + 1); // one status query per poll
}

TEST(ExtDevice, SwitchBoxLinesPerScanMode) {
    struct Case {
        ScanMode mode;
        ModemStatus lines;
        std::uint32_t held;
    };
    // The pairs are cts and dsr. With one switch either line works it; with two, cts is the first
    // switch and dsr the second.
    const Case cases[] = {
        {ScanMode::OneSwitch, {true, false}, 0x2},    {ScanMode::OneSwitch, {false, true}, 0x2},
        {ScanMode::TwoSwitches, {true, false}, 0x2},  {ScanMode::TwoSwitches, {false, true}, 0x10},
        {ScanMode::TwoSwitches, {false, false}, 0x0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "cts " << c.lines.cts << " dsr " << c.lines.dsr);
        // Directions are asked for here although a switch box has none, and the switches must work
        // all the same. A new rig for each case keeps held states from carrying over.
        SwitchBoxRig rig(Settings(DeviceKind::SwitchBox, c.mode, true));
        ASSERT_NE(rig.device, nullptr);
        // Set after the device was started: the fake reads through its pointer, so the next poll
        // sees the new lines.
        rig.lines = c.lines;
        EXPECT_EQ(rig.Poll() & 0x12u, c.held);
    }
}

TEST(ExtDevice, SwitchBoxThatCannotOpenGivesNoDevice) {
    DeviceEnvironment environment;
    // An empty pointer means the port could not be opened, and Start then returns null instead of
    // a device without lines.
    environment.openSwitchBox = [](int) { return std::unique_ptr<TModemLines>(); };
    EXPECT_EQ(TExtDevice::Start(Settings(DeviceKind::SwitchBox, ScanMode::OneSwitch), environment),
              nullptr);
}

// SDL's virtual joystick stands in for a real one.
class VirtualJoystick : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_JOYSTICK), 0) << SDL_GetError();
        // Two axes, two buttons and no hats. The subsystem must be running before this call, and
        // the device needs an index before it can be opened.
        m_index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 2, 2, 0);
        ASSERT_GE(m_index, 0) << SDL_GetError();
        m_handle = SDL_JoystickOpen(m_index);
        ASSERT_NE(m_handle, nullptr) << SDL_GetError();
    }
    void TearDown() override {
        // Undoes SetUp in reverse: close, detach, then quit. GoogleTest calls TearDown even when
        // an ASSERT stopped SetUp halfway, so the starting values -1 and nullptr mark the steps
        // that were not reached.
        if (m_handle)
            SDL_JoystickClose(m_handle);
        if (m_index >= 0)
            SDL_JoystickDetachVirtual(m_index);
        SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
    }
    // Axis values must lie within -32768..32767, or the cast changes them. SDL applies virtual
    // values at its next joystick update, which the fixture leaves to the device's Poll.
    void Set(int horizontal, int vertical, bool button1, bool button2) {
        SDL_JoystickSetVirtualAxis(m_handle, 0, static_cast<Sint16>(horizontal));
        SDL_JoystickSetVirtualAxis(m_handle, 1, static_cast<Sint16>(vertical));
        SDL_JoystickSetVirtualButton(m_handle, 0, button1 ? 1 : 0);
        SDL_JoystickSetVirtualButton(m_handle, 1, button2 ? 1 : 0);
    }

    int m_index = -1;
    SDL_Joystick* m_handle = nullptr;
};

TEST_F(VirtualJoystick, AxesAndButtonsDriveTheChannels) {
    FakeClock clock;
    auto device = TExtDevice::Start(Settings(DeviceKind::Joystick, ScanMode::OneSwitch, true),
                                    {clock.Source(), {}});
    ASSERT_NE(device, nullptr);
    struct Case {
        int horizontal, vertical;
        bool button1, button2;
        std::uint32_t held; // held bits of switch 1 and the four directions
    };
    const std::uint32_t up = ChannelHeldBit(Channel::Up), down = ChannelHeldBit(Channel::Down);
    const std::uint32_t left = ChannelHeldBit(Channel::Left),
                        right = ChannelHeldBit(Channel::Right);
    // An axis has to go past 16384, half its range: 16384 itself is still centre and 16385 counts.
    // Negative vertical values are up, and two axes can give two directions at once. With one
    // switch, both buttons work it.
    const Case cases[] = {
        {0, -16384, false, false, 0},    {0, -16385, false, false, up},
        {0, 16384, false, false, 0},     {0, 16385, false, false, down},
        {-16385, 0, false, false, left}, {32767, -32768, false, false, right | up},
        {0, 0, true, false, 0x2},        {0, 0, false, true, 0x2},
    };
    // One device runs through all the cases, so moving from one to the next also raises pressed
    // and released bits. The mask keeps only the held bits, which depend on the current position
    // alone.
    const std::uint32_t mask = 0x2 | up | down | left | right;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "axes " << c.horizontal << "," << c.vertical
                                        << " buttons " << c.button1 << c.button2);
        Set(c.horizontal, c.vertical, c.button1, c.button2);
        clock.now += 10;
        TEvent record;
        device->Poll(record);
        EXPECT_EQ(record.device & mask, c.held);
    }
}

TEST_F(VirtualJoystick, TwoSwitchesUseOneButtonEach) {
    FakeClock clock;
    auto device = TExtDevice::Start(Settings(DeviceKind::Joystick, ScanMode::TwoSwitches),
                                    {clock.Source(), {}});
    ASSERT_NE(device, nullptr);
    // The stick is fully up but directions are off, so the exact comparison below also shows that
    // no Up bit appears.
    Set(0, -32768, false, true);
    TEvent record;
    device->Poll(record);
    EXPECT_EQ(record.device,
              ChannelPressedBit(Channel::Switch2) | ChannelHeldBit(Channel::Switch2));
}

TEST(ExtDevice, JoystickKindWithoutAJoystickGivesNoDevice) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_JOYSTICK), 0);
    // The subsystem is started only to count the joysticks. With a real one attached Start could
    // succeed, so the test is skipped there instead of failing.
    const int count = SDL_NumJoysticks();
    SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
    if (count > 0)
        GTEST_SKIP() << "this machine has a joystick";
    EXPECT_EQ(TExtDevice::Start(Settings(DeviceKind::Joystick, ScanMode::OneSwitch)), nullptr);
}

} // namespace
} // namespace pelzo
