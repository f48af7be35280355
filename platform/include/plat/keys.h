/*
 * Names the integer key codes that input.h's KeyChanged and CharacterForKey take as vkCode, so a
 * backend and the code handling key messages agree on one numbering. They identify keys, not
 * characters: 0x2E is Delete here but '.' as a character.
 */
#pragma once
// Virtual-key codes: the Win32 values, because the game compares them with
// letters and upper-cases them.

#include <cstdint>

namespace plat::vk {
// Not interchangeable with the mk:: bit flags of mouse messages: Shift is 0x10 here, which as an
// mk flag means MButton.
inline constexpr int LButton = 0x01;
inline constexpr int RButton = 0x02;
// Back, Tab, Return, Escape and Space equal their ASCII codes.
inline constexpr int Back = 0x08;
inline constexpr int Tab = 0x09;
inline constexpr int Return = 0x0D;
inline constexpr int Shift = 0x10;
inline constexpr int Control = 0x11;
inline constexpr int Menu = 0x12; // Alt
inline constexpr int Pause = 0x13;
inline constexpr int Capital = 0x14; // Caps Lock
inline constexpr int Escape = 0x1B;
inline constexpr int Space = 0x20;
inline constexpr int Prior = 0x21; // Page Up
inline constexpr int Next = 0x22;  // Page Down
inline constexpr int End = 0x23;
inline constexpr int Home = 0x24;
inline constexpr int Left = 0x25;
inline constexpr int Up = 0x26;
inline constexpr int Right = 0x27;
inline constexpr int Down = 0x28;
inline constexpr int Snapshot = 0x2C;
inline constexpr int Insert = 0x2D;
inline constexpr int Delete = 0x2E;
// '0'..'9' are 0x30..0x39 and 'A'..'Z' are 0x41..0x5A.
inline constexpr int LWin = 0x5B;
inline constexpr int RWin = 0x5C;
inline constexpr int Apps = 0x5D;
// Digit n is Numpad0 + n, so 7 gives 0x67. Lower-case letters overlap this range ('a' is 0x61,
// Numpad1), so letter keys must be compared in upper case.
inline constexpr int Numpad0 = 0x60; // .. Numpad9 = 0x69
inline constexpr int Multiply = 0x6A;
inline constexpr int Add = 0x6B;
inline constexpr int Separator = 0x6C;
inline constexpr int Subtract = 0x6D;
inline constexpr int Decimal = 0x6E;
inline constexpr int Divide = 0x6F;
// Fn is F1 + n - 1: F10 is 0x70 + 9 = 0x79.
inline constexpr int F1 = 0x70; // .. F24 = 0x87
inline constexpr int F4 = 0x73;
inline constexpr int F10 = 0x79;
inline constexpr int F11 = 0x7A;
inline constexpr int F12 = 0x7B;
inline constexpr int NumLock = 0x90;
inline constexpr int Scroll = 0x91;
// The symbols beside these codes are the plain and shifted characters of a US layout.
inline constexpr int Oem1 = 0xBA;      // ;:
inline constexpr int OemPlus = 0xBB;   // =+
inline constexpr int OemComma = 0xBC;  // ,<
inline constexpr int OemMinus = 0xBD;  // -_
inline constexpr int OemPeriod = 0xBE; // .>
inline constexpr int Oem2 = 0xBF;      // /?
inline constexpr int Oem3 = 0xC0;      // `~
inline constexpr int Oem4 = 0xDB;      // [{
inline constexpr int Oem5 = 0xDC;      // \|
inline constexpr int Oem6 = 0xDD;      // ]}
inline constexpr int Oem7 = 0xDE;      // '"
inline constexpr int Oem102 = 0xE2;    // the extra key of European keyboards
} // namespace plat::vk
