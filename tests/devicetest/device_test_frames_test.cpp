// Frames of the device test for a person to look at: two switches, the
// direction inputs and a device without input, each with a channel held.

#include "core/KeyCodes.h"
#include "core/TEvent.h"
#include "core/TMenuContext.h"
#include "devices/TExtDevice.h"
#include "devicetest/TExtDevTestDialog.h"
#include "tests/help/HelpFrames.h"

namespace pelzo {
namespace {

using DeviceTestFrames = test::HelpFrames;

// Saves six frames, three diagrams in two languages, under names such as
// it-device-test-directions. The checks make sure that a frame shows what its name promises before
// it is saved.
TEST_F(DeviceTestFrames, EveryDiagramWithAChannelHeld) {
    struct Case {
        const char* name;
        DeviceKind kind;
        ScanMode mode;
        bool direct;
        int heldKey;
    };
    const Case cases[] = {
        {"two-switches", DeviceKind::Keyboard, ScanMode::TwoSwitches, false, key::Return},
        {"directions", DeviceKind::Keyboard, ScanMode::TwoSwitches, true, key::Up},
        {"no-input", DeviceKind::NoSource, ScanMode::TwoSwitches, false, 0},
    };
    for (const std::string language : {"it", "en"}) {
        Language(language);
        for (const Case& c : cases) {
            DeviceConfig config;
            config.enabled = true;
            config.kind = c.kind;
            config.scanMode = c.mode;
            config.direct = c.direct;
            // A new menu for each frame: the held key is never released, so a shared one could
            // carry it into the next diagram.
            TMenuContext menu(0);
            ASSERT_TRUE(OpenDeviceTest(menu, config));
            TEvent held;
            held.keyState = ksPressed;
            held.key = c.heldKey;
            held.sym = c.heldKey;
            // The event goes straight to the menu, and the device of the dialog on top takes the
            // key from it.
            menu.HandleEvent(held);
            auto* dialog = dynamic_cast<TExtDevTestDialog*>(menu.TopDialog());
            ASSERT_NE(dialog, nullptr);
            // Return and Up must set some channel bit. The device without input gets key 0 and
            // must show none.
            EXPECT_EQ(dialog->ShownBits() != 0, c.heldKey != 0) << c.name;
            Save(language + "-device-test-" + c.name);
        }
    }
}

} // namespace
} // namespace pelzo
