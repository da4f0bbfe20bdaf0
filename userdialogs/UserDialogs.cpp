/*
 * Builds the three user dialogs with the things they depend on, and pushes them on a menu context.
 * Each Open function moves the dialog from its Make function straight into the context, so a
 * caller can also build one without pushing it.
 */
#include "userdialogs/UserDialogs.h"

#include "core/TMenuContext.h"
#include "devicetest/TExtDevTestDialog.h"
#include "help/HelpDialogs.h"
#include "userdialogs/TArchiveDialog.h"
#include "userdialogs/TControlDialog.h"
#include "userdialogs/TProfileDialog.h"
#include "users/CurrentProfile.h"

namespace pelzo {

std::unique_ptr<TDialog> MakeProfileMenu() {
    return std::make_unique<TProfileDialog>();
}

std::unique_ptr<TDialog> MakeResultsArchive() {
    return std::make_unique<TArchiveDialog>(THostLibrary::InProgramFolder(), OpenText);
}

std::unique_ptr<TDialog> MakeControlDialog() {
    // Help and the device test go in as callbacks; the help one fixes the page to hpDevices and
    // leaves the title to the dialog.
    return std::make_unique<TControlDialog>(
        currentProfile.deviceSettings,
        [](TMenuContext& menu, std::string_view title) { OpenHelpPage(menu, hpDevices, title); },
        OpenDeviceTest);
}

void OpenProfileMenu(TMenuContext& context) {
    context.PushDialog(MakeProfileMenu());
}

void OpenResultsArchive(TMenuContext& context) {
    context.PushDialog(MakeResultsArchive());
}

void OpenControlDialog(TMenuContext& context) {
    context.PushDialog(MakeControlDialog());
}

} // namespace pelzo
