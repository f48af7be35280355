#pragma once
// The game object's states. The values are stored and compared as plain
// integers; 2, 9, 12 and 14 belong to no screen.

#include <cstdint>

using GameState = std::int32_t;

namespace game_state {
inline constexpr GameState Start = 0;
inline constexpr GameState Splash = 1;
inline constexpr GameState Initialise = 3;
inline constexpr GameState Lodge = 4;
inline constexpr GameState TrophyRoom = 5;
inline constexpr GameState Credits = 6;
inline constexpr GameState Map = 7;
inline constexpr GameState Hunting = 8;
inline constexpr GameState TargetRange = 10;
inline constexpr GameState EnterHunt = 11;
inline constexpr GameState Quit = 13;
inline constexpr GameState Inactive = 15;
} // namespace game_state
