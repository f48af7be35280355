#pragma once
// Message boxes: shown by the backend (SDL's own boxes), recorded by the
// headless backend. Flags and results are the Win32 values.

#include <cstdint>
#include <string_view>

namespace plat {

class Window;

namespace mb {
inline constexpr std::uint32_t Ok = 0x0000;
inline constexpr std::uint32_t OkCancel = 0x0001;
inline constexpr std::uint32_t YesNoCancel = 0x0003;
inline constexpr std::uint32_t YesNo = 0x0004;
inline constexpr std::uint32_t IconStop = 0x0010;
inline constexpr std::uint32_t IconQuestion = 0x0020;
inline constexpr std::uint32_t IconExclamation = 0x0030;
inline constexpr std::uint32_t IconInformation = 0x0040;
inline constexpr std::uint32_t ButtonMask = 0x000F;
inline constexpr std::uint32_t IconMask = 0x00F0;
} // namespace mb

namespace id {
inline constexpr int Ok = 1;
inline constexpr int Cancel = 2;
inline constexpr int Yes = 6;
inline constexpr int No = 7;
} // namespace id

// Shows a modal box and returns the button chosen (id::), or 0 when no box
// could be shown. Nothing is dispatched while it is open.
int MessageBox(Window* owner, std::string_view text, std::string_view caption, std::uint32_t type);

} // namespace plat
