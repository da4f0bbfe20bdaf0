// The device test dialog driven by scripted records: the diagram's shapes
// follow the channels of a keyboard device (switches, directions, the
// scanning tick), the keys the device takes press no button, unchanged
// records draw nothing, and a device that cannot be opened is reported.

#include "base/TStringTable.h"
#include "core/Commands.h"
#include "core/KeyCodes.h"
#include "devices/TExtDevice.h"
#include "devicetest/TExtDevTestDialog.h"
#include "gui/TMessageDialog.h"
#include "tests/gui/GuiTestSupport.h"

namespace pelzo {
namespace {

// The dialog's fixed edges.
constexpr int L = 190;
constexpr int R = 450;
// The probes are offsets from these edges: L + 75 is x 265, and B - 80 is y 255.
constexpr int B = 335;

// Runs the dialog on a device whose clock is the member `now`, feeds it key events and reads
// single pixels back from the screen. Time stands still unless a test calls Tick.
class DeviceTestDialogTest : public test::GuiTest {
protected:
    // The string table is global, so it is set before a dialog asks for its texts and taken away
    // again in the destructor.
    DeviceTestDialogTest() {
        SetStringTable(TStringTable::FromBytes(test::MakeStringTable({{{0, 6}, "OK"},
                                                                      {{6, 32}, "Press"},
                                                                      {{6, 33}, "NO DEVICE"},
                                                                      {{6, 50}, "OK"},
                                                                      {{6, 51}, "scan"}})));
    }
    ~DeviceTestDialogTest() override { SetStringTable(nullptr); }

    // Starts a device with a 2 s scan interval and pushes a dialog that owns it. The clock
    // captures the fixture and reads `now` at each call, so later changes of `now` reach the
    // running device.
    TExtDevTestDialog* Open(DeviceKind kind, ScanMode mode, bool direct) {
        DeviceConfig config;
        config.enabled = true;
        config.kind = kind;
        config.scanMode = mode;
        config.direct = direct;
        config.scanIntervalMs = 2000;
        DeviceEnvironment environment;
        environment.clock = [this] { return now; };
        return Push(std::make_unique<TExtDevTestDialog>(TExtDevice::Start(config, environment)));
    }
    // Sends the press without a release, so the key counts as held until Release is called for it.
    void Hold(int sym) { Key(sym, sym, 0, false); }
    void Release(int sym) {
        TEvent up = At(0, 0);
        up.keyState = ksReleased;
        up.sym = sym;
        up.key = sym;
        Turn(up);
    }
    // The clock is moved before the turn, since the device is polled during the turn and must
    // already see the new time.
    void Tick(std::uint32_t at) {
        now = at;
        Turn(At(0, 0));
    }
    // Colour 8 marks a channel that is on and colour 15, below, one that is off. Both go through
    // MapColour so that they can be compared with a pixel of the screen.
    [[nodiscard]] bool Red(int x, int y) { return Pixel(x, y) == Screen().MapColour(8); }
    [[nodiscard]] bool White(int x, int y) { return Pixel(x, y) == Screen().MapColour(15); }

