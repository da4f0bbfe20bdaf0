/*
 * Fills a dialog with one button, opens it and gives that button the focus.
 */
#include "gui/TPauseDialog.h"

#include "base/TStringTable.h"
#include "core/Commands.h"
#include "core/KeyCodes.h"
#include "core/Scale.h"
#include "gui/TTextButton.h"

namespace pelzo {

TPauseDialog::TPauseDialog(int x1, int y1, int x2, int y2, std::uint32_t opts)
    : TDialog(x1, y1, x2, y2, opts) {
    const int inset = ScaleLen(10);
    // Negative offsets count from the right and bottom edges, which leaves the same margin on all
    // four sides.
    const Rect r = RelativeRect(inset, inset, -inset, -inset);
    auto* button = Insert(std::make_unique<TTextButton>(r.x1, r.y1, r.x2, r.y2, GetText(0, 12),
                                                        key::Pause, cmClose, 3));
    Open();
    const TDrawingLock lock;
    SelectChild(button);
}

} // namespace pelzo
