#pragma once
// Map item types of the map file "Colorado.map" and of the hunting map's lists,
// and the marker the game's own map file carries in bytes 4-5 of its header.

#include <cstdint>

namespace map_item {
// Scenery: trees 0-4 (two sprites each, cover for the hunter), other 5-12.
inline constexpr std::int32_t FirstTree = 0;
inline constexpr std::int32_t LastTree = 4;
inline constexpr std::int32_t LastScenery = 12;
// Species spots as the file has them, and as they are stored.
inline constexpr std::int32_t FirstBearSpot = 13;
inline constexpr std::int32_t LastBearSpot = 16;
inline constexpr std::int32_t FirstRamSpot = 17;
inline constexpr std::int32_t LastRamSpot = 20;
inline constexpr std::int32_t FirstElkSpot = 21;
inline constexpr std::int32_t LastElkSpot = 24;
inline constexpr std::int32_t FirstMooseSpot = 25;
inline constexpr std::int32_t LastMooseSpot = 28;
inline constexpr std::int32_t NothingNear = 29;
inline constexpr std::int32_t TargetRange = 30;
inline constexpr std::int32_t BearBait = 31;
inline constexpr std::int32_t TreeStand = 32;
inline constexpr std::int32_t TrackMark = 33;
inline constexpr std::int32_t Marker = 34;
inline constexpr std::int32_t FirstOtherFeature = 35;
inline constexpr std::int32_t LastOtherFeature = 45;
// Terrain areas, lowest ground first.
inline constexpr std::int32_t LowGround = 46;
inline constexpr std::int32_t Foothills = 47;
inline constexpr std::int32_t Timber = 48;
inline constexpr std::int32_t HighGround = 49;
inline constexpr std::int32_t FirstTerrain = LowGround;
inline constexpr std::int32_t LastTerrain = HighGround;
} // namespace map_item

namespace map_file {
inline constexpr std::uint16_t kMarker = 0x1996;
inline constexpr int kHeaderSize = 20;
inline constexpr int kRecordSize = 20;
} // namespace map_file
