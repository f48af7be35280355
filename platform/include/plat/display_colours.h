#pragma once
// The system colours the game sets while it runs (window, window text,
// highlight, highlighted text). They are kept inside the program: the desktop's
// own colours are never changed. Colours are 0x00BBGGRR, as Win32 COLORREF.

#include <cstdint>

namespace plat {

inline constexpr int kColourWindow = 5;
inline constexpr int kColourWindowText = 8;
inline constexpr int kColourHighlight = 13;
inline constexpr int kColourHighlightText = 14;

// The colour of an element; 0 for an element that is not kept.
std::uint32_t GetSysColour(int element);
// Sets count elements; false (and nothing changed) if any element is not kept.
bool SetSysColours(int count, const int* elements, const std::uint32_t* colours);
// Back to the start-up colours (tests).
void ResetSysColours();

} // namespace plat
