/*
 * Places the numbered lines of a menu dialog, and opens the user chooser only when the registry
 * has records to offer.
 */
#include "userdialogs/UserDialogParts.h"

#include "base/TStringTable.h"
#include "core/Scale.h"
#include "gui/TDialog.h"
#include "gui/TMenuLine.h"
#include "userdialogs/TSelectUserDialog.h"
#include "users/CurrentProfile.h"
#include "users/TDataFile.h"

#include <string>

namespace pelzo {

namespace {

// The chooser's place on the screen (design lengths).
constexpr Rect kChooserBounds{120, 30, 520, 450};

} // namespace

void InsertMenuLine(TDialog& dialog, int i, std::string_view text, int command) {
    const int y = ScaleLen(40) + (i - 1) * (ScaleLen(29) + ScaleLen(1));
    const Rect r = dialog.RelativeRect(ScaleLen(5), y, -ScaleLen(5), y + ScaleLen(29) - 1);
    dialog.Insert(std::make_unique<TMenuLine>(r.x1, r.y1, r.x2, r.y2, text, 0, command, 0));
}

bool ChooseUser(TDialog& owner, std::string_view caption, std::string& chosen) {
    chosen.clear();
    const auto registry = OpenProfileRegistry();
    if (!registry || registry->Records().empty()) {
        ShowMessage(owner, GetText(0, 11), GetText(7, 13));
        return false;
    }
    // The chooser keeps a reference to `chosen`, so the owner's string must outlive it. If no name
    // is picked, it stays empty.
    owner.OpenSubDialog(std::make_unique<TSelectUserDialog>(
        ScaleLen(kChooserBounds.x1), ScaleLen(kChooserBounds.y1), ScaleLen(kChooserBounds.x2),
        ScaleLen(kChooserBounds.y2), caption, chosen, registry->Names()));
    return true;
}

} // namespace pelzo
