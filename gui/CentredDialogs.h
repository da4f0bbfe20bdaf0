#pragma once

// What dialogs of the menu screens share: controls placed by design lengths
// relative to their dialog, and the message and the question that stand in
// the middle of the screen over the dialog that opens them.

#include "core/Scale.h"
#include "gui/TDialog.h"

#include <cstdint>
#include <memory>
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

// A message dialog centred on the screen over `owner`.
void ShowMessage(TDialog& owner, std::string_view title, std::string_view message);
// The question "<stem> <name>?"; the answer (1 yes, 0 no) lands in `answer`.
void AskAbout(TDialog& owner, std::string_view stem, std::string_view name, std::uint8_t& answer);

} // namespace pelzo
