#pragma once

// What the profile menu and the results archive share: their menu lines,
// and the user chooser over the registry (the centred message and question
// are the toolkit's, gui/CentredDialogs.h).

#include "core/Scale.h"
#include "gui/CentredDialogs.h"
#include "gui/TDialog.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace pelzo {

// Menu line i (from 1) of a menu dialog: from 5 inside the side edges, the
// first 40 below the top, each 29 high and 1 apart (design lengths).
void InsertMenuLine(TDialog& dialog, int i, std::string_view text, int command);
// The height a menu dialog needs for `lines` menu lines (design length).
[[nodiscard]] constexpr int MenuDialogHeight(int lines) {
    return 40 + 30 * lines + 10;
}

// Opens the user chooser captioned `caption` over `owner` when the registry
// holds a child, else says there is none. True when the chooser opened;
// `chosen` is cleared either way and receives the name picked.
bool ChooseUser(TDialog& owner, std::string_view caption, std::string& chosen);

} // namespace pelzo
