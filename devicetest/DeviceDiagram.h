#pragma once

// The picture of an input device in the device test: circles for the
// switches and arrows for the direction inputs, red while held.

#include "graphics/Rect.h"

#include <cstdint>

namespace pelzo {

class TScreen;
struct DeviceConfig;

// `box` is the test dialog's bounds; `bits` the record's device bits.
void DrawDeviceDiagram(TScreen& screen, const Rect& box, const DeviceConfig& config,
                       std::uint32_t bits);

} // namespace pelzo
