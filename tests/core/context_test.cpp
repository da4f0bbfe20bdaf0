/*
 * Drives chains of contexts, the main and modal loops and the dialog stack, and checks them
 * through a text log. The contexts and dialogs append each call to one shared string, and a test
 * compares that string whole, so the order of calls is checked along with the calls themselves.
 * Commands go in through PostCommand; RunTurns then runs a limited number of turns, while
 * RunMainLoop returns only after cmQuit. The string is declared before the objects that write to
 * it, because they still write while being destroyed.
 */
#include "core/CommandQueue.h"
#include "core/Commands.h"
#include "core/MainLoop.h"
#include "core/TClock.h"
#include "core/TMenuContext.h"
#include "tests/core/LoopHarness.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace pelzo {
namespace {

using test::LogContext;
using test::LoopHarness;

// Runs a script on a given command, after logging it.
class ScriptContext final : public LogContext {
public:
    ScriptContext(std::string name, std::string& log, int trigger,
                  std::function<void(TContext*)> action)
        : LogContext(std::move(name), log), m_trigger(trigger), m_action(std::move(action)) {}
    void HandleEvent(TEvent& event) override {
        // Logging comes first, so the command stands in the log ahead of whatever the action
        // causes.
        LogContext::HandleEvent(event);
        if (event.command == m_trigger) {
            // The action may delete this context and with it m_action.
            const auto action = m_action;
            // Nothing may follow this call, since the members may be gone when it returns; the
            // local copy keeps the running function alive.
            return action(this);
        }
    }

private:
    int m_trigger;
    std::function<void(TContext*)> m_action;
};

// Leaving runs from the innermost context outwards, while deletion is logged from the outside in.
// The new context is entered only after the old chain is gone.
TEST(ContextChain, SetInnerLeavesInnermostFirstAndEntersTheNewChain) {
    std::string log;
    TContext root;
    SetInner(root, std::make_unique<LogContext>("a", log));
    SetInner(*root.Inner(), std::make_unique<LogContext>("b", log));
    EXPECT_EQ(log, "enter a;enter b;");
    log.clear();
    SetInner(root, std::make_unique<LogContext>("c", log));
    EXPECT_EQ(log, "leave b;leave a;delete a;delete b;enter c;");
    EXPECT_EQ(root.Inner()->Outer(), &root);
    log.clear();
    SetInner(root, nullptr);
    EXPECT_EQ(log, "leave c;delete c;");
    EXPECT_EQ(root.Inner(), nullptr);
}

// A pass goes from the outside in, so "a" gets 7 before "inner" and removes both of them while the
// pass is still under way.
TEST(ContextChain, ReplaceWithDuringDispatchStopsThePass) {
    LoopHarness harness;
    std::string log;
    TContext root;
    SetInner(root, std::make_unique<ScriptContext>("a", log, 7, [&log](TContext* self) {
                 // This deletes self, so the script must not touch it afterwards.
                 return ReplaceWith(self, std::make_unique<LogContext>("n", log));
             }));
    SetInner(*root.Inner(), std::make_unique<LogContext>("inner", log));
    log.clear();
    PostCommand(7);
    PostCommand(8);
    EXPECT_EQ(LoopHarness::RunTurns(root, 2), 2);
    // "inner" never sees 7; the new context gets the next record (8).
    EXPECT_EQ(log, "a cmd 7;leave inner;leave a;delete a;delete inner;enter n;n cmd 8;");
}

// The root has no outer context that could hold a replacement. The one offered is destroyed
// without being entered, and the root is neither left nor deleted.
TEST(ContextChain, ReplaceWithOnTheRootDoesNothing) {
    std::string log;
    auto root = std::make_unique<LogContext>("root", log);
    ReplaceWith(root.get(), std::make_unique<LogContext>("other", log));
    EXPECT_EQ(log, "delete other;");
}

TEST(MainLoop, QuitTravelsThroughAWholeTurnThenEveryContextLeaves) {
    LoopHarness harness;
    std::string log;
    int idles = 0;
    class IdleCounter final : public LogContext {
    public:
        IdleCounter(std::string& l, int& idles) : LogContext("i", l), m_idles(&idles) {}
        void Idle() override { ++*m_idles; }

    private:
        int* m_idles;
    };
    TContext root;
    SetInner(root, std::make_unique<IdleCounter>(log, idles));
    PostCommand(cmQuit);
    RunMainLoop(root);
    // cmQuit arrives as command 1. The log has no "delete i;" because leaving only deactivates the
    // context, which the root keeps until it is destroyed itself.
    EXPECT_EQ(log, "enter i;i cmd 1;leave i;");
    EXPECT_EQ(idles, 1);
    EXPECT_FALSE(root.Active());
    EXPECT_FALSE(root.Inner()->Active());
}

// A context that, on every idle turn, runs what the test gives it.
class IdleScript final : public TContext {
public:
    explicit IdleScript(std::function<void()> idle) : m_idle(std::move(idle)) {}
    void Idle() override { m_idle(); }

private:
    std::function<void()> m_idle;
};

TEST(MainLoop, WaitsForInputOrTheEarliestTimeTheTurnAskedAbout) {
    struct Case {
        const char* name;
        std::function<void(std::uint32_t now)> idle;
        // An empty value means a wait without a time limit, and 0 means no wait at all.
        std::optional<std::uint32_t> wait;
    };
    // Elapsed asks to be woken one millisecond past the end of its interval: with 10 of 50 gone,
    // 40 remain, and one more gives 41. Of 201, 30 and about 100, the smallest wins. A time
    // already past gives 0 rather than a huge unsigned difference.
    const std::vector<Case> cases = {
        {"nothing moves: only input", [](std::uint32_t) {}, std::nullopt},
        {"an interval running", [](std::uint32_t now) { (void)Elapsed(now - 10, 50); }, 41U},
        {"an interval just over: look again",
         [](std::uint32_t now) { (void)Elapsed(now - 60, 50); }, 1U},
        {"the earliest of several",
         [](std::uint32_t now) {
             (void)Elapsed(now, 200);
             WakeAt(now + 30);
             WakeAfter(now, 100);
         },
         30U},
        {"a time already past", [](std::uint32_t now) { WakeAt(now - 5); }, 0U},
        {"a queued command", [](std::uint32_t) { PostCommand(77); }, 0U},
        {"a paused clock: only input",
         [](std::uint32_t now) {
             (void)Elapsed(now, 50);
             PauseClock();
         },
         std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoopHarness harness;
        TContext root;
        bool ran = false;
        SetInner(root, std::make_unique<IdleScript>([&] {
                     // The script runs on the first idle call only, so a later one cannot ask for
                     // further wakes.
                     if (!ran) {
                         ran = true;
                         c.idle(Ticks());
                     }
                 }));
        EXPECT_EQ(LoopHarness::RunTurns(root, 1), 1);
        EXPECT_EQ(harness.Clock().LastWait(), c.wait);
        // Undoes the PauseClock of the last case; the other cases pass through here with the clock
        // running.
        ResumeClock();
    }
}

TEST(MainLoop, WakesAreForgottenAfterTheTurnThatAskedAndTheQuitTurnDoesNotWait) {
    LoopHarness harness;
    TContext root;
    int turn = 0;
    SetInner(root, std::make_unique<IdleScript>([&turn] {
                 if (++turn == 1) {
                     WakeAt(Ticks() + 500);
                 }
             }));
    EXPECT_EQ(LoopHarness::RunTurns(root, 2), 2);
    // The first turn asked for a wake 500 ahead. Had that request survived, the second turn would
    // have waited for a number of milliseconds instead of for input alone.
    EXPECT_EQ(harness.Clock().LastWait(), std::nullopt);
    PostCommand(cmQuit);
    EXPECT_EQ(LoopHarness::RunTurns(root, 1), 1);
    EXPECT_EQ(harness.Clock().LastWait(), 0U);
    // Each turn still moves the fake clock by one millisecond.
    EXPECT_EQ(harness.Clock().Waits(), 3);
}

// A modal context that posts its codes as it is entered.
class PostingContext final : public LogContext {
public:
    PostingContext(std::string name, std::string& log, std::vector<int> codes)
        : LogContext(std::move(name), log), m_codes(std::move(codes)) {}
    // The codes are posted once the modal context is being entered, so they belong to its loop and
    // not to what was queued earlier.
    void Enter() override {
        LogContext::Enter();
        for (const int code : m_codes) {
            PostCommand(code);
        }
    }

private:
    std::vector<int> m_codes;
};

// RunModal is called from inside the handling of 41, so the main loop stands still meanwhile.
// "chain" sees neither 9 nor cmQuit, while the root gets both ahead of the modal context. The quit
// then ends the outer loop too, without being handed out a second time.
TEST(ModalLoop, OnlyRootAndModalContextRunAndQuitEndsTheMainLoop) {
    LoopHarness harness;
    std::string log;
    // The root logs too, so the test sees that it takes part in the modal loop.
    class Root final : public LogContext {
    public:
        explicit Root(std::string& l) : LogContext("root", l) {}
    } root(log);
    SetInner(root, std::make_unique<ScriptContext>("chain", log, 41, [&log](TContext* self) {
                 RunModal(*self, std::make_unique<PostingContext>("modal", log,
                                                                  std::vector<int>{9, cmQuit}));
             }));
    PostCommand(41);
    RunMainLoop(root);
    EXPECT_EQ(log, "enter chain;enter root;root cmd 41;chain cmd 41;enter modal;root cmd 9;modal "
                   "cmd 9;root cmd 1;"
                   "modal cmd 1;leave modal;delete modal;leave chain;leave root;");
}

TEST(ModalLoop, EndModalReturnsToTheMainLoopWithTheCodesQueuedBeforeIt) {
    LoopHarness harness;
    std::string log;
    TContext root;
    SetInner(root, std::make_unique<ScriptContext>("chain", log, 41, [&log](TContext* self) {
                 // Posted for the chain before the question opened: the
                 // question must not swallow them.
                 PostCommand(97);
                 PostCommand(98);
                 // Runs a loop of its own and returns after cmEndModal, here 6, has ended it. 97
                 // and 98 are still waiting then, so 99 lines up behind them.
                 RunModal(*self, std::make_unique<PostingContext>("modal", log,
                                                                  std::vector<int>{cmEndModal}));
                 PostCommand(99);
             }));
    PostCommand(41);
    EXPECT_EQ(LoopHarness::RunTurns(root, 5), 5);
    // Unlike cmQuit in the test above, cmEndModal ends just the modal loop.
    EXPECT_FALSE(root.QuitRequested());
    EXPECT_EQ(log, "enter chain;chain cmd 41;enter modal;modal cmd 6;leave modal;delete modal;"
                   "chain cmd 97;chain cmd 98;chain cmd 99;");
}

// A dialog that records what the stack does to it.
class FakeDialog final : public TStackedDialog {
public:
    FakeDialog(std::string name, std::string& log, int closeOn = 0)
        : m_name(std::move(name)), m_log(&log), m_closeOn(closeOn) {}
    ~FakeDialog() override { *m_log += "delete " + m_name + ";"; }
    void Open() override { *m_log += "open " + m_name + ";"; }
    void Close() override { *m_log += "close " + m_name + ";"; }
    void Redraw() override { *m_log += "redraw " + m_name + ";"; }
    void HandleEvent(TEvent& event) override {
        // Records without a command carry 0 and stay out of the log.
        if (event.command != 0) {
            *m_log += m_name + " cmd " + std::to_string(event.command) + ";";
        }
        // A closeOn of 0 means that no command closes the dialog. Without the first check, each
        // record lacking a command would match that default.
        if (m_closeOn != 0 && event.command == m_closeOn) {
            // The dialog only asks to be closed; the menu pops it when the posted command comes
            // round.
            PostCommand(cmClose);
        }
    }
    void Idle() override {}
    void SetTopOfStack(bool on) override { *m_log += m_name + (on ? " top;" : " covered;"); }

private:
    std::string m_name;
    std::string* m_log;
    int m_closeOn;
};

// A push tells the old top that it is covered before the new dialog opens. A pop closes and
// deletes the top, redraws the rest from the bottom up and only then tells the new top.
TEST(MenuContext, StackPushesPopsAndRedrawsFromTheBottom) {
    LoopHarness harness;
    std::string log;
    TMenuContext menu;
    menu.PushDialog(std::make_unique<FakeDialog>("a", log));
    menu.PushDialog(std::make_unique<FakeDialog>("b", log));
    EXPECT_EQ(log, "open a;redraw a;a covered;open b;redraw b;");
    EXPECT_EQ(menu.TopDialog()->Below(), menu.BottomDialog());
    EXPECT_EQ(menu.TopDialog()->OwnerContext(), &menu);
    log.clear();
    menu.PushDialog(std::make_unique<FakeDialog>("c", log));
    log.clear();
    menu.PopDialog();
    EXPECT_EQ(log, "close c;delete c;redraw a;redraw b;b top;");
    log.clear();
    // Destroying the menu deletes the bottom dialog, which deletes the ones above.
    TEvent record;
    record.command = 3;
    // Called directly, without the queue: only the top dialog gets the record, so "a" logs
    // nothing.
    menu.HandleEvent(record);
    EXPECT_EQ(log, "b cmd 3;");
}

TEST(MenuContext, ClosingTheLastDialogPostsTheCloseCodeAndQuits) {
    LoopHarness harness;
    std::string log;
    TContext root;
    // The constructor argument is the command the menu posts once its stack is empty.
    auto menu = std::make_unique<TMenuContext>(cmQuit);
    menu->PushDialog(std::make_unique<FakeDialog>("d", log, 50));
    SetInner(root, std::move(menu));
    log.clear();
    PostCommand(50);
    // 50 -> the dialog posts 4 -> pop -> empty stack posts 1 -> quit.
    EXPECT_EQ(LoopHarness::RunTurns(root, 10), 4);
    // The dialog never logs cmClose, because the menu acts on it without passing it down.
    EXPECT_EQ(log, "d cmd 50;close d;delete d;");
}

TEST(MenuContext, DestructionDeletesTheWholeStack) {
    std::string log;
    {
        // The inner block destroys the menu before the log is compared. The dialogs are deleted
        // without a Close call.
        TMenuContext menu;
        menu.PushDialog(std::make_unique<FakeDialog>("a", log));
        menu.PushDialog(std::make_unique<FakeDialog>("b", log));
        log.clear();
    }
    EXPECT_EQ(log, "delete a;delete b;");
}

} // namespace
} // namespace pelzo
