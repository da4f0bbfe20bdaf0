#pragma once

// The UFO's film: boxes of one width and growing heights go from the middle of the screen down into
// order.

#include "game/demo/TDemoSetup.h"

namespace pelzo {

[[nodiscard]] const TDemoSetup& UfoDemo();

} // namespace pelzo
