/*
 * Edits a device record through controls bound directly to its fields; only the scanning choice
 * goes through m_choice, since it merges scanMode and direct. Idle compares the current values
 * with those last shown and hides, shows or enables the dependent controls. StoreChoice splits the
 * choice up again, before a device test and on destruction.
 */
#include "userdialogs/TControlDialog.h"

#include "base/TStringTable.h"
#include "core/Commands.h"
#include "core/KeyCodes.h"
#include "core/Scale.h"
#include "core/TEvent.h"
#include "core/TMenuContext.h"
#include "devices/DeviceConfig.h"
#include "gui/TAnalogSel.h"
#include "gui/TCheckBoxes.h"
#include "gui/TLabel.h"
#include "gui/TRadioButtons.h"
#include "gui/TStaticText.h"
#include "gui/TTextButton.h"
#include "userdialogs/UserDialogParts.h"
#include "users/CurrentProfile.h"

namespace pelzo {

namespace {

constexpr int kDeviceGroup = 6;
constexpr int kPortCount = 4;
// The kinds that can give direction inputs, and the kind without input.
constexpr std::uint32_t kLastDirectKind = 3;
constexpr std::uint32_t kNoSourceKind = 5;
// Number of the third scanning button. It exists only in m_choice; the record expresses it as a
// nonzero `direct`.
constexpr int kDirectChoice = 3;

const char* Text(int index) {
    return GetText(kDeviceGroup, index);
}

// The radio buttons write the chosen number into a 32-bit field of the
// record; a signed view of an unsigned field is allowed to alias it.
std::int32_t* AsChoice(std::uint32_t& field) {
    return reinterpret_cast<std::int32_t*>(&field);
}

// Builds the list from its end, because each new item takes the rest of the list as its successor.
// The result runs from text 10 to 13, or to 14 with the fifth kind, so kind n shows text n + 9.
std::unique_ptr<TItemNode> KindItems(bool fifthKind) {
    std::unique_ptr<TItemNode> items = fifthKind ? NewItem(Text(14), -1) : nullptr;
    for (int i = 13; i >= 10; --i)
        items = NewItem(Text(i), -1, std::move(items));
    return items;
}

std::unique_ptr<TItemNode> PortItems() {
    std::unique_ptr<TItemNode> items;
    // Counts down for the same reason, which puts port 1 at the head.
    for (int port = kPortCount; port >= 1; --port)
        items =
            NewItem(std::string(Text(20)) + "~" + std::to_string(port) + "~", -1, std::move(items));
    return items;
}

} // namespace

TControlDialog::TControlDialog(TDeviceSettings& settings, HelpBrowser help, DeviceTest test)
    : TDialog(ScaleLen(40), ScaleLen(35), ScaleLen(600), ScaleLen(445), 0), m_settings(settings),
      m_help(std::move(help)), m_test(std::move(test)) {
    const bool directKind = settings.kind >= 1 && settings.kind <= kLastDirectKind;
    // A set `direct` counts only for kinds 1 to 3. Kind 2 with direct 1 opens as choice 3, but
    // kind 4 with direct 1 and scanMode 2 opens as choice 2, and closing then stores direct as 0.
    m_choice = directKind && settings.direct != 0 ? kDirectChoice : settings.scanMode;

    auto* enabled = PlaceControl<TCheckBoxes>(*this, 20, 20, 280, 70, "", 0U, &settings.enabled,
                                              NewItem(Text(1), -1));
    auto* helpButton =
        PlaceControl<TTextButton>(*this, -270, 25, -170, 65, Text(30), key::F1, cmDeviceHelp, 3U);
    auto* testButton = PlaceControl<TTextButton>(*this, -150, 25, -50, 65, Text(31), key::F1 + 1,
                                                 cmTestDevice, 3U);
    if (!m_help)
        helpButton->state &= ~sfEnabled;
    if (!m_test)
        testButton->state &= ~sfEnabled;
    // ShowParts works on ranges of m_parts, so each view must go into the slot that matches its
    // place in the enum. The check box and the help button have no slot and stay visible while the
    // device is off.
    m_parts[kKinds] =
        PlaceControl<TRadioButtons>(*this, 15, 90, 195, 250, "", 0U, AsChoice(settings.kind),
                                    KindItems(settings.fifthKind != 0));
    m_parts[kScanning] = PlaceControl<TRadioButtons>(
        *this, 205, 90, 425, 250, "", 0U, &m_choice,
        NewItem(Text(2), -1, NewItem(Text(3), -1, NewItem(Text(4), -1))));
    m_parts[kPorts] = PlaceControl<TRadioButtons>(*this, -125, 90, -15, 250, "", 0U,
                                                  AsChoice(settings.port), PortItems());
    m_parts[kAcceptanceTitle] = PlaceControl<TStaticText>(*this, 20, 260, -120, 300, Text(5), 3U);
    // The selector is created before its label, which needs a pointer to it, although the label
    // has the earlier slot.
    auto* acceptance = PlaceControl<TAnalogSel>(*this, 140, 300, -240, 320, 0U, &settings.setting1,
                                                TDeviceSettings::kMinAcceptance,
                                                TDeviceSettings::kMaxAcceptance, 1);
    m_parts[kAcceptanceLabel] =
        PlaceControl<TLabel>(*this, 20, 300, 120, 320, Text(6), -1, acceptance, 2U);
    m_parts[kAcceptance] = acceptance;
    m_parts[kAcceptanceUnit] = PlaceControl<TStaticText>(*this, -180, 300, -20, 320, Text(9), 2U);
    m_parts[kIntervalTitle] = PlaceControl<TStaticText>(*this, 20, 320, -120, 360, Text(7), 3U);
    auto* interval = PlaceControl<TAnalogSel>(*this, 140, 360, -240, 380, 0U, &settings.setting2,
                                              TDeviceSettings::kMinScanInterval,
                                              TDeviceSettings::kMaxScanInterval, 5);
    m_parts[kIntervalLabel] =
        PlaceControl<TLabel>(*this, 20, 360, 120, 380, Text(8), -1, interval, 2U);
    m_parts[kInterval] = interval;
    m_parts[kIntervalUnit] = PlaceControl<TStaticText>(*this, -180, 360, -20, 380, Text(9), 2U);
    m_parts[kTestButton] = testButton;
    const TDrawingLock lock;
    SelectChild(enabled);
}

// Writes to the borrowed settings, so these must outlive the dialog. There is no way to close it
// without storing the choice.
TControlDialog::~TControlDialog() {
    StoreChoice();
}

void TControlDialog::StoreChoice() {
    // A stored value outside the three choices is left as it was read.
    if (m_choice < 1 || m_choice > kDirectChoice)
        return;
    // Choice 2 becomes scanMode 2 with direct 0; choice 3 becomes scanMode 1 with direct 1.
    m_settings.scanMode = m_choice == kDirectChoice ? 1 : m_choice;
    m_settings.direct = m_choice == kDirectChoice ? 1 : 0;
}

// Both ends of the range are included.
void TControlDialog::ShowParts(int first, int last, bool on) {
    for (int i = first; i <= last; ++i)
        if (m_parts[static_cast<std::size_t>(i)] != nullptr)
            m_parts[static_cast<std::size_t>(i)]->SetState(sfVisible, on);
}

// Works as a cascade: a change of the on/off state resets the shown kind, and a change of kind
// resets the shown choice, so the finer rules are applied again after a coarser one has shown
// everything.
void TControlDialog::Idle() {
    TDialog::Idle();
    bool changed = false;
    {
        const TDrawingLock lock;
        // Reduced to 0 or 1, so it never equals the initial -1 of m_shownEnabled and the first
        // call always sets up the parts.
        const std::int32_t enabled = m_settings.enabled != 0 ? 1 : 0;
        if (enabled != m_shownEnabled) {
            ShowParts(kKinds, kTestButton, enabled != 0);
            m_shownKind = 0;
            m_shownEnabled = enabled;
            changed = true;
        }
        const auto deviceKind = static_cast<std::int32_t>(m_settings.kind);
        if (enabled != 0 && deviceKind != m_shownKind) {
            const bool directKind =
                deviceKind >= 1 && deviceKind <= static_cast<std::int32_t>(kLastDirectKind);
            static_cast<TCustomSelector*>(m_parts[kScanning])
                ->EnableItem(kDirectChoice, directKind);
            // Direct control has just been disabled for this kind, so the choice must not stay on
            // it.
            if (!directKind && m_choice == kDirectChoice)
                m_choice = 1;
            // Kind 2 shows the scanning choices without ports; kind 4 shows both, but with direct
            // control disabled.
            ShowParts(kScanning, kScanning, deviceKind != static_cast<std::int32_t>(kNoSourceKind));
            ShowParts(kPorts, kPorts, deviceKind > static_cast<std::int32_t>(kLastDirectKind));
            // No choice from 1 to 3 equals 0, so the next block runs, adjusts the interval
            // controls and requests the redraw.
            m_shownChoice = 0;
            m_shownKind = deviceKind;
        }
        if (enabled != 0 && m_choice != m_shownChoice) {
            // The interval applies to choice 1 only; choices 2 and 3 hide its four views.
            ShowParts(kIntervalTitle, kIntervalUnit,
                      m_choice == 1 && deviceKind != static_cast<std::int32_t>(kNoSourceKind));
            m_shownChoice = m_choice;
            changed = true;
        }
    }
    // Stands outside the block above so that the lock taken there is already released; otherwise
    // DrawingLocked() would still see it. One redraw covers all the changes.
    if (changed && !DrawingLocked())
        Redraw();
}

void TControlDialog::HandleEvent(TEvent& event) {
    TDialog::HandleEvent(event);
    TMenuContext* menu = Context();
    if (menu == nullptr)
        return;
    switch (event.command) {
    case cmDeviceHelp:
        if (m_help)
            m_help(*menu, Text(34));
        break;
    case cmTestDevice:
        // The test uses the device as the game would, scanning choice included.
        if (m_test) {
            // MakeDeviceConfig gets only the record, which lacks the latest choice until this
            // call.
            StoreChoice();
            m_test(*menu, MakeDeviceConfig(m_settings));
        }
        break;
    default:
        break;
    }
}

} // namespace pelzo
