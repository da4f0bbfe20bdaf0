// The control dialog changing every device setting of the current profile
// with scripted keys and clicks, showing and hiding what does not apply.

#include "devices/DeviceConfig.h"
#include "gui/TAnalogSel.h"
#include "gui/TCustomSelector.h"
#include "tests/userdialogs/UserDialogTest.h"
#include "userdialogs/TControlDialog.h"

namespace pelzo {
namespace {

using Part = TControlDialog::Part;

// Each test works on m_settings, the record the dialog edits while it is open, so fields are set
// before Open and the results are read from the same record afterwards.
class ControlDialogTest : public test::UserDialogTest {
protected:
    TControlDialog* Open(TControlDialog::HelpBrowser help = {},
                         TControlDialog::DeviceTest test = {}) {
        auto* dialog =
            Push(std::make_unique<TControlDialog>(m_settings, std::move(help), std::move(test)));
        // The tests look at the parts after a turn with the pointer at 0, 0; Press ends with the
        // same turn, so what is read follows the last key.
        Turn(At(0, 0));
        return dialog;
    }
    void Press(int key) {
        Key(key);
        Drain();
        Turn(At(0, 0));
    }
    // The parts shown, by their number in TControlDialog::Part.
    [[nodiscard]] std::vector<int> Shown(const TControlDialog& dialog) const {
        std::vector<int> shown;
        // Parts come out in the order of their numbers, so an expected list must follow the order
        // of the Part values too.
        for (int p = 0; p < Part::kPartCount; ++p)
            if (dialog.PartView(static_cast<Part>(p))->Visible())
                shown.push_back(p);
        return shown;
    }
    // Moves a slider to one end with its keys.
    void Slide(TControlDialog& dialog, Part slider, int key) {
        // The click gives the slider the focus that the keys need. ASSERT_TRUE leaves just this
        // function when it fails, so the calling test still goes on.
        ClickView(*dialog.PartView(slider));
        ASSERT_TRUE(dialog.PartView(slider)->Focused());
        // Twelve presses reach the end from the starts used here, the longest way being 5 to 50
        // for the interval. Surplus presses must leave the value at the end.
        for (int i = 0; i < 12; ++i)
            Key(key);
    }

