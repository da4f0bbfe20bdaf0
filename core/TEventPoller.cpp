#include "core/TEventPoller.h"

#include "core/CommandQueue.h"
#include "core/KeyTable.h"
#include "core/TClock.h"
#include "core/TEvent.h"
#include "core/TMouse.h"
#include "core/TWindowMapping.h"

#include <algorithm>
#include <string_view>
#include <utility>

namespace pelzo {

namespace {

constexpr int kScreenWidth = 800;
constexpr int kScreenHeight = 600;

// One repeat tick: the first after the delay, then one per interval.
bool RepeatTick(std::uint32_t& time, bool& repeating) {
    const std::uint32_t wait =
        repeating ? TEventPoller::kRepeatInterval : TEventPoller::kRepeatDelay;
    if (Elapsed(time, wait)) {
        time = Ticks();
        repeating = true;
        return true;
    }
    return false;
}

// The one ISO 8859-1 character of a text event, 0 for anything else (no
// text, a control character, more than one character, one outside 8859-1).
int LoneCharacter(const char* utf8) {
    const std::string_view text(utf8);
    const int c = Latin1FromUtf8(text);
    const std::size_t length = c < 0x80 ? 1 : 2;
    if (c < 0x20 || (c >= 0x7F && c < 0xA0) || text.size() != length) {
        return 0;
    }
    return c;
}

// True when a press without text still types a character itself (a
// printable key or the keypad, without Ctrl or Alt).
bool TypesACharacter(const SDL_KeyboardEvent& key) {
    const SDL_Keycode sym = key.keysym.sym;
    const bool printable = sym >= 32 && sym < 127;
    const bool keypad = sym >= SDLK_KP_DIVIDE && sym <= SDLK_KP_PERIOD;
    return (printable || keypad) && (key.keysym.mod & (KMOD_CTRL | KMOD_ALT)) == 0;
}

} // namespace

bool TEventPoller::TakeLayerEvent(SDL_Event& event, int& typed) {
    typed = 0;
    // Pump and take one event at a time. SDL_PollEvent would also queue a
    // sentinel that makes events pushed after it wait one more turn.
    SDL_PumpEvents();
    while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1) {
        switch (event.type) {
        case SDL_MOUSEMOTION: {
            // The bars around a letterboxed picture lie outside the screen,
            // so keep the pointer in.
            const SDL_Point at = ToScreen(event.motion.x, event.motion.y);
            m_pointerX = std::clamp(at.x, 0, kScreenWidth - 1);
            m_pointerY = std::clamp(at.y, 0, kScreenHeight - 1);
        }
            if (m_reentered) {
                if (m_mouse != nullptr) {
                    m_mouse->SetInside(true);
                }
                m_reentered = false;
            }
            continue;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION:
            if (TakeTouch(event)) {
                return true;
            }
            continue;
        case SDL_POLLSENTINEL:
            // Left by the layer's own waiting; it carries nothing.
            continue;
        case SDL_TEXTINPUT:
            // Text that follows a key press was merged into it below. Text
            // alone is one character typed without a key the program knows.
            if (!std::exchange(m_pressTypedAlone, false)) {
                typed = LoneCharacter(event.text.text);
                if (typed != 0) {
                    return true;
                }
            }
            continue;
        case SDL_TEXTEDITING:
            // An input method's composition, not yet text.
            continue;
        case SDL_KEYDOWN: {
            SDL_Event next;
            // Only the event right behind the press is its text.
            const bool textFollows =
                SDL_PeepEvents(&next, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1 &&
                next.type == SDL_TEXTINPUT;
            if (textFollows) {
                SDL_PeepEvents(&next, 1, SDL_GETEVENT, SDL_TEXTINPUT, SDL_TEXTINPUT);
            }
            if (event.key.repeat != 0) {
                continue; // the program repeats held keys itself
            }
            if (textFollows) {
                typed = Latin1FromUtf8(next.text.text);
            }
            m_pressTypedAlone = !textFollows && TypesACharacter(event.key);
            return true;
        }
        default:
            if (event.type == WakeEventType()) {
                continue; // it only ended the loop's wait
            }
            return true;
        }
    }
    return false;
}

bool TEventPoller::TakeTouch(SDL_Event& event) {
    const SDL_TouchFingerEvent touch = event.tfinger;
    if (touch.type == SDL_FINGERDOWN && !m_finger) {
        m_finger = touch.fingerId;
    } else if (!m_finger || *m_finger != touch.fingerId) {
        return false; // a second finger (a palm, a sibling's hand) plays no part
    }
    const SDL_Point at = m_mapping != nullptr
                             ? m_mapping->TouchToScreen(touch.x, touch.y)
                             : SDL_Point{static_cast<int>(touch.x * kScreenWidth),
                                         static_cast<int>(touch.y * kScreenHeight)};
    m_pointerX = std::clamp(at.x, 0, kScreenWidth - 1);
    m_pointerY = std::clamp(at.y, 0, kScreenHeight - 1);
    if (touch.type == SDL_FINGERMOTION) {
        return false;
    }
    if (touch.type == SDL_FINGERUP) {
        m_finger.reset();
    }
    event = SDL_Event{};
    event.type = touch.type == SDL_FINGERDOWN ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    event.button.which = SDL_TOUCH_MOUSEID;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = touch.type == SDL_FINGERDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.button.clicks = 1;
    m_touchAt = SDL_Point{m_pointerX, m_pointerY};
    return true;
}

void TEventPoller::Poll(TEvent& record) {
    record.Clear();
    SDL_Event event{};
    int typed = 0;
    const bool taken = TakeLayerEvent(event, typed);
    if (taken) {
        record.sdl.type = event.type;
        switch (event.type) {
        case SDL_WINDOWEVENT:
            record.sdl.detail = event.window.event;
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            const SDL_Point at = m_touchAt ? *std::exchange(m_touchAt, std::nullopt)
                                           : ToScreen(event.button.x, event.button.y);
            record.sdl.detail = event.button.button;
            record.sdl.x = at.x;
            record.sdl.y = at.y;
        } break;
        default:
            break;
        }
    }
    Keyboard(taken ? event : SDL_Event{}, typed, record);
    Mouse(taken ? event : SDL_Event{}, record);
    record.command = TakeCommand();
}

