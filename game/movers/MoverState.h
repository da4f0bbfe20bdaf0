#pragma once

// The states of an exercise's state machine. The numbers are the ones the
// carriers' animations and the sequence rely on; carriers add their own
// states to this one enum so each mover has one SetState and one step switch.

#include <cstdint>

namespace pelzo {

enum class MoverState : std::int32_t {
    Built = 0,          // constructed, no attempt started yet
    Waiting = 1,        // at a place, hook up or arm in
    MovingPrevious = 2, // to the previous place (left in a row, up in a column)
    MovingNext = 3,     // to the next place
    Reaching = 4,       // lowering the hook or extending the arm
    Withdrawing = 5,    // raising the hook or retracting the arm
    Taken = 6,          // reach complete empty-handed: the object is taken
    PutDown = 7,        // reach complete while carrying: the object is put down
    AtObject = 8,       // at the object with the hook down
    TurningLeft = 9,    // helicopter: turning to face left before a move
    TurningRight = 10,  // helicopter: turning to face right before a move
    Casting = 5,        // wizard: the spell is cast (at once followed by AtObject)
    RaisingWand = 9,    // wizard: the wand goes up before a spell
    LoweringWand = 10,  // wizard: the wand comes down after it
    HangingBack = 11,   // little man: a picture flies back up onto a hook
    Bouncing = 12,      // little man: a picture put on the wrong place bounces up
    Right = 13,         // the arrangement was declared and is right
    Pausing = 16,       // little man: a short wait before the state it came from
    Wrong = 17,         // the arrangement was declared and is wrong
    StoppingLeft = 19,  // wizard: turning to the front after a walk left
    StoppingRight = 20, // wizard: turning to the front after a walk right
};

} // namespace pelzo
