#pragma once
// The frame sets ("animation kinds") of the four species' sprite files
// "bear.spf", "sheep.spf", "elk.spf" and "moose.spf". Every species file has
// the same sets. Unmirrored side, three-quarter, resting and dying pictures
// face screen right; the game mirrors them for an animal moving left.

#include <cstdint>

namespace animal_set {
inline constexpr std::int32_t None = -1; // no sprite
inline constexpr std::int32_t Dying = 0; // collapse; the last frame lies dead
inline constexpr std::int32_t RestingA = 1;
inline constexpr std::int32_t RunningToOrFrom = 2; // running towards or away
inline constexpr std::int32_t RunningSideways = 3;
inline constexpr std::int32_t RestingB = 4;
inline constexpr std::int32_t StandingSideways = 5;
inline constexpr std::int32_t WalkingSideways = 6;
inline constexpr std::int32_t Rear = 7; // going straight away
inline constexpr std::int32_t ThreeQuarterRear = 8;
inline constexpr std::int32_t Front = 9; // coming straight on
inline constexpr std::int32_t ThreeQuarterFront = 10;
inline constexpr std::int32_t Count = 11;

// The palette index of the ground shadow drawn under every animal in the
// species files. The animals' own pixels never use it, and a shot there goes
// into the ground, not into the animal.
inline constexpr int GroundShadowIndex = 207;

constexpr bool IsResting(std::int32_t set) {
    return set == RestingA || set == RestingB;
}
} // namespace animal_set
