#pragma once
// The frame sets of "Overhead.spf", the overhead map's icons, and the frameIds
// of its information pictures (all in set InformationPicture).

#include <cstdint>

namespace overhead_set {
inline constexpr std::int32_t InformationPicture = 0;
// Trees of scenery types 3, 2, 1, 0: the set is TreesOfType0 - type.
inline constexpr std::int32_t TreesOfType3 = 7;
inline constexpr std::int32_t TreesOfType0 = 10;
// Terrain cells: three choices each for terrains 49, 48 and 47.
inline constexpr std::int32_t Terrain49 = 11;
inline constexpr std::int32_t Terrain48 = 14;
inline constexpr std::int32_t Terrain47 = 17;
// Animals, shown by the show-animals tool.
inline constexpr std::int32_t Ram = 20;
inline constexpr std::int32_t Moose = 21;
inline constexpr std::int32_t Elk = 22;
inline constexpr std::int32_t Bear = 23;
// Features, centred on their positions.
inline constexpr std::int32_t BearBait = 35;
inline constexpr std::int32_t TreeStand = 36;
inline constexpr std::int32_t TrackMark = 37;
inline constexpr std::int32_t TargetRange = 40;
inline constexpr std::int32_t Marker = 63;
inline constexpr std::int32_t kAll[] = {
    InformationPicture, TreesOfType3, TreesOfType0, Terrain49,   Terrain48,
    Terrain47,          Ram,          Moose,        Elk,         Bear,
    BearBait,           TreeStand,    TrackMark,    TargetRange, Marker};
} // namespace overhead_set

// The information pictures, by frameId.
namespace information_frame {
inline constexpr std::int32_t First = 41;
inline constexpr std::int32_t Last = 64;
inline constexpr std::int32_t TreeStandNear = 41;
inline constexpr std::int32_t HoofPrints = 42; // elk spot 22, moose spot 26
inline constexpr std::int32_t ElkRub = 44;
inline constexpr std::int32_t TracksOnHighGround = 45;
inline constexpr std::int32_t BearDigging = 46;
inline constexpr std::int32_t BearClawMarks = 47;
inline constexpr std::int32_t BearBaitNear = 48;
inline constexpr std::int32_t NoPlaceForStand = 49;
inline constexpr std::int32_t DeadMoose = 50;
inline constexpr std::int32_t ElkWallow = 51;
inline constexpr std::int32_t DeadElk = 52;
inline constexpr std::int32_t TrackMarkElsewhere = 53;
inline constexpr std::int32_t NothingOfNote = 54;
inline constexpr std::int32_t Droppings = 55; // elk spot 24, moose spot 27
inline constexpr std::int32_t DeadBear = 56;
inline constexpr std::int32_t DeadRam = 57;
inline constexpr std::int32_t RamBedding = 58;
inline constexpr std::int32_t MooseBrowse = 59;
inline constexpr std::int32_t TargetRangeNear = 60;
inline constexpr std::int32_t ShowAnimalsActive = 62;
inline constexpr std::int32_t NoPlaceForBait = 64;
} // namespace information_frame
