#pragma once

// Command codes posted and handled inside the toolkit's own dialogs and
// controls; the program-wide ones are in core/Commands.h.

namespace pelzo {

enum GuiCommand : int {
    cmNameConfirmed = 15, // OK of the name dialog
    cmYes = 17,
    cmNo = 18,
    cmLineUp = 20, // menu line or selector: move up one line
    cmLineDown = 21,
};

} // namespace pelzo
