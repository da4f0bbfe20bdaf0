/*
 * Creates mini browsers for help pages and for texts held in memory. Two of the functions push the
 * browser onto the menu context with shared, nearly full-screen bounds; the third returns it
 * unpushed, so its caller owns it and chooses the bounds.
 */
#include "help/HelpDialogs.h"

#include "base/TStringTable.h"
#include "core/Scale.h"
#include "core/TMenuContext.h"
#include "help/TMiniBrowser.h"

#include <memory>

namespace pelzo {

namespace {

// Nearly the whole screen: help pages are long.
constexpr Rect kBrowserBounds = ScaleRect(10, 10, 630, 470);

} // namespace

void OpenHelpPage(TMenuContext& menu, HelpPage page, std::string_view title) {
    // The enum value doubles as the text number: hpDevices looks up text 3.4.
    menu.PushDialog(std::make_unique<TMiniBrowser>(
        kBrowserBounds.x1, kBrowserBounds.y1, kBrowserBounds.x2, kBrowserBounds.y2,
        title.empty() ? std::string_view(GetText(6, 30)) : title, GetText(3, page),
        dfSaveBackground));
}

std::unique_ptr<TDialog> MakeHelpBrowser(const Rect& bounds, std::string_view title,
                                         std::string_view page) {
    return std::make_unique<TMiniBrowser>(bounds.x1, bounds.y1, bounds.x2, bounds.y2, title, page,
                                          dfSaveBackground);
}

void OpenText(TMenuContext& menu, std::string_view title, TTextLines text) {
    // The text arrives by value and is moved on, so the caller's own text need not outlive this
    // call.
    menu.PushDialog(std::make_unique<TMiniBrowser>(
        kBrowserBounds.x1, kBrowserBounds.y1, kBrowserBounds.x2, kBrowserBounds.y2, title,
        std::move(text), std::uint32_t{dfSaveBackground} | mbPlainText | mbFileButtons));
}

} // namespace pelzo
