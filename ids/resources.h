#pragma once
// The program's own resources: the bitmaps and the cursor compiled into kvrn
// (the generator writes them, plat::FindResource finds them by these ids).

#include <cstdint>

namespace resource_id {
// The mouse pointer of every window class.
inline constexpr std::int32_t Cursor = 104;
// 640 x 480 screens.
inline constexpr std::int32_t Lodge = 132;
inline constexpr std::int32_t OverheadMap = 144;
inline constexpr std::int32_t TrophyRoom = 146;
inline constexpr std::int32_t HuntSetup = 159;
inline constexpr std::int32_t Credits = 161;
inline constexpr std::int32_t AltCredits = 269; // after the credits' typed code
// Bars and panels.
inline constexpr std::int32_t ControlBar = 157;   // 640 x 73, the hunt's and the range's
inline constexpr std::int32_t LoadingPanel = 228; // 200 x 276
inline constexpr std::int32_t MapToolBar = 266;   // 640 x 68
inline constexpr std::int32_t Plaque = 267;       // 311 x 239, kill report and confirmation
// Every bitmap above (the cursor is not one).
inline constexpr std::int32_t kBitmaps[] = {Lodge,      OverheadMap, TrophyRoom, HuntSetup,
                                            Credits,    AltCredits,  ControlBar, LoadingPanel,
                                            MapToolBar, Plaque};
} // namespace resource_id

// The install front end's own resources.
namespace install_resource {
inline constexpr std::int32_t Icon = 128;
inline constexpr std::int32_t Background = 132;
} // namespace install_resource
