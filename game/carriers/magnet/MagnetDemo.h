#pragma once

// The magnet's film: three of the film's pictures drop from the upper row into order in the lower
// one.

#include "game/demo/TDemoSetup.h"

namespace pelzo {

[[nodiscard]] const TDemoSetup& MagnetDemo();

} // namespace pelzo