    std::uint32_t now = 1000;
};

TEST_F(DeviceTestDialogTest, TwoSwitchesOnTheKeyboardLightTheirCirclesWhileHeld) {
    TExtDevTestDialog* dialog = Open(DeviceKind::Keyboard, ScanMode::TwoSwitches, false);
    const int left = L + 75;
    const int right = R - 75;
    const int y = B - 80;
    EXPECT_TRUE(White(left, y) && White(right, y));
    struct Step {
        int sym;
        bool hold;
        bool leftRed, rightRed;
    };
    // The holds overlap: both keys are down after the second step, and letting go of Return must
    // leave the circle of Space red.
    const Step steps[] = {
        {key::Return, true, true, false},
        {key::Space, true, true, true},
        {key::Return, false, false, true},
        {key::Space, false, false, false},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(testing::Message() << s.sym << (s.hold ? " held" : " released"));
        s.hold ? Hold(s.sym) : Release(s.sym);
        EXPECT_EQ(Red(left, y), s.leftRed);
        EXPECT_EQ(Red(right, y), s.rightRed);
        // Rules out a third colour, which the check for red alone would pass as off.
        EXPECT_TRUE(Red(left, y) || White(left, y));
    }
    // Return and Space went to the device, not to the dialog's buttons.
    EXPECT_EQ(Menu().TopDialog(), dialog);
    // Had Return or Space reached a button, it would have posted a command here.
    EXPECT_TRUE(commands.empty());
}

TEST_F(DeviceTestDialogTest, DirectionKeysLightTheirArrowsAndTheSwitchItsCircle) {
    Open(DeviceKind::Keyboard, ScanMode::TwoSwitches, true);
    const int cx = L + 90;
    const int cy = B - 80;
    struct Arrow {
        int sym;
        int dx, dy;
    };
    const Arrow arrows[] = {
        {key::Up, 0, -1}, {key::Right, 1, 0}, {key::Down, 0, 1}, {key::Left, -1, 0}};
    for (const Arrow& a : arrows) {
        SCOPED_TRACE(a.sym);
        Hold(a.sym);
        // With one key held, all four arrows are probed, so an arrow lit by the wrong key fails
        // too. The centre is (280, 255), which puts the probes for Up at (280, 220) and (280,
        // 205).
        for (const Arrow& other : arrows) {
            // Inside the stem (35 out) and the head (50 out).
            for (const int out : {35, 50}) {
                EXPECT_EQ(Red(cx + other.dx * out, cy + other.dy * out), &other == &a) << out;
            }
        }
        Release(a.sym);
        EXPECT_TRUE(White(cx + a.dx * 50, cy + a.dy * 50));
    }
    // With directions on, the switch has a circle of its own to the right of the arrows, at x 390.
    Hold(key::Return);
    EXPECT_TRUE(Red(R - 60, cy));
    Release(key::Return);
    EXPECT_TRUE(White(R - 60, cy));
    EXPECT_TRUE(commands.empty());
}

TEST_F(DeviceTestDialogTest, TheScanCircleShowsTheLast200MsOfEachInterval) {
    Open(DeviceKind::Keyboard, ScanMode::OneSwitch, false);
    const int x = R - 75;
    const int y = B - 80;
    Tick(1000); // the first poll starts the interval
    struct Step {
        std::uint32_t at;
        bool red;
    };
    // The interval starts at 1000, so its last 200 ms begin at 2800. The circle is still red at
    // 3001, the poll that ends the interval. The poll at 3002 starts the next one, which turns red
    // from 4802 on: 4700 is too early and 4850 is inside.
    const Step steps[] = {{2700, false}, {2850, true},  {3000, true}, {3001, true},
                          {3002, false}, {4700, false}, {4850, true}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.at);
        Tick(s.at);
        EXPECT_EQ(Red(x, y), s.red);
    }
}

TEST_F(DeviceTestDialogTest, RecordsThatChangeNoChannelDrawNothing) {
    Open(DeviceKind::Keyboard, ScanMode::TwoSwitches, false);
    // Opening has drawn the dialog. Flushing clears that mark, so a dirty screen afterwards can
    // only come from the turns below.
    Screen().Flush();
    Turn(At(0, 0));
    Turn(At(0, 0));
    EXPECT_FALSE(Screen().IsDirty());
    Hold(key::Return);
    EXPECT_TRUE(Screen().IsDirty());
}

TEST_F(DeviceTestDialogTest, ADeviceWithoutInputShowsADarkBox) {
    Open(DeviceKind::NoSource, ScanMode::TwoSwitches, false);
    EXPECT_EQ(Pixel(L + 80, B - 80), Role(roDarkFill));
    // This is where the left circle stands for two switches, so the dark box has to replace the
    // diagram and not just surround it.
    EXPECT_FALSE(White(L + 75, B - 80));
}

TEST_F(DeviceTestDialogTest, OpeningReportsADeviceThatCannotBeOpened) {
    DeviceConfig joystick;
    joystick.enabled = true;
    joystick.kind = DeviceKind::Joystick;
    // A failed start returns false and leaves a message on top instead of the test dialog.
    EXPECT_FALSE(OpenDeviceTest(Menu(), joystick));
    ASSERT_NE(dynamic_cast<TMessageDialog*>(Menu().TopDialog()), nullptr);
    DeviceConfig keyboard;
    keyboard.enabled = true;
    // The message is still open, so the new dialog goes on top of it.
    EXPECT_TRUE(OpenDeviceTest(Menu(), keyboard));
    EXPECT_NE(dynamic_cast<TExtDevTestDialog*>(Menu().TopDialog()), nullptr);
}

} // namespace
} // namespace pelzo
