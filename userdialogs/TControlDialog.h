#pragma once

// The control dialog of the main dialog: the input-device part of the
// current profile (device on or off, kind, scanning with one or two switches
// or direct control, serial port, switch acceptance time and scanning
// interval), edited in place. Controls that do not apply to the chosen kind
// and scanning are hidden as the choices change. The scanning choice shown
// combines two fields of the record and reaches them when the dialog closes
// or the device is tried.

#include "gui/TDialog.h"

#include <array>
#include <functional>
#include <string_view>

namespace pelzo {

class TCustomSelector;
struct DeviceConfig;
class TMenuContext;
struct TDeviceSettings;

class TControlDialog final : public TDialog {
public:
    // Shows the help page on switches and devices in the mini browser,
    // captioned `title`.
    using HelpBrowser = std::function<void(TMenuContext& menu, std::string_view title)>;
    // Opens the device of `config` in the device test dialog, or says that it
    // cannot be opened.
    using DeviceTest = std::function<bool(TMenuContext& menu, const DeviceConfig& config)>;

    // `settings` is borrowed (the current profile's). Help and the test are
    // offered only when given.
    explicit TControlDialog(TDeviceSettings& settings, HelpBrowser help = {}, DeviceTest test = {});
    ~TControlDialog() override;

    void HandleEvent(TEvent& event) override;
    void Idle() override;

    [[nodiscard]] std::int32_t Choice() const noexcept { return m_choice; }

    // The views that the choices show and hide, in the order of the layout.
    enum Part : int {
        kKinds,
        kScanning,
        kPorts,
        kAcceptanceTitle,
        kAcceptanceLabel,
        kAcceptance,
        kAcceptanceUnit,
        kIntervalTitle,
        kIntervalLabel,
        kInterval,
        kIntervalUnit,
        kTestButton,
        kPartCount
    };
    [[nodiscard]] TView* PartView(Part part) const noexcept { return m_parts[part]; }

private:
    // Writes the scanning choice into scanMode and direct.
    void StoreChoice();
    void ShowParts(int first, int last, bool on);

    TDeviceSettings& m_settings;
    HelpBrowser m_help;
    DeviceTest m_test;
    std::int32_t m_choice = 1;
    std::int32_t m_shownEnabled = -1;
    std::int32_t m_shownKind = 0;
    std::int32_t m_shownChoice = 0;
    std::array<TView*, kPartCount> m_parts{};
};

} // namespace pelzo
