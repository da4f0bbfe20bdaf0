#include "core/MainLoop.h"

#include "core/CommandQueue.h"
#include "core/Commands.h"
#include "core/TClock.h"
#include "core/TContext.h"
#include "core/TEvent.h"
#include "core/TEventPoller.h"
#include "core/TTimeSource.h"

namespace pelzo {

namespace {

TFrameStep* g_frameStep = nullptr;

// Every call walks outwards afresh: a context may have replaced itself.
template <typename Call> void Dispatch(TContext& root, Call call) {
    root.SetStop(false);
    for (TContext* ctx = &root; ctx != nullptr;) {
        call(*ctx);
        if (root.Stopped()) {
            return;
        }
        ctx = ctx->Inner();
    }
}

// A turn that carried the quit command is the last: it does not wait.
void EndTurn(bool last) {
    if (g_frameStep != nullptr) {
        g_frameStep->EndTurn();
    }
    const std::optional<std::uint32_t> wait = TurnWait();
    TimeSource().WaitForInput(last ? std::optional<std::uint32_t>{0} : wait);
}

} // namespace

std::optional<std::uint32_t> TurnWait() {
    const std::optional<std::uint32_t> due = TakeWake();
    if (PendingCommands() > 0) {
        return 0;
    }
    // A paused clock stands still: no time it was asked about comes before
    // the pause ends, which takes input.
    if (!due || ClockPaused()) {
        return std::nullopt;
    }
    const auto left = static_cast<std::int32_t>(*due - Ticks());
    return left > 0 ? static_cast<std::uint32_t>(left) : 0U;
}

void SetFrameStep(TFrameStep* step) {
    g_frameStep = step;
}

bool MainLoopTurn(TContext& app, TEvent& record) {
    if (record.command == cmQuit) {
        return false;
    }
    PollEvent(record);
    Dispatch(app, [&record](TContext& ctx) { ctx.HandleEvent(record); });
    if (app.QuitRequested()) {
        return false;
    }
    Dispatch(app, [](TContext& ctx) { ctx.Idle(); });
    if (app.QuitRequested()) {
        return false;
    }
    EndTurn(record.command == cmQuit);
    return true;
}

void RunMainLoop(TContext& app) {
    EnterContext(app);
    TEvent record;
    app.SetQuit(false);
    while (MainLoopTurn(app, record)) {
    }
    LeaveAll(app);
}

void RunModal(TContext& app, std::unique_ptr<TContext> ctx) {
    if (!ctx) {
        return;
    }
    TContext& root = app.Root();
    root.SetStop(true);
    // Codes already queued belong to the frozen chain; they come back after.
    const TCommandHold held;
    ctx->Enter();
    TEvent record;
    const auto ends = [&record] {
        return record.command == cmEndModal || record.command == cmQuit;
    };
    while (!ends()) {
        PollEvent(record);
        root.HandleEvent(record);
        ctx->HandleEvent(record);
        if (ends()) {
            break;
        }
        root.Idle();
        ctx->Idle();
        if (ends()) {
            break;
        }
        EndTurn(false);
    }
    ctx->Leave();
    const bool quit = record.command == cmQuit;
    ctx.reset();
    if (quit) {
        root.SetQuit(true);
    }
    // The pass that called us must end when we return, whatever ran meanwhile.
    root.SetStop(true);
}

} // namespace pelzo
