/*
 * Shows the live state of an input device: events pass through the device, and the resulting bits
 * are kept in m_shownBits for Draw to paint. OpenDeviceTest starts the device and hands it to the
 * dialog, which owns it from then on.
 */
#include "devicetest/TExtDevTestDialog.h"

#include "base/TStringTable.h"
#include "core/Scale.h"
#include "core/TEvent.h"
#include "core/TMenuContext.h"
#include "devices/TExtDevice.h"
#include "devicetest/DeviceDiagram.h"
#include "graphics/TScreen.h"
#include "gui/TMessageDialog.h"
#include "gui/TStaticText.h"

namespace pelzo {

TExtDevTestDialog::TExtDevTestDialog(std::unique_ptr<TExtDevice> device)
    : TDialog(kBounds.x1, kBounds.y1, kBounds.x2, kBounds.y2, 0), m_device(std::move(device)) {
    const Rect text = RelativeRect(20, 10, -40, 30);
    Insert(std::make_unique<TStaticText>(text.x1, text.y1, text.x2, text.y2, GetText(6, 32),
                                         tfCentred | tfVCentred));
}

TExtDevTestDialog::~TExtDevTestDialog() = default;

void TExtDevTestDialog::Draw() {
    TDialog::Draw();
    TScreen* screen = GuiScreen();
    if (screen != nullptr && m_device) {
        DrawDeviceDiagram(*screen, Rect{left, top, right, bottom}, m_device->Config(), m_shownBits);
    }
}

void TExtDevTestDialog::HandleEvent(TEvent& event) {
    if (m_device) {
        // Polled before the base class sees the event, so that keys and mouse input the device
        // uses do not also operate the dialog.
        m_device->Poll(event);
    }
    TDialog::HandleEvent(event);
    // Redraws only when the bits change, since the device is polled with every event.
    if (event.device != m_shownBits) {
        m_shownBits = event.device;
        Redraw();
    }
}

bool OpenDeviceTest(TMenuContext& menu, const DeviceConfig& config) {
    auto device = TExtDevice::Start(config);
    if (!device) {
        menu.PushDialog(std::make_unique<TMessageDialog>(ScaleLen(320), ScaleLen(240),
                                                         GetText(0, 11), GetText(6, 33), 0));
        return false;
    }
    menu.PushDialog(std::make_unique<TExtDevTestDialog>(std::move(device)));
    return true;
}

} // namespace pelzo
