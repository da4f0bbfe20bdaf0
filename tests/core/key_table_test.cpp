/*
 * Checks the tables that turn SDL 2 keyboard input into the older numbering the program works
 * with. A keycode is first translated to its classic number, and a keypad number can then be
 * turned into a character or a cursor key depending on Num Lock. Typed text and modifier bits have
 * translations of their own. In these, 0 stands for input that has no counterpart.
 */
#include "core/KeyCodes.h"
#include "core/KeyTable.h"

#include <gtest/gtest.h>

namespace pelzo {
namespace {

TEST(KeyTable, TranslatesSdlKeycodesToClassicNumbers) {
    struct Case {
        SDL_Keycode sdl;
        int classic;
    };
    // Keys with an ASCII code keep it. SDL 2 gives cursor, function and keypad keys large codes
    // built from scancodes, so those need the table.
    const Case cases[] = {
        {SDLK_BACKSPACE, 8},     {SDLK_TAB, 9},        {SDLK_RETURN, 13},     {SDLK_PAUSE, 19},
        {SDLK_ESCAPE, 27},       {SDLK_SPACE, 32},     {SDLK_a, 'a'},         {SDLK_q, 113},
        {SDLK_z, 'z'},           {SDLK_5, '5'},        {SDLK_DELETE, 127},    {SDLK_KP_0, 256},
        {SDLK_KP_1, 257},        {SDLK_KP_9, 265},     {SDLK_KP_PERIOD, 266}, {SDLK_KP_DIVIDE, 267},
        {SDLK_KP_MULTIPLY, 268}, {SDLK_KP_MINUS, 269}, {SDLK_KP_PLUS, 270},   {SDLK_KP_ENTER, 271},
        {SDLK_UP, 273},          {SDLK_DOWN, 274},     {SDLK_RIGHT, 275},     {SDLK_LEFT, 276},
        {SDLK_INSERT, 277},      {SDLK_HOME, 278},     {SDLK_END, 279},       {SDLK_PAGEUP, 280},
        {SDLK_PAGEDOWN, 281},    {SDLK_F1, 282},       {SDLK_F4, 285},        {SDLK_F15, 296},
        {SDLK_LSHIFT, 304},      {SDLK_RCTRL, 305},    {SDLK_LALT, 308},      {SDLK_VOLUMEUP, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TranslateKeycode(c.sdl), c.classic) << SDL_GetKeyName(c.sdl);
    }
}

TEST(KeyTable, KeypadCharacterFollowsNumLock) {
    struct Case {
        // Already a classic number, as TranslateKeycode returns it.
        int sym;
        std::uint32_t mods;
        int key;
    };
    // Keypad 5 has no cursor meaning, so without Num Lock it stays as it is. Enter gives 13, the
    // same as Return, and keys outside the keypad pass through.
    const Case cases[] = {
        {key::Kp0 + 7, 0, key::Home},    {key::Kp0 + 7, mods::Num, '7'},
        {key::Kp0 + 5, 0, key::Kp0 + 5}, {key::Kp0 + 5, mods::Num, '5'},
        {key::Kp0, 0, key::Insert},      {key::Kp0 + 1, 0, key::End},
        {key::Kp0 + 2, 0, key::Down},    {key::Kp0 + 3, 0, key::PageDown},
        {key::Kp0 + 4, 0, key::Left},    {key::Kp0 + 6, 0, key::Right},
        {key::Kp0 + 8, 0, key::Up},      {key::Kp0 + 9, 0, key::PageUp},
        {key::KpPeriod, 0, key::Delete}, {key::KpPeriod, mods::Num, '.'},
        {key::KpDivide, 0, '/'},         {key::KpMultiply, mods::Num, '*'},
        {key::KpMinus, 0, '-'},          {key::KpPlus, 0, '+'},
        {key::KpEnter, 0, 13},           {key::F4, 0, key::F4},
        {'a', mods::Num, 'a'},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(KeypadCharacter(c.sym, c.mods), c.key) << "sym " << c.sym << " mods " << c.mods;
    }
}

TEST(KeyTable, TypedTextKeepsLatin1Only) {
    EXPECT_EQ(Latin1FromUtf8("a"), 'a');
    // The lead byte gives 3 << 6 = 0xC0 and the second adds 0x28, which makes 0xE8.
    EXPECT_EQ(Latin1FromUtf8("\xC3\xA8"), 0xE8);  // è
    EXPECT_EQ(Latin1FromUtf8("\xC2\xA0x"), 0xA0); // no-break space, first character only
    EXPECT_EQ(Latin1FromUtf8("\xE2\x82\xAC"), 0); // € is not in ISO 8859-1
    EXPECT_EQ(Latin1FromUtf8("\xC3"), 0);         // cut sequence
    // 0x41 is no continuation byte; merging its low bits regardless would give 0xC1.
    EXPECT_EQ(Latin1FromUtf8("\xC3\x41"), 0);     // malformed continuation
    EXPECT_EQ(Latin1FromUtf8(""), 0);
}

TEST(KeyTable, ModifiersKeepClassicBitsAndDropNewerOnes) {
    EXPECT_EQ(TranslateModifiers(KMOD_LALT | KMOD_NUM), mods::LAlt | mods::Num);
    EXPECT_EQ(TranslateModifiers(KMOD_RCTRL | KMOD_CAPS), mods::RCtrl | mods::Caps);
    EXPECT_EQ(TranslateModifiers(0x8000), 0U); // scroll lock has no place in the record
}

} // namespace
} // namespace pelzo
