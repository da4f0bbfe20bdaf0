#pragma once

// Lets the teacher try an input device before a child uses it: polls the
// device with every event and draws a live diagram of its switches and
// direction inputs, each shape red while its channel is held. The device is
// polled before the dialog's own controls see the record, so the keys and
// clicks the device takes never press the dialog's buttons.

#include "gui/TDialog.h"

#include <cstdint>
#include <memory>

namespace pelzo {

class TExtDevice;
class TMenuContext;
struct DeviceConfig;

class TExtDevTestDialog final : public TDialog {
public:
    // The fixed place of the dialog, in screen pixels.
    static constexpr Rect kBounds{190, 145, 450, 335};

    // The dialog owns the device it tests and closes it when it goes.
    explicit TExtDevTestDialog(std::unique_ptr<TExtDevice> device);
    ~TExtDevTestDialog() override;

    void Draw() override;
    void HandleEvent(TEvent& event) override;

    [[nodiscard]] std::uint32_t ShownBits() const noexcept { return m_shownBits; }

private:
    std::unique_ptr<TExtDevice> m_device;
    // The device bits the diagram shows, so that unchanged records cost no drawing.
    std::uint32_t m_shownBits = 0;
};

// Opens the device of `config` and shows it in the test dialog on the menu
// context; when the device cannot be opened, a message says so instead.
// False in that case.
bool OpenDeviceTest(TMenuContext& menu, const DeviceConfig& config);

} // namespace pelzo
