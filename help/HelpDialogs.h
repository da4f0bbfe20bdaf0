#pragma once

// How the program's screens open the mini browser: a help page named by a
// text of the string table, or a text file (the exported results) with the
// copy, print and save buttons.

#include <string_view>

namespace pelzo {

class TMenuContext;

// The string-table texts that hold the help pages' paths.
enum HelpPage : int {
    hpTitleScreen = 1, // the program, from the title screen
    hpMainMenu = 2,    // making exercises, lists, profiles and results
    hpDevices = 4,     // switches and devices
};

// Pushes a browser with the page of text 3.page, titled with text 6.30
// unless a title is given.
void OpenHelpPage(TMenuContext& menu, HelpPage page, std::string_view title = {});
// Pushes a browser with a plain text file (a stored path) and its buttons.
void OpenTextFile(TMenuContext& menu, std::string_view title, std::string_view path);

} // namespace pelzo
