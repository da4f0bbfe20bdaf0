#pragma once

// The posted-command queue. Contexts never call each other for results: they
// post a code, and the loop hands it back as the `command` of a later record,
// one code per record, first in first out.

#include <cstddef>
#include <deque>

namespace pelzo {

void PostCommand(int code);
// The oldest posted code, removed from the queue; 0 when the queue is empty.
[[nodiscard]] int TakeCommand();
[[nodiscard]] std::size_t PendingCommands();
void ClearCommands();

// Sets the queued codes aside while a nested loop runs and puts them back,
// ahead of anything posted meanwhile, when it ends. They were posted for the
// contexts the nested loop freezes (an exercise's end, a declaration), which
// would otherwise never see them.
class TCommandHold final {
public:
    TCommandHold();
    ~TCommandHold();
    TCommandHold(const TCommandHold&) = delete;
    TCommandHold& operator=(const TCommandHold&) = delete;

private:
    std::deque<int> m_held;
};

} // namespace pelzo