void TEventPoller::Keyboard(const SDL_Event& event, int typed, TEvent& record) {
    if (event.type == SDL_KEYUP) {
        const std::uint32_t modState = TranslateModifiers(event.key.keysym.mod);
        record.keyState = ksReleased;
        record.sym = TranslateKeycode(event.key.keysym.sym);
        record.key = KeypadCharacter(record.sym, modState);
        m_lastMods = modState;
        m_heldKey = 0;
        m_heldSym = 0;
        m_keyRepeating = false;
    }
    if (m_heldSym != 0) {
        record.keyState = ksHeld;
        record.key = m_heldKey;
        record.sym = m_heldSym;
        if (RepeatTick(m_keyTime, m_keyRepeating)) {
            record.keyState |= ksRepeat;
        }
    }
    if (event.type == SDL_TEXTINPUT && typed != 0) {
        // A character typed alone: pressed once, never held.
        record.keyState = ksPressed;
        record.sym = 0;
        record.key = typed;
    }
    if (event.type == SDL_KEYDOWN) {
        const std::uint32_t modState = TranslateModifiers(event.key.keysym.mod);
        record.keyState = ksPressed;
        record.sym = TranslateKeycode(event.key.keysym.sym);
        record.key = typed != 0 ? typed : KeypadCharacter(record.sym, modState);
        m_lastMods = modState;
        // A key the program has no number for is reported but never held.
        m_heldKey = record.sym != 0 ? record.key : 0;
        m_heldSym = record.sym;
        m_keyTime = Ticks();
        m_keyRepeating = false;
    }
    record.mods = m_lastMods;
}

