#pragma once
// The direction of an animal's picture relative to the hunter's line of
// sight, 0-7: 6 going straight away, 2 coming straight at the hunter, 0 and 4
// the two side views, 1 and 3 three-quarter front, 5 and 7 three-quarter rear.

#include <cstdint>

namespace animal_view {
inline constexpr std::int32_t SideRight = 0;
inline constexpr std::int32_t FrontRight = 1;
inline constexpr std::int32_t Towards = 2;
inline constexpr std::int32_t FrontLeft = 3;
inline constexpr std::int32_t SideLeft = 4;
inline constexpr std::int32_t RearLeft = 5;
inline constexpr std::int32_t Away = 6;
inline constexpr std::int32_t RearRight = 7;
inline constexpr std::int32_t Count = 8;
} // namespace animal_view

// The animal's actions.
namespace animal_action {
inline constexpr std::int32_t Standing = 0;
inline constexpr std::int32_t Resting = 1;
inline constexpr std::int32_t Walking = 2;
inline constexpr std::int32_t Running = 3;
inline constexpr std::int32_t Dead = 4;
} // namespace animal_action
