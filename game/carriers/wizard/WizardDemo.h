#pragma once

// The wizard's film: four pictures stay where they stand; all but the first are chosen one by one
// and then gather in a circle.

#include "game/demo/TDemoSetup.h"

namespace pelzo {

[[nodiscard]] const TDemoSetup& WizardDemo();

} // namespace pelzo
