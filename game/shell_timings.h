#pragma once
// How long the game shell's stages and animations last, in milliseconds.

#include <cstdint>

namespace shell_timing {
// The start state before the splash, and the splash itself (a key ends either).
inline constexpr std::uint32_t kStartPause = 500;
inline constexpr std::uint32_t kSplashTime = 5000;
// The pause after "there he is" before a found kill is taken to the trophy room.
inline constexpr std::uint32_t kKillFoundPause = 5000;
// The lodge's smoke corner is redrawn at most this often, and its smoke moves
// on a frame this often.
inline constexpr std::uint32_t kLodgeRedrawInterval = 33;
inline constexpr std::uint32_t kSmokeFrameInterval = 300;
} // namespace shell_timing
