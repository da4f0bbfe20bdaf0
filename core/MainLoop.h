#pragma once

// The main loop and the nested modal loop. Each turn builds one record,
// offers it to the contexts from the root inwards, gives them an idle turn,
// runs the frame step (pointer, flush, present) and then waits for input or
// for the earliest time the turn's code asked the program clock about
// (core/TClock.h), so an idle program does not burn the processor.

#include <cstdint>
#include <memory>
#include <optional>

namespace pelzo {

class TContext;
struct TEvent;

// What ends a turn: drawing the pointer, flushing the screen and presenting.
// The application object installs one; without it a turn draws nothing.
class TFrameStep {
public:
    virtual ~TFrameStep() = default;
    virtual void EndTurn() = 0;
};

void SetFrameStep(TFrameStep* step);

// Runs until the quit command; returns after every context had its Leave.
void RunMainLoop(TContext& app);

// One turn of the main loop with `record` (the record of the previous turn
// on entry). False when the loop is to end.
[[nodiscard]] bool MainLoopTurn(TContext& app, TEvent& record);

// How long the turn that just ran waits: 0 while commands are queued, until
// the earliest wake the turn asked for, or (empty) until input. Forgets the
// wakes asked for.
[[nodiscard]] std::optional<std::uint32_t> TurnWait();

// Runs `ctx` modally (only the root and `ctx` see events) until command 6 or
// 1, then deletes it. Quit also ends the main loop after its current turn.
void RunModal(TContext& app, std::unique_ptr<TContext> ctx);

} // namespace pelzo
