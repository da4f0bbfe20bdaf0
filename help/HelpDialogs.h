#pragma once

// How the program's screens open the mini browser: a help page named by a
// text of the string table, or a text held in memory (a child's results)
// with the copy, print and save buttons.

#include "help/TTextLines.h"

#include <memory>
#include <string_view>

namespace pelzo {

class TDialog;
class TMenuContext;
struct Rect;

// The string-table texts that hold the help pages' paths.
enum HelpPage : int {
    hpTitleScreen = 1, // the program, from the title screen
    hpMainMenu = 2,    // making exercises, lists, profiles and results
    hpDevices = 4,     // switches and devices
};

// Pushes a browser with the page of text 3.page, titled with text 6.30
// unless a title is given.
void OpenHelpPage(TMenuContext& menu, HelpPage page, std::string_view title = {});
// A browser on `bounds` with the help page at the stored path `page`, for a
// dialog that opens it as its own sub-dialog.
[[nodiscard]] std::unique_ptr<TDialog> MakeHelpBrowser(const Rect& bounds, std::string_view title,
                                                       std::string_view page);
// Pushes a browser with a plain text and its buttons.
void OpenText(TMenuContext& menu, std::string_view title, TTextLines text);

} // namespace pelzo
