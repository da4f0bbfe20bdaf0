#pragma once

// Carries out the goals of a child's clicks, oldest first. While the
// carrier stands still the pilot posts the next command towards the front
// goal (next or previous place, then the goal's own command), exactly as
// the arrow keys post them, and waits for that command to come back through
// the loop before it looks again. A click made while the carrier is busy is
// thereby kept and done next. The done button's goal becomes the Enter key
// of the record in which it is due, so the carrier's own check of the
// declaration runs (its instruction while carrying, its one declaration per
// attempt).

#include "core/TEvent.h"
#include "game/pointer/PointerRules.h"

#include <cstddef>
#include <deque>

namespace pelzo {

class TMover;

class TPointerPilot final {
public:
    // Goals kept at most; a click beyond them is not kept.
    static constexpr std::size_t kMaxGoals = 4;
    // Records after which a posted command that never came back (the queue
    // was emptied) is given up, so the pilot never waits for ever.
    static constexpr int kMaxWait = 40;

    // False when the goal was not kept (too many waiting).
    bool Add(const TPointerGoal& goal);
    void Clear();
    [[nodiscard]] std::size_t Goals() const noexcept { return m_goals.size(); }
    [[nodiscard]] bool Awaiting() const noexcept { return m_awaiting != 0; }

    // Before the mover sees `event`: a declaration due now becomes its
    // Enter key (only in a record without a key of its own).
    void BeforeMover(TEvent& event, const TMover& mover, PointerStyle style);
    // After the mover handled `event`: a command of ours that came back, and
    // the next one when the carrier stands still.
    void AfterMover(const TEvent& event, const TMover& mover, PointerStyle style);
    // Posts the next command when the carrier stands still (after a step).
    void Drive(const TMover& mover, PointerStyle style);

private:
    // The goals are forgotten once the exercise is out of the child's hands.
    bool Forget(const TMover& mover);
    void Heard(const TMover& mover);

    std::deque<TPointerGoal> m_goals;
    // The command posted and not yet back; 0 for none.
    int m_awaiting{0};
    bool m_awaitingLast{false};
    // Where the carrier stood when a walk command was posted: if it stands
    // there still once the command came back, the walk was refused.
    int m_postedAt{0};
    int m_waited{0};
};

} // namespace pelzo
