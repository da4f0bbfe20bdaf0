#pragma once

// A context is one mode or screen of the program. Contexts form a chain from
// the application object (the root) inwards; each record of a loop turn is
// offered from the root inwards until one sets the root's stop flag, then
// every context gets an idle turn the same way.

#include <memory>

namespace pelzo {

struct TEvent;

class TContext {
public:
    TContext() = default;
    TContext(const TContext&) = delete;
    TContext& operator=(const TContext&) = delete;
    // Deletes the inner chain (each context deletes its own inner one).
    virtual ~TContext();

    virtual void Enter() {}
    virtual void HandleEvent(TEvent& /*event*/) {}
    virtual void Idle() {}
    virtual void Leave() {}

    [[nodiscard]] bool Active() const { return m_active; }
    [[nodiscard]] TContext* Outer() const { return m_outer; }
    [[nodiscard]] TContext* Inner() const { return m_inner.get(); }
    // The root of the chain this context is in (itself when it has no outer).
    [[nodiscard]] TContext& Root();

    // Stop flag: meaningful on the root; set to end the dispatch pass running.
    void SetStop(bool on) { m_stop = on; }
    [[nodiscard]] bool Stopped() const { return m_stop; }
    // Quit flag: meaningful on the root; set when a modal loop ended with quit.
    void SetQuit(bool on) { m_quit = on; }
    [[nodiscard]] bool QuitRequested() const { return m_quit; }

private:
    friend void SetInner(TContext& ctx, std::unique_ptr<TContext> newInner);
    friend void ReplaceWith(TContext* ctx, std::unique_ptr<TContext> newCtx);
    friend void LeaveAll(TContext& root);
    friend void EnterContext(TContext& ctx);

    bool m_active = false;
    bool m_stop = false;
    bool m_quit = false;
    TContext* m_outer = nullptr;
    std::unique_ptr<TContext> m_inner;
};

// Replaces the whole inner chain of `ctx` with `newInner` (may be null): the
// old chain gets Leave innermost first and is deleted, the new one is entered.
void SetInner(TContext& ctx, std::unique_ptr<TContext> newInner);

// Called by a context on itself: `newCtx` takes its place and `ctx` is deleted
// before this returns. Write `return ReplaceWith(this, std::move(next));` so
// nothing runs after `this` is gone. A context without an outer one is left as
// it is (and `newCtx` is discarded).
void ReplaceWith(TContext* ctx, std::unique_ptr<TContext> newCtx);

// Sets the active flag and calls Enter, unless the context is active already.
void EnterContext(TContext& ctx);

// Leave on every active context from the innermost outwards to `root`.
void LeaveAll(TContext& root);

} // namespace pelzo
