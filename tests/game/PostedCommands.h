#pragma once

// Empties the posted-command queue and returns its codes in posting order.

#include "core/CommandQueue.h"

#include <vector>

namespace pelzo::test {

inline std::vector<int> TakeAllCommands() {
    std::vector<int> posted;
    while (const int c = TakeCommand()) {
        posted.push_back(c);
    }
    return posted;
}

} // namespace pelzo::test
