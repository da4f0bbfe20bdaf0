#pragma once

// What the profile menu and the results archive share: their menu lines,
// the centred message and question, and the user chooser over the registry.

#include "core/Scale.h"
#include "gui/TDialog.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace pelzo {

// Inserts a control on the rectangle of design lengths (a, b, c, d) relative
// to the dialog (negative lengths count from the right or bottom edge).
template <typename T, typename... Args>
T* PlaceControl(TDialog& dialog, int a, int b, int c, int d, Args&&... args) {
    const Rect r = dialog.RelativeRect(ScaleLen(a), ScaleLen(b), ScaleLen(c), ScaleLen(d));
    return dialog.Insert(std::make_unique<T>(r.x1, r.y1, r.x2, r.y2, std::forward<Args>(args)...));
}

// Menu line i (from 1) of a menu dialog: from 5 inside the side edges, the
// first 40 below the top, each 29 high and 1 apart (design lengths).
void InsertMenuLine(TDialog& dialog, int i, std::string_view text, int command);
// The height a menu dialog needs for `lines` menu lines (design length).
[[nodiscard]] constexpr int MenuDialogHeight(int lines) {
    return 40 + 30 * lines + 10;
}

// A message dialog centred on the screen over `owner`.
void ShowMessage(TDialog& owner, std::string_view title, std::string_view message);
// The question "<stem> <name>?"; the answer (1 yes, 0 no) lands in `answer`.
void AskAbout(TDialog& owner, std::string_view stem, std::string_view name, std::uint8_t& answer);

// Opens the user chooser captioned `caption` over `owner` when the registry
// holds a child, else says there is none. True when the chooser opened;
// `chosen` is cleared either way and receives the name picked.
bool ChooseUser(TDialog& owner, std::string_view caption, std::string& chosen);

} // namespace pelzo
