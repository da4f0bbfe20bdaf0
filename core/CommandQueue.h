#pragma once

// The posted-command queue. Contexts never call each other for results: they
// post a code, and the loop hands it back as the `command` of a later record,
// one code per record, first in first out.

#include <cstddef>

namespace pelzo {

void PostCommand(int code);
// The oldest posted code, removed from the queue; 0 when the queue is empty.
[[nodiscard]] int TakeCommand();
[[nodiscard]] std::size_t PendingCommands();
void ClearCommands();

} // namespace pelzo
