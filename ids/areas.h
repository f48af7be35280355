#pragma once
// The hunting areas (scenes): 1-4 follow the terrain under the hunter, 5 is
// the target range. Each has its scene file "sceneNN.spf" and its panorama
// "BGNN.bmp".

#include <cstdint>

namespace area_id {
inline constexpr std::int32_t None = -2; // no hunt has chosen an area yet
inline constexpr std::int32_t Valley = 1;
inline constexpr std::int32_t Foothills = 2;
inline constexpr std::int32_t MidSlopes = 3;
inline constexpr std::int32_t HighCountry = 4;
inline constexpr std::int32_t TargetRange = 5;
inline constexpr std::int32_t First = 1;
inline constexpr std::int32_t Last = 5;
} // namespace area_id