    TDeviceSettings m_settings;
};

TEST_F(ControlDialogTest, EverySettingChangesWithItsControl) {
    {
        auto& dialog = *Open();
        Press('u');
        EXPECT_EQ(m_settings.enabled, 1);
        // The keyboard comes last because a new record already has kind 1: pressed first, its key
        // would prove nothing.
        for (const auto& [key, kind] : {std::pair{'m', 2u}, {'j', 3u}, {'s', 4u}, {'k', 1u}}) {
            Press(key);
            EXPECT_EQ(m_settings.kind, kind) << char(key);
        }
        // The port keys need a device with a port, which the keyboard is not.
        Press('s');
        for (const auto& [key, port] : {std::pair{'3', 3u}, {'4', 4u}, {'2', 2u}}) {
            Press(key);
            EXPECT_EQ(m_settings.port, port) << char(key);
        }
        Press('t');
        EXPECT_EQ(dialog.Choice(), 2);
        // The first choice has to be back before the interval slider is clicked, because the
        // second choice hides that slider.
        Press('o');
        EXPECT_EQ(dialog.Choice(), 1);
        Slide(dialog, Part::kAcceptance, key::Right);
        EXPECT_EQ(m_settings.setting1, 10);
        Slide(dialog, Part::kInterval, key::Left);
        EXPECT_EQ(m_settings.setting2, 5);
        Slide(dialog, Part::kInterval, key::Right);
        EXPECT_EQ(m_settings.setting2, 50);
        Press('t');
    }
    // The scanning choice reaches the record when the dialog closes.
    Menu().PopDialog();
    EXPECT_EQ(m_settings.scanMode, 2);
    EXPECT_EQ(m_settings.direct, 0);

    // The record still holds scanMode 2 from the first dialog. Taking the third choice must set
    // direct and also bring scanMode back to 1.
    m_settings.kind = 3;
    auto& dialog = *Open();
    Press('d');
    EXPECT_EQ(dialog.Choice(), 3);
    Menu().PopDialog();
    EXPECT_EQ(m_settings.scanMode, 1);
    EXPECT_EQ(m_settings.direct, 1);
    // Fields without a control keep their stored values.
    EXPECT_EQ(m_settings.joystickSetting, 150);
}

TEST_F(ControlDialogTest, ControlsThatDoNotApplyAreHidden) {
    m_settings.kind = 1;
    m_settings.direct = 1;
    auto& dialog = *Open();
    // The direct field decides the opening choice: 1 selects the third, even while the device is
    // off.
    EXPECT_EQ(dialog.Choice(), 3);
    EXPECT_TRUE(Shown(dialog).empty()) << "only the device tick box and help without a device";

    Press('u');
    // Direct control: no scanning interval, no port for a keyboard.
    EXPECT_EQ(Shown(dialog),
              (std::vector<int>{Part::kKinds, Part::kScanning, Part::kAcceptanceTitle,
                                Part::kAcceptanceLabel, Part::kAcceptance, Part::kAcceptanceUnit,
                                Part::kTestButton}));
    // A switch box has no direction inputs: the third choice goes, the first
    // takes its place, and the port and the interval show.
    Press('s');
    EXPECT_EQ(dialog.Choice(), 1);
    // Children count from 0, so ChildAt(2) is the third choice. It is expected to be disabled, not
    // hidden.
    auto& scanning = static_cast<TCustomSelector&>(*dialog.PartView(Part::kScanning));
    EXPECT_FALSE(scanning.ChildAt(2)->Enabled());
    EXPECT_EQ(Shown(dialog).size(), static_cast<std::size_t>(Part::kPartCount));
    Press('t');
    EXPECT_FALSE(dialog.PartView(Part::kInterval)->Visible());

    Press('u');
    EXPECT_TRUE(Shown(dialog).empty());
}

TEST_F(ControlDialogTest, TheFifthKindIsOfferedOnlyWhenTheRecordAsksForIt) {
    m_settings.enabled = 1;
    // One dialog is opened for each value of fifthKind, and the number of children in the kinds
    // group tells them apart.
    auto& plain = *Open();
    EXPECT_EQ(static_cast<TGroup*>(plain.PartView(Part::kKinds))->ChildCount(), 4);
    Menu().PopDialog();

    m_settings.fifthKind = 1;
    auto& dialog = *Open();
    ASSERT_EQ(static_cast<TGroup*>(dialog.PartView(Part::kKinds))->ChildCount(), 5);
    Press('n');
    EXPECT_EQ(m_settings.kind, 5u);
    // The fifth kind has a port but offers neither a scanning choice nor an interval.
    EXPECT_FALSE(dialog.PartView(Part::kScanning)->Visible());
    EXPECT_FALSE(dialog.PartView(Part::kInterval)->Visible());
    EXPECT_TRUE(dialog.PartView(Part::kPorts)->Visible());
}

TEST_F(ControlDialogTest, TheTestGetsTheDeviceAsTheGameWouldUseIt) {
    auto& greyed = *Open();
    EXPECT_FALSE(greyed.PartView(Part::kTestButton)->Enabled());
    Menu().PopDialog();

    std::vector<DeviceConfig> tested;
    m_settings.enabled = 1;
    // The setting counts tenths of a second: 15 has to arrive in the config as 1500 milliseconds.
    m_settings.setting2 = 15;
    // Keeps a copy of each config, so both runs can be compared after the dialog has moved on to
    // another device.
    Open({}, [&](TMenuContext&, const DeviceConfig& config) {
        tested.push_back(config);
        return true;
    });
    Press('t');
    // The key after F1 starts the test, here for the keyboard with the second scanning choice.
    Press(key::F1 + 1);
    Press('s');
    Press('d'); // not offered for a switch box
    Press(key::F1 + 1);
    ASSERT_EQ(tested.size(), 2u);
    EXPECT_EQ(tested[0].kind, DeviceKind::Keyboard);
    EXPECT_EQ(tested[0].scanMode, ScanMode::TwoSwitches);
    EXPECT_EQ(tested[1].kind, DeviceKind::SwitchBox);
    EXPECT_FALSE(tested[1].direct);
    EXPECT_EQ(tested[1].scanIntervalMs, 1500u);
    // The dialog is still open here, so the choice reached the record through the test and not
    // through closing.
    EXPECT_EQ(m_settings.scanMode, 2) << "the choice is stored for the test";
}

TEST_F(ControlDialogTest, HelpShowsTheDevicesPage) {
    std::string caption;
    Open([&](TMenuContext&, std::string_view title) { caption = title; });
    Press(key::F1);
    EXPECT_EQ(caption, "Help: switches and devices");
}

} // namespace
} // namespace pelzo
