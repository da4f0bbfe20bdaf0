#pragma once

// Drives the event layer and the loops from a test: SDL's event queue is fed
// with scripted events, the program clock runs on a fake time source that
// only moves when a loop turn sleeps or the test advances it.

#include "core/CommandQueue.h"
#include "core/MainLoop.h"
#include "core/TContext.h"
#include "core/TEvent.h"
#include "core/TEventPoller.h"
#include "core/TTimeSource.h"

#include <SDL.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

namespace pelzo::test {

class LoopHarness {
public:
    LoopHarness() {
        // Headless unless the caller chose otherwise (CTest's environment
        // list reaches the tests only in part).
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        auto fake = std::make_unique<TFakeTimeSource>();
        m_clock = fake.get();
        SetTimeSource(std::move(fake));
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        ClearCommands();
        EventPoller().Reset();
        SetFrameStep(nullptr);
    }
    ~LoopHarness() {
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        ClearCommands();
        EventPoller().Reset();
        SetTimeSource(nullptr);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }
    LoopHarness(const LoopHarness&) = delete;
    LoopHarness& operator=(const LoopHarness&) = delete;

    TFakeTimeSource& Clock() { return *m_clock; }

    static void Key(bool down, SDL_Keycode sym, Uint16 mod = 0, const char* text = nullptr) {
        SDL_Event event{};
        event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
        event.key.keysym.sym = sym;
        event.key.keysym.mod = mod;
        SDL_PushEvent(&event);
        if (text != nullptr) {
            SDL_Event typed{};
            typed.type = SDL_TEXTINPUT;
            std::strncpy(typed.text.text, text, sizeof(typed.text.text) - 1);
            SDL_PushEvent(&typed);
        }
    }
    static void Button(bool down, Uint8 button, int x = 0, int y = 0) {
        SDL_Event event{};
        event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        event.button.button = button;
        event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
        event.button.x = x;
        event.button.y = y;
        SDL_PushEvent(&event);
    }
    static void Motion(int x, int y) {
        SDL_Event event{};
        event.type = SDL_MOUSEMOTION;
        event.motion.x = x;
        event.motion.y = y;
        SDL_PushEvent(&event);
    }
    // A touch screen's finger: down, up or motion (SDL_FINGER...) at x, y
    // from 0 to 1 across the window.
    static void Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
        SDL_Event event{};
        event.type = type;
        event.tfinger.touchId = 1;
        event.tfinger.fingerId = finger;
        event.tfinger.x = x;
        event.tfinger.y = y;
        event.tfinger.pressure = 1.0F;
        SDL_PushEvent(&event);
    }
    static void Window(SDL_WindowEventID id) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = static_cast<Uint8>(id);
        SDL_PushEvent(&event);
    }
    static void Quit() {
        SDL_Event event{};
        event.type = SDL_QUIT;
        SDL_PushEvent(&event);
    }

    // One record, as a loop turn would take it (without sleeping).
    static TEvent Poll() {
        TEvent record;
        PollEvent(record);
        return record;
    }

    // Runs main-loop turns on `root` until it ends or `maxTurns` ran; the
    // number of turns that ran (the ending turn included).
    static int RunTurns(TContext& root, int maxTurns) {
        EnterContext(root);
        TEvent record;
        for (int turn = 1; turn <= maxTurns; ++turn) {
            if (!MainLoopTurn(root, record)) {
                return turn;
            }
        }
        return maxTurns;
    }

    // Runs turns until the layer's queue and the command queue are empty
    // (window creation queues a few events of its own); false when the loop
    // ended meanwhile.
    static bool Settle(TContext& root) {
        EnterContext(root);
        TEvent record;
        for (int turn = 0; turn < 100; ++turn) {
            SDL_PumpEvents();
            if (SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 0 &&
                PendingCommands() == 0) {
                return true;
            }
            if (!MainLoopTurn(root, record)) {
                return false;
            }
        }
        return true;
    }

private:
    TFakeTimeSource* m_clock = nullptr;
};

// A context that writes what it sees into a shared log.
class LogContext : public TContext {
public:
    LogContext(std::string name, std::string& log) : m_name(std::move(name)), m_log(&log) {}
    void Enter() override { *m_log += "enter " + m_name + ";"; }
    void Leave() override { *m_log += "leave " + m_name + ";"; }
    void HandleEvent(TEvent& event) override {
        if (event.command != 0) {
            *m_log += m_name + " cmd " + std::to_string(event.command) + ";";
        }
    }
    ~LogContext() override { *m_log += "delete " + m_name + ";"; }

protected:
    std::string& Log() { return *m_log; }
    const std::string& Name() const { return m_name; }

private:
    std::string m_name;
    std::string* m_log;
};

} // namespace pelzo::test