void TEventPoller::PressButton(Button& button, std::uint32_t pressBit, std::uint32_t doubleBit,
                               TEvent& record) {
    record.buttons |= pressBit;
    if (button.everPressed && !Elapsed(button.time, kDoubleClick)) {
        record.buttons |= doubleBit;
    }
    button.held = true;
    button.everPressed = true;
    button.time = Ticks();
    button.repeating = false;
}

void TEventPoller::HoldButton(Button& button, std::uint32_t heldBit, std::uint32_t repeatBit,
                              TEvent& record) {
    if (!button.held) {
        return;
    }
    record.buttons |= heldBit;
    if (RepeatTick(button.time, button.repeating)) {
        record.buttons |= repeatBit;
    }
}

void TEventPoller::Mouse(const SDL_Event& event, TEvent& record) {
    if (event.type == SDL_MOUSEBUTTONDOWN) {
        if (event.button.button == SDL_BUTTON_LEFT) {
            PressButton(m_left, mbLeftPressed, mbLeftDouble, record);
        } else if (event.button.button == SDL_BUTTON_RIGHT) {
            PressButton(m_right, mbRightPressed, mbRightDouble, record);
        }
    } else if (event.type == SDL_MOUSEBUTTONUP) {
        Button* button = event.button.button == SDL_BUTTON_LEFT    ? &m_left
                         : event.button.button == SDL_BUTTON_RIGHT ? &m_right
                                                                   : nullptr;
        if (button != nullptr) {
            record.buttons |= button == &m_left ? mbLeftReleased : mbRightReleased;
            button->held = false;
            button->repeating = false;
        }
    }
    record.x = m_pointerX;
    record.y = m_pointerY;
    if (m_pointerX != m_previousX || m_pointerY != m_previousY) {
        record.moved = 1;
        m_previousX = m_pointerX;
        m_previousY = m_pointerY;
    }
    HoldButton(m_left, mbLeftHeld, mbLeftRepeat, record);
    HoldButton(m_right, mbRightHeld, mbRightRepeat, record);
}

void TEventPoller::Warp(int x, int y) {
    m_pointerX = x;
    m_pointerY = y;
    if (m_mouse != nullptr) {
        m_mouse->MoveTo(x, y);
    }
    // SDL2 absorbs the echo of its own warp (the position does not change),
    // so no motion events need to be skipped afterwards.
    if (m_window != nullptr && (SDL_GetWindowFlags(m_window) & SDL_WINDOW_INPUT_FOCUS) != 0) {
        // The window may be scaled and letterboxed around the screen.
        const SDL_Point at =
            m_mapping != nullptr ? m_mapping->ToWindow(SDL_Point{x, y}) : SDL_Point{x, y};
        SDL_WarpMouseInWindow(m_window, at.x, at.y);
    }
}

SDL_Point TEventPoller::ToScreen(int x, int y) const {
    return m_mapping != nullptr ? m_mapping->ToScreen(SDL_Point{x, y}) : SDL_Point{x, y};
}

void TEventPoller::Reset() {
    TMouse* mouse = m_mouse;
    SDL_Window* window = m_window;
    const TWindowMapping* mapping = m_mapping;
    *this = TEventPoller{};
    m_mouse = mouse;
    m_window = window;
    m_mapping = mapping;
    // Registered here, on the main thread, before any other thread asks.
    static_cast<void>(WakeEventType());
    // Touches become button events here (TakeTouch), the same on every
    // display path; the layer's own copies of them would be a second click.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
}

TEventPoller& EventPoller() {
    static TEventPoller poller;
    return poller;
}

void PollEvent(TEvent& record) {
    EventPoller().Poll(record);
}

void WarpPointer(int x, int y) {
    EventPoller().Warp(x, y);
}

std::uint32_t WakeEventType() {
    static const std::uint32_t type = SDL_RegisterEvents(1);
    return type;
}

void WakeLoop() {
    SDL_Event event{};
    event.type = WakeEventType();
    if (event.type != static_cast<std::uint32_t>(-1)) {
        SDL_PushEvent(&event);
    }
}

} // namespace pelzo
