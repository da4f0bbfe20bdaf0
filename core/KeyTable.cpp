/*
 * Turns SDL2's keyboard data into the program's own key numbers, modifier bits and characters. The
 * functions share no state: a keycode is first translated to a classic number, and KeypadCharacter
 * then works on that number together with the translated modifier bits. Zero is the answer for a
 * keycode or text that has no equivalent here.
 */
#include "core/KeyTable.h"

#include "core/KeyCodes.h"

#include <array>
#include <utility>

namespace pelzo {

namespace {

// SDL2 gives the printable keys (and Backspace, Tab, Return, Escape, Delete)
// their ASCII codes, exactly as the classic numbering does; every other key
// needs this table.
constexpr std::pair<SDL_Keycode, int> kSpecialKeys[] = {
    {SDLK_PAUSE, key::Pause},
    {SDLK_KP_0, key::Kp0},
    {SDLK_KP_1, key::Kp0 + 1},
    {SDLK_KP_2, key::Kp0 + 2},
    {SDLK_KP_3, key::Kp0 + 3},
    {SDLK_KP_4, key::Kp0 + 4},
    {SDLK_KP_5, key::Kp0 + 5},
    {SDLK_KP_6, key::Kp0 + 6},
    {SDLK_KP_7, key::Kp0 + 7},
    {SDLK_KP_8, key::Kp0 + 8},
    {SDLK_KP_9, key::Kp0 + 9},
    {SDLK_KP_PERIOD, key::KpPeriod},
    {SDLK_KP_DIVIDE, key::KpDivide},
    {SDLK_KP_MULTIPLY, key::KpMultiply},
    {SDLK_KP_MINUS, key::KpMinus},
    {SDLK_KP_PLUS, key::KpPlus},
    {SDLK_KP_ENTER, key::KpEnter},
    {SDLK_KP_EQUALS, key::KpEquals},
    {SDLK_UP, key::Up},
    {SDLK_DOWN, key::Down},
    {SDLK_RIGHT, key::Right},
    {SDLK_LEFT, key::Left},
    {SDLK_INSERT, key::Insert},
    {SDLK_HOME, key::Home},
    {SDLK_END, key::End},
    {SDLK_PAGEUP, key::PageUp},
    {SDLK_PAGEDOWN, key::PageDown},
    {SDLK_F1, key::F1},
    {SDLK_F2, key::F1 + 1},
    {SDLK_F3, key::F1 + 2},
    {SDLK_F4, key::F1 + 3},
    {SDLK_F5, key::F1 + 4},
    {SDLK_F6, key::F1 + 5},
    {SDLK_F7, key::F1 + 6},
    {SDLK_F8, key::F1 + 7},
    {SDLK_F9, key::F1 + 8},
    {SDLK_F10, key::F1 + 9},
    {SDLK_F11, key::F1 + 10},
    {SDLK_F12, key::F1 + 11},
    {SDLK_F13, key::F1 + 12},
    {SDLK_F14, key::F1 + 13},
    {SDLK_F15, key::F1 + 14},
    {SDLK_NUMLOCKCLEAR, key::NumLock},
    {SDLK_CAPSLOCK, key::CapsLock},
    {SDLK_SCROLLLOCK, key::ScrollLock},
    {SDLK_RSHIFT, key::RShift},
    {SDLK_LSHIFT, key::LShift},
    {SDLK_RCTRL, key::RCtrl},
    {SDLK_LCTRL, key::LCtrl},
    {SDLK_RALT, key::RAlt},
    {SDLK_LALT, key::LAlt},
    {SDLK_RGUI, key::RSuper},
    {SDLK_LGUI, key::LSuper},
    {SDLK_MODE, key::Mode},
    {SDLK_HELP, key::Help},
    {SDLK_PRINTSCREEN, key::Print},
    {SDLK_SYSREQ, key::SysReq},
    {SDLK_MENU, key::Menu},
    {SDLK_APPLICATION, key::Menu},
    {SDLK_BACKSPACE, key::Backspace},
    {SDLK_TAB, key::Tab},
    {SDLK_RETURN, key::Return},
    {SDLK_ESCAPE, key::Escape},
    {SDLK_SPACE, key::Space},
    {SDLK_DELETE, key::Delete},
    {SDLK_RETURN2, key::Return},
};

} // namespace

int TranslateKeycode(SDL_Keycode keycode) {
    // The table is searched before the ASCII range, and the first match wins. Several SDL keys may
    // share one number, as SDLK_MENU and SDLK_APPLICATION do.
    for (const auto& [sdl, classic] : kSpecialKeys) {
        if (sdl == keycode) {
            return classic;
        }
    }
    // Keycodes without the scancode bit are the characters themselves.
    if (keycode > 0 && keycode < 128) {
        return keycode;
    }
    return 0;
}

std::uint32_t TranslateModifiers(std::uint16_t sdlMods) {
    // The mask keeps the low 15 bits: 0x8001 becomes 0x0001, the left Shift alone.
    return static_cast<std::uint32_t>(sdlMods) & mods::All;
}

// Gives what a keypad key means under the current Num Lock state. The result is either a character
// or another classic key number: with Num Lock on, 263 (keypad 7) gives '7', and with it off, 278
// (Home). The operator keys and Enter ignore Num Lock.
int KeypadCharacter(int sym, std::uint32_t modState) {
    const bool numLock = (modState & mods::Num) != 0;
    switch (sym) {
    case key::KpDivide:
        return '/';
    case key::KpMultiply:
        return '*';
    case key::KpMinus:
        return '-';
    case key::KpPlus:
        return '+';
    case key::KpEnter:
        return 13;
    case key::KpPeriod:
        return numLock ? '.' : key::Delete;
    default:
        break;
    }
    if (sym >= key::Kp0 && sym <= key::Kp0 + 9) {
        const int digit = sym - key::Kp0;
        if (numLock) {
            return '0' + digit;
        }
        // Keypad 5 has no second meaning and stays itself.
        constexpr std::array<int, 10> kNavigation{
            key::Insert,  key::End,   key::Down, key::PageDown, key::Left,
            key::Kp0 + 5, key::Right, key::Home, key::Up,       key::PageUp};
        return kNavigation[static_cast<std::size_t>(digit)];
    }
    // Keys outside the keypad pass through unchanged, and so does KpEquals.
    return sym;
}

// Decodes only the first character of the text. Empty text, a cut-off or malformed sequence and
// characters above U+00FF give 0.
int Latin1FromUtf8(std::string_view text) {
    if (text.empty()) {
        return 0;
    }
    const auto lead = static_cast<unsigned char>(text[0]);
    if (lead < 0x80) {
        return lead;
    }
    // Only two-byte sequences can encode U+0080 .. U+00FF (lead C2 or C3).
    if ((lead == 0xC2 || lead == 0xC3) && text.size() >= 2) {
        const auto next = static_cast<unsigned char>(text[1]);
        if ((next & 0xC0) == 0x80) {
            // The lead byte supplies the top bits and the next byte the low six: C3 A9 gives (3 <<
            // 6) | 0x29 = 0xE9, the letter é.
            return ((lead & 0x1F) << 6) | (next & 0x3F);
        }
    }
    return 0;
}

} // namespace pelzo
