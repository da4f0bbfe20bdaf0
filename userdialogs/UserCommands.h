#pragma once

// Commands posted inside the profile menu, the results archive and the
// control dialog. Each dialog sees only the commands of its own controls
// while it is on top, so the numbers need only differ within one dialog.

namespace pelzo {

enum UserCommand : int {
    cmDeviceHelp = 13,
    // Profile menu lines.
    cmLoadProfile = 34,
    cmStoreProfile = 35,
    cmProfileShortcut = 36,
    cmDeleteProfile = 37,
    // Results archive lines.
    cmViewResults = 30,
    cmPrintResults = 31,
    cmDeleteResults = 32,
    cmExportResults = 45,
    cmChartResults = 46,
    cmTestDevice = 42,
    // The chart's print button.
    cmPrintChart = 47,
};

} // namespace pelzo
