#pragma once
// The weather's particle pictures in the control sprite file: a frame per
// layer, 0 far to 2 near. Rain drops are 1 x 30, 1 x 60 and 1 x 80 pixels,
// snow flakes 1, 3 and 5 pixels square.

namespace weather_frames {
inline constexpr int kRainSet = 53;
inline constexpr int kSnowSet = 58;
} // namespace weather_frames
