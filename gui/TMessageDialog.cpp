/*
 * Builds a dialog whose size follows from its texts. It is first created with placeholder bounds,
 * because the font needed for measuring belongs to the dialog; the texts are then wrapped and
 * measured, and SetBounds sets the real rectangle. The close button, text lines and OK button are
 * placed after that, as their positions depend on it.
 */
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
    // The dialog stays on the screen: a message wider than the room it has
    // there (a long folder path) is wrapped over more lines, and as many
    // lines as fit are shown.
    const int widest = std::max(std::min(cx, ScreenWidth() - 1 - cx) - l.m, 12 * l.m);
    // widest is half the dialog's width, so this is the full width less the same 8 * l.m of margin
    // that g adds back.
    const int textRoom = 2 * widest - 8 * l.m;
    const int tallest = std::max(std::min(cy, ScreenHeight() - 1 - cy) - l.m, l.s + 6 * l.m);
    // Each extra line adds half a line height above and below cy, hence the factor 2. With l.s 16,
    // l.m 4 and tallest 100, 1 + 120 / 16 gives 8 lines.
    const auto maxLines =
        static_cast<std::size_t>(1 + std::max(0, 2 * (tallest - l.s - 6 * l.m)) / std::max(1, l.s));
    const std::vector<std::string> titleLines = WrapPlainText(font, title, textRoom, 1);
    const std::string shownTitle = titleLines.empty() ? std::string() : titleLines.front();
    std::vector<std::string> lines = WrapPlainText(font, message, textRoom, maxLines);
    // An empty message still gets one blank line; otherwise lines.size() - 1 would wrap around.
    if (lines.empty())
        lines.emplace_back();
    int textWidth = PlainTextWidth(font, shownTitle);
    for (const std::string& line : lines)
        textWidth = std::max(textWidth, PlainTextWidth(font, line));
    const int g = std::min(std::max(textWidth + 8 * l.m, 24 * l.m) / 2, widest);
    const int extra = static_cast<int>(lines.size() - 1) * l.s;
    const int y1 = cy - (l.s + 6 * l.m) - extra / 2;
    SetBounds(cx - g, y1, cx + g, y1 + 2 * (l.s + 6 * l.m) + extra);
    PlaceCloseButton();
    l.Text(*this, shownTitle, 2 * l.m, 3 * l.m, -2 * l.m, l.s + 3 * l.m);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int y = l.s + 4 * l.m + static_cast<int>(i) * l.s;
        l.Text(*this, lines[i], 2 * l.m, y, -2 * l.m, y + l.s);
    }
    auto* ok = Insert(std::make_unique<TTextButton>(cx - 8 * l.m, bottom - l.s - 4 * l.m,
                                                    cx + 8 * l.m, bottom - 2 * l.m, GetText(0, 6),
                                                    key::Return, cmClose, 3));
    const TDrawingLock lock;
    SelectChild(ok);
}

} // namespace pelzo
