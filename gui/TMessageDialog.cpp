#include "gui/TMessageDialog.h"

#include "base/TStringTable.h"
#include "core/Commands.h"
#include "core/KeyCodes.h"
#include "graphics/TFont.h"
#include "gui/StandardDialogLayout.h"
#include "gui/TStaticText.h"
#include "gui/TTextButton.h"

#include <algorithm>

namespace pelzo {

TMessageDialog::TMessageDialog(int cx, int cy, std::string_view title, std::string_view message,
                               std::uint32_t opts)
    : TDialog(100, 100, 200, 200, opts) {
    const StandardDialogLayout l(font);
    const int g =
        std::max(std::max(PlainTextWidth(font, title), PlainTextWidth(font, message)) + 8 * l.m,
                 24 * l.m) /
        2;
    SetBounds(cx - g, cy - (l.s + 6 * l.m), cx + g, cy + (l.s + 6 * l.m));
    PlaceCloseButton();
    l.Text(*this, title, 2 * l.m, 3 * l.m, -2 * l.m, l.s + 3 * l.m);
    l.Text(*this, message, 2 * l.m, l.s + 4 * l.m, -2 * l.m, 2 * l.s + 4 * l.m);
    auto* ok = Insert(std::make_unique<TTextButton>(cx - 8 * l.m, bottom - l.s - 4 * l.m,
                                                    cx + 8 * l.m, bottom - 2 * l.m, GetText(0, 6),
                                                    key::Return, cmClose, 3));
    const TDrawingLock lock;
    SelectChild(ok);
}

} // namespace pelzo
