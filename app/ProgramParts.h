#pragma once

// The program as the executable assembles it: the parts of the subsystems
// above the core (registry lookup, sound, the first screens and the dialogs
// they open), for the entry function. The soak program runs the same.

#include "core/Entry.h"

namespace pelzo {

[[nodiscard]] TProgramParts MakeProgramParts();

} // namespace pelzo
