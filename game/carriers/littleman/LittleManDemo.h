#pragma once

// The little man's film: six pictures go down from the top onto their place pictures, which stand
// still at the bottom.

#include "game/demo/TDemoSetup.h"

namespace pelzo {

[[nodiscard]] const TDemoSetup& LittleManDemo();

} // namespace pelzo
