/*
 * Turns a queue of pointed goals into commands for the carrier, one at a time. BeforeMover and
 * AfterMover go around the mover's handling of an event: the first may turn a record into the
 * Enter key, the second notes whether the awaited command has passed and lets Drive post the next.
 * While m_awaiting is not 0, nothing further is posted.
 */
#include "game/pointer/TPointerPilot.h"

#include "core/CommandQueue.h"
#include "core/Commands.h"
#include "core/KeyCodes.h"
#include "core/TClock.h"
#include "game/movers/TMover.h"

namespace pelzo {

bool TPointerPilot::Add(const TPointerGoal& goal) {
    if (m_goals.size() >= kMaxGoals) {
        return false;
    }
    m_goals.push_back(goal);
    return true;
}

void TPointerPilot::Clear() {
    m_goals.clear();
    m_awaiting = 0;
    m_awaitingLast = false;
    m_waited = 0;
}

bool TPointerPilot::Forget(const TMover& mover) {
    if (PointerPlays(mover.state, mover.autoPlay)) {
        return false;
    }
    // Only the goals go; a command already posted is still awaited, so AfterMover can tick it off
    // when it comes.
    m_goals.clear();
    return true;
}

void TPointerPilot::BeforeMover(TEvent& event, const TMover& mover, PointerStyle style) {
    // A record that already carries a key is left alone, and the goal waits for a later one.
    if (Forget(mover) || m_goals.empty() || m_awaiting != 0 ||
        m_goals.front().command != cmArrangementDone || !TakesPointerMove(style, mover.state) ||
        event.keyState != 0) {
        return;
    }
    m_goals.pop_front();
    event.keyState = ksPressed;
    event.sym = key::Return;
    event.key = key::Return;
}

void TPointerPilot::AfterMover(const TEvent& event, const TMover& mover, PointerStyle style) {
    if (m_awaiting != 0) {
        if (event.command == m_awaiting) {
            // The mover has already handled the command here, so Heard can judge by its new place
            // and state.
            Heard(mover);
        } else if (++m_waited > kMaxWait) {
            // The goal stays in the queue, so Drive can post its command again.
            m_awaiting = 0;
        }
    }
    Drive(mover, style);
}

void TPointerPilot::Heard(const TMover& mover) {
    const bool last = m_awaitingLast;
    const bool refused = !last && mover.place == m_postedAt && mover.state == MoverState::Waiting;
    m_awaiting = 0;
    m_awaitingLast = false;
    // A walk the carrier refused (the goal lies beyond its places) would be
    // posted again and again: the goal is dropped instead.
    if ((last || refused) && !m_goals.empty()) {
        m_goals.pop_front();
    }
}

void TPointerPilot::Drive(const TMover& mover, PointerStyle style) {
    if (Forget(mover) || m_goals.empty() || m_awaiting != 0 ||
        !TakesPointerMove(style, mover.state)) {
        return;
    }
    if (m_goals.front().command == cmArrangementDone) {
        // Given as Enter with the next record: ask for one at once.
        WakeAt(Ticks());
        return;
    }
    const TPointerMove move = NextPointerMove(m_goals.front(), mover.place);
    PostCommand(move.command);
    m_awaiting = move.command;
    m_awaitingLast = move.last;
    m_postedAt = mover.place;
    m_waited = 0;
}

} // namespace pelzo
