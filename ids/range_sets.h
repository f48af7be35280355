#pragma once
// Frame sets of the target range's scene file "scene05.spf": the three paper
// targets and the marks a shot leaves in them.

#include <cstdint>

namespace range_set {
inline constexpr std::int32_t TargetRings = 20; // ring target, bullseye at (182, 122)
inline constexpr std::int32_t TargetElk = 19;   // elk on paper, bullseye at (210, 157)
inline constexpr std::int32_t TargetBear = 18;  // bear on paper, bullseye at (194, 166)
inline constexpr std::int32_t BulletHole = 12;  // origin at the frame's centre
inline constexpr std::int32_t Arrow = 0;        // frame ArrowFrame, origin ArrowTip
inline constexpr int ArrowFrame = 1;
inline constexpr int ArrowTipX = 6;
inline constexpr int ArrowTipY = 19;
} // namespace range_set
