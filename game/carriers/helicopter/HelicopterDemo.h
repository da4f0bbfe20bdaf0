#pragma once

// The helicopter's film: squares growing by the same step drop from the upper row into order in the
// lower one.

#include "game/demo/TDemoSetup.h"

namespace pelzo {

[[nodiscard]] const TDemoSetup& HelicopterDemo();

} // namespace pelzo
