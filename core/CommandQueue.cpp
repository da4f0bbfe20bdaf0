/*
 * Keeps the codes in one process-wide queue that is reached through Queue() and has no lock, so
 * its users must share a thread.
 */
#include "core/CommandQueue.h"

#include <deque>

namespace pelzo {

namespace {

std::deque<int>& Queue() {
    static std::deque<int> queue;
    return queue;
}

} // namespace

void PostCommand(int code) {
    Queue().push_back(code);
}

int TakeCommand() {
    auto& queue = Queue();
    if (queue.empty()) {
        return 0;
    }
    const int code = queue.front();
    queue.pop_front();
    return code;
}

std::size_t PendingCommands() {
    return Queue().size();
}

void ClearCommands() {
    Queue().clear();
}

TCommandHold::TCommandHold() {
    m_held.swap(Queue());
}

TCommandHold::~TCommandHold() {
    auto& queue = Queue();
    // With 7 and 4 held and 27 posted meanwhile, the queue becomes 7, 4, 27.
    queue.insert(queue.begin(), m_held.begin(), m_held.end());
}

} // namespace pelzo
