#pragma once

// Drives one mover the way the sequence does, on the fake clock: each turn
// moves the clock on, hands the mover an event carrying the next posted
// command, then lets it step. Keys and the declaration are pressed as a
// child presses them.

#include "core/CommandQueue.h"
#include "core/KeyCodes.h"
#include "core/TEvent.h"
#include "core/TTimeSource.h"
#include "game/movers/TMover.h"

#include <array>
#include <cstdint>
#include <vector>

namespace pelzo::test {

class MoverDriver {
public:
    MoverDriver(TMover& mover, TFakeTimeSource& time) : m_mover(&mover), m_time(&time) {}

    // One loop turn `ms` after the last.
    void Turn(TEvent event = {}, std::uint32_t ms = 51) {
        m_time->Advance(ms);
        event.command = TakeCommand();
        delivered.push_back(event.command);
        m_mover->HandleEvent(event);
        m_mover->Step();
    }
    // A key press and the turn that handles its command.
    void Key(int k) {
        TEvent e;
        e.keyState = ksPressed;
        e.sym = k;
        e.key = k;
        Turn(e);
        Turn();
    }
    // Enter, and the turn that handles the declaration.
    void Declare() { Key(key::Return); }
    // Turns until `done`; false after `max` turns.
    template <typename F> bool RunUntil(F done, int max = 3000) {
        for (int i = 0; i < max; ++i) {
            if (done()) {
                return true;
            }
            Turn();
        }
        return done();
    }
    // Waiting for the child's next move, with no command on its way.
    [[nodiscard]] bool Settled() const {
        return (m_mover->state == MoverState::Waiting || m_mover->state == MoverState::AtObject) &&
               PendingCommands() == 0;
    }

    // The command of every turn's event.
    std::vector<int> delivered;

private:
    TMover* m_mover;
    TFakeTimeSource* m_time;
};

// Builds the objects again at the sizes the carrier gave them, the one with
// right place i at place order[i], and starts an attempt.
inline void Rearrange(TMover& mover, const std::array<int, kMaxObjects>& order,
                      std::uint32_t transparency) {
    std::vector<TSize> boxes(kMaxObjects);
    for (int p = 0; p < mover.objectCount; ++p) {
        if (const TObjToMove* o = mover.Object(p)) {
            // One more than the size: the fit scales by (box - 1) / size.
            boxes[static_cast<std::size_t>(o->rightPlace)] = {o->Width() + 1, o->Height() + 1};
        }
    }
    mover.startOrder = order;
    mover.BuildObjects(boxes, transparency);
    mover.StartAttempt();
}

} // namespace pelzo::test
