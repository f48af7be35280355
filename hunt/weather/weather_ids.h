#pragma once
// The control sprite sets and the sounds the weather uses.

#include <cstdint>

namespace weather_id {
// Control sprite sets: the lightning bolt, the rain drops and the snow flakes
// (one frame per layer, far to near).
inline constexpr int kLightningSet = 48;
inline constexpr int kRainSet = 53;
inline constexpr int kSnowSet = 58;
// Sounds: the rain's loop, the thunder after a flash, the remark when a
// storm begins.
inline constexpr std::int32_t kRainSound = 262;
inline constexpr std::int32_t kThunderSound = 263;
inline constexpr std::int32_t kNastyWeatherRemark = 223;
} // namespace weather_id
