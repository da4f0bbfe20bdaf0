#pragma once

// Builds one event record per loop turn from the layer's event queue and the
// input state kept between turns: the held key and its auto-repeat, the mouse
// buttons with their repeat and double clicks, the pointer position, and the
// posted-command queue. One instance serves the whole program (the layer's
// queue is process-wide too).

#include <SDL.h>

#include <cstdint>
#include <optional>

namespace pelzo {

struct TEvent;
class TMouse;
class TWindowMapping;

class TEventPoller final {
public:
    // Auto-repeat of held keys and buttons, and the double-click window, in
    // milliseconds of the program clock.
    static constexpr std::uint32_t kRepeatDelay = 200;
    static constexpr std::uint32_t kRepeatInterval = 50;
    static constexpr std::uint32_t kDoubleClick = 250;

    void Poll(TEvent& record);

    // Moves the program's pointer and the system pointer to x, y.
    void Warp(int x, int y);
    // The pointer came back into the window: the next motion places it and
    // makes it visible again.
    void SetReentered() { m_reentered = true; }
    // The pointer object to move and to show again after re-entry (may be null).
    void SetMouse(TMouse* mouse) { m_mouse = mouse; }
    // The window that warping moves the system pointer in (may be null).
    void SetWindow(SDL_Window* window) { m_window = window; }
    // How window positions map to the screen (null: they are the same).
    void SetWindowMapping(const TWindowMapping* mapping) { m_mapping = mapping; }
    [[nodiscard]] int PointerX() const { return m_pointerX; }
    [[nodiscard]] int PointerY() const { return m_pointerY; }
    // Forgets every held key and button and the pointer history.
    void Reset();

private:
    struct Button {
        bool held = false;
        bool repeating = false;
        bool everPressed = false;
        std::uint32_t time = 0;
    };

    // The next layer event that belongs in a record; pointer motion, the
    // layer's own key repeats and stray text input are absorbed on the way.
    // `typed` gets the character of a key press (0 for none). Text that
    // comes without a press of its own (a character the keyboard map lacks,
    // an input method's late text) is a press of its own, unless the press
    // before it already typed its character without text.
    bool TakeLayerEvent(SDL_Event& event, int& typed);
    [[nodiscard]] SDL_Point ToScreen(int x, int y) const;
    // A touch of the first finger on the screen is the left button pressed
    // and released there, its sliding the pointer moving; `event` becomes
    // that button event. False for a slide and for every other finger.
    bool TakeTouch(SDL_Event& event);
    void Keyboard(const SDL_Event& event, int typed, TEvent& record);
    void Mouse(const SDL_Event& event, TEvent& record);
    void PressButton(Button& button, std::uint32_t pressBit, std::uint32_t doubleBit,
                     TEvent& record);
    static void HoldButton(Button& button, std::uint32_t heldBit, std::uint32_t repeatBit,
                           TEvent& record);

    int m_heldKey = 0;
    int m_heldSym = 0;
    std::uint32_t m_keyTime = 0;
    bool m_keyRepeating = false;
    std::uint32_t m_lastMods = 0;
    // The last key press typed a character of its own, with no text event
    // behind it: text arriving alone next is that press's, and is dropped.
    bool m_pressTypedAlone = false;
    Button m_left;
    Button m_right;
    int m_previousX = -1;
    int m_previousY = -1;
    int m_pointerX = 0;
    int m_pointerY = 0;
    // The finger that plays the left button while it touches the screen.
    std::optional<SDL_FingerID> m_finger;
    // Screen position of the button event a touch became (already mapped).
    std::optional<SDL_Point> m_touchAt;
    bool m_reentered = false;
    TMouse* m_mouse = nullptr;
    SDL_Window* m_window = nullptr;
    const TWindowMapping* m_mapping = nullptr;
};

// The program's poller.
[[nodiscard]] TEventPoller& EventPoller();
// Builds the next record (used by the loops and by nothing else).
void PollEvent(TEvent& record);
void WarpPointer(int x, int y);

// Ends the loop's wait for input from any thread (the mixer's, when a sound
// ends). The event it queues never reaches a record.
void WakeLoop();
[[nodiscard]] std::uint32_t WakeEventType();

} // namespace pelzo
