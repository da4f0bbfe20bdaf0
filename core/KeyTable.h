#pragma once

#include <SDL.h>

#include <cstdint>
#include <string_view>

namespace pelzo {

// The classic key number of an SDL2 keycode; 0 for keys the program has no
// number for.
[[nodiscard]] int TranslateKeycode(SDL_Keycode keycode);

// The record's modifier bits from SDL2's modifier state (the lock bits are the
// keyboard's real lock state).
[[nodiscard]] std::uint32_t TranslateModifiers(std::uint16_t sdlMods);

// The character a key gives when text input supplied none: keypad keys follow
// NUM LOCK, every other key gives its own number.
[[nodiscard]] int KeypadCharacter(int sym, std::uint32_t mods);

// The first character of a UTF-8 text input event when it is in ISO 8859-1;
// 0 when it is not (or the text is empty or malformed).
[[nodiscard]] int Latin1FromUtf8(std::string_view text);

} // namespace pelzo
