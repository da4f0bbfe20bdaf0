#pragma once

// The elevator's film: boxes of growing widths in a column move across from the left into order on
// the right.

#include "game/demo/TDemoSetup.h"

namespace pelzo {

[[nodiscard]] const TDemoSetup& ElevatorDemo();

} // namespace pelzo
