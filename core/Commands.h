#pragma once

// Program command codes carried by TEvent::command. The values are part of
// the program's contract between contexts and dialogs: never renumber them.

namespace pelzo {

enum Command : int {
    cmNone = 0,
    cmQuit = 1,
    cmClose = 4,
    cmLeaveGame = 5,
    cmEndModal = 6,
    cmGameOver = 7,
    cmPrintScreen = 8,
    cmItemChosen = 10,
    cmNext = 11,
    cmPrevious = 12,
    cmPause = 41,
    cmReach = 1000,
    cmWithdraw = 1001,
    cmArrangementDone = 1002,
    cmExerciseOver = 1004,
};

} // namespace pelzo
