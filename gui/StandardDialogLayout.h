#pragma once

// The measures the standard dialogs are laid out with: m = screen width /
// 64 and s = the line skip of the dialog's font.

#include "graphics/TFont.h"
#include "gui/TDialog.h"
#include "gui/TStaticText.h"

#include <memory>
#include <string_view>

namespace pelzo {

struct StandardDialogLayout {
    explicit StandardDialogLayout(const TFont* font)
        : m(ScreenWidth() / 64), s(font != nullptr ? font->LineHeight() : 0) {}

    // A static text centred both ways in a rectangle relative to the dialog.
    TStaticText* Text(TDialog& dialog, std::string_view text, int a, int b, int c, int d) const {
        const Rect r = dialog.RelativeRect(a, b, c, d);
        return dialog.Insert(
            std::make_unique<TStaticText>(r.x1, r.y1, r.x2, r.y2, text, tfCentred | tfVCentred));
    }

    int m;
    int s;
};

} // namespace pelzo
