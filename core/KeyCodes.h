#pragma once

// The key numbers used in event records. The program's tables were written
// for this classic numbering, so SDL2 keycodes are translated once, in
// KeyTable.cpp, and nothing else ever sees an SDL2 keycode.

#include <cstdint>

namespace pelzo::key {

inline constexpr int Backspace = 8;
inline constexpr int Tab = 9;
inline constexpr int Return = 13;
inline constexpr int Pause = 19;
inline constexpr int Escape = 27;
inline constexpr int Space = 32;
inline constexpr int Delete = 127;
inline constexpr int Kp0 = 256; // Kp0 .. Kp0 + 9
inline constexpr int KpPeriod = 266;
inline constexpr int KpDivide = 267;
inline constexpr int KpMultiply = 268;
inline constexpr int KpMinus = 269;
inline constexpr int KpPlus = 270;
inline constexpr int KpEnter = 271;
inline constexpr int KpEquals = 272;
inline constexpr int Up = 273;
inline constexpr int Down = 274;
inline constexpr int Right = 275;
inline constexpr int Left = 276;
inline constexpr int Insert = 277;
inline constexpr int Home = 278;
inline constexpr int End = 279;
inline constexpr int PageUp = 280;
inline constexpr int PageDown = 281;
inline constexpr int F1 = 282; // F1 .. F15 = 282 .. 296
inline constexpr int F4 = 285;
inline constexpr int F15 = 296;
inline constexpr int NumLock = 300;
inline constexpr int CapsLock = 301;
inline constexpr int ScrollLock = 302;
inline constexpr int RShift = 303;
inline constexpr int LShift = 304;
inline constexpr int RCtrl = 305;
inline constexpr int LCtrl = 306;
inline constexpr int RAlt = 307;
inline constexpr int LAlt = 308;
inline constexpr int RMeta = 309;
inline constexpr int LMeta = 310;
inline constexpr int LSuper = 311;
inline constexpr int RSuper = 312;
inline constexpr int Mode = 313;
inline constexpr int Help = 315;
inline constexpr int Print = 316;
inline constexpr int SysReq = 317;
inline constexpr int Menu = 319;

} // namespace pelzo::key

namespace pelzo::mods {

// Modifier bits of TEvent::mods (the same values as SDL2's KMOD_ bits).
inline constexpr std::uint32_t LShift = 0x0001;
inline constexpr std::uint32_t RShift = 0x0002;
inline constexpr std::uint32_t LCtrl = 0x0040;
inline constexpr std::uint32_t RCtrl = 0x0080;
inline constexpr std::uint32_t LAlt = 0x0100;
inline constexpr std::uint32_t RAlt = 0x0200;
inline constexpr std::uint32_t LMeta = 0x0400;
inline constexpr std::uint32_t RMeta = 0x0800;
inline constexpr std::uint32_t Num = 0x1000;
inline constexpr std::uint32_t Caps = 0x2000;
inline constexpr std::uint32_t ModeSwitch = 0x4000;
inline constexpr std::uint32_t Shift = LShift | RShift;
inline constexpr std::uint32_t Ctrl = LCtrl | RCtrl;
inline constexpr std::uint32_t Alt = LAlt | RAlt;
// Every bit the record carries; SDL2's later bits (scroll lock) are dropped.
inline constexpr std::uint32_t All = 0x7FFF;

} // namespace pelzo::mods
