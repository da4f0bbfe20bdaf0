#pragma once

// The event record of one loop turn: at most one layer event, the keyboard
// and mouse state derived from it, the device channels and at most one posted
// command. Its 68-byte layout is fixed; contexts read the fields directly and
// use the helpers below so the bit arithmetic is written once.

#include <cstddef>
#include <cstdint>

namespace pelzo {

// The layer event that was taken for this record, in a compact form.
struct TLayerEvent {
    std::uint32_t type = 0; // SDL2 event type (SDL_KEYDOWN, SDL_QUIT, ...); 0 = no event pending
    std::uint32_t detail =
        0;              // SDL_WINDOWEVENT: the window event id; mouse buttons: the button index
    std::int32_t x = 0; // mouse buttons: position in screen coordinates
    std::int32_t y = 0;
    std::uint32_t repeat = 0; // key events: the layer's own repeat flag (always 0 in records)
};
static_assert(sizeof(TLayerEvent) == 20);

enum KeyStateBits : std::uint32_t {
    ksPressed = 1,
    ksReleased = 2,
    ksHeld = 4,
    ksRepeat = 8,
};

enum ButtonBits : std::uint32_t {
    mbLeftHeld = 1U << 0,
    mbRightHeld = 1U << 1,
    mbLeftPressed = 1U << 2,
    mbRightPressed = 1U << 3,
    mbLeftReleased = 1U << 4,
    mbRightReleased = 1U << 5,
    mbLeftRepeat = 1U << 6,
    mbRightRepeat = 1U << 7,
    mbLeftDouble = 1U << 8,
    mbRightDouble = 1U << 9,
};

struct TEvent {
    TLayerEvent sdl;
    std::uint32_t keyState = 0; // KeyStateBits
    std::int32_t key = 0;       // typed character, keypad translation or the key number
    std::int32_t sym = 0;       // key number of the key concerned
    std::uint32_t mods = 0;     // modifier bits as of the last key event (core/KeyCodes.h)
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::uint8_t moved = 0;
    std::uint32_t buttons = 0; // ButtonBits
    std::uint32_t device = 0;  // channel i: bit 3i pressed, 3i+1 held, 3i+2 released
    std::int32_t reserved1 = -1;
    std::int32_t reserved2 = -1;
    std::int32_t command = 0; // posted command, 0 = none

    // A key was pressed in this record (or, with `orRepeat`, auto-repeated).
    [[nodiscard]] bool KeyPressed(int k, bool orRepeat = false) const {
        const bool hit = (keyState & ksPressed) || (orRepeat && (keyState & ksRepeat));
        return hit && (sym == k || key == k);
    }
    [[nodiscard]] bool KeyDown() const { return (keyState & ksPressed) != 0; }
    [[nodiscard]] bool KeyUp() const { return (keyState & ksReleased) != 0; }
    [[nodiscard]] bool KeyRepeated() const { return (keyState & ksRepeat) != 0; }
    // One of the modifiers in `modBits` (mods:: in core/KeyCodes.h) is held.
    [[nodiscard]] bool ModifierHeld(std::uint32_t modBits) const { return (mods & modBits) != 0; }
    // The key of this record is used up: nothing after the caller sees it.
    void ConsumeKey() {
        keyState = 0;
        key = 0;
        sym = 0;
    }
    [[nodiscard]] bool Has(ButtonBits bit) const { return (buttons & bit) != 0; }
    [[nodiscard]] bool ChannelPressed(int c) const { return ChannelBit(c, 0); }
    [[nodiscard]] bool ChannelHeld(int c) const { return ChannelBit(c, 1); }
    [[nodiscard]] bool ChannelReleased(int c) const { return ChannelBit(c, 2); }
    void SetChannel(int c, int which) { device |= 1U << (3 * c + which); }

    // The cleared record: all zero except the two reserved words.
    void Clear() { *this = TEvent{}; }

private:
    [[nodiscard]] bool ChannelBit(int c, int which) const {
        return c >= 0 && c < 6 && (device >> (3 * c + which) & 1U) != 0;
    }
};

static_assert(sizeof(TEvent) == 68);
static_assert(offsetof(TEvent, keyState) == 20);
static_assert(offsetof(TEvent, key) == 24);
static_assert(offsetof(TEvent, sym) == 28);
static_assert(offsetof(TEvent, mods) == 32);
static_assert(offsetof(TEvent, x) == 36);
static_assert(offsetof(TEvent, y) == 40);
static_assert(offsetof(TEvent, moved) == 44);
static_assert(offsetof(TEvent, buttons) == 48);
static_assert(offsetof(TEvent, device) == 52);
static_assert(offsetof(TEvent, reserved1) == 56);
static_assert(offsetof(TEvent, reserved2) == 60);
static_assert(offsetof(TEvent, command) == 64);

} // namespace pelzo
