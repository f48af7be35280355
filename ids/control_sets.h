#pragma once
// The frame sets of "control.spf", the interface sprite file: buttons, items,
// weapons and their effects, instruments, weather and the trophy mounts. A
// button's set number is also its control id unless said otherwise.

#include <cstdint>

namespace control_set {
// Buttons of the lodge sign, the credits, the set-up and the trophy room.
inline constexpr std::int32_t BearBaitOption = 1;
inline constexpr std::int32_t Bow = 2;
inline constexpr std::int32_t Back = 3; // credits back, set-up cancel, trophy-room leave
inline constexpr std::int32_t Cancel = 4;
inline constexpr std::int32_t ClearRoom = 5;
inline constexpr std::int32_t LodgeCredits = 6;
inline constexpr std::int32_t LodgeQuit = 7;
inline constexpr std::int32_t MarkerItem = 8;
inline constexpr std::int32_t LodgeHelp = 9;
inline constexpr std::int32_t HuntHere = 10;
inline constexpr std::int32_t BackToLodge = 11;
inline constexpr std::int32_t BarMap = 12;
inline constexpr std::int32_t MuzzleLoader = 13;
inline constexpr std::int32_t SetupOk = 14;
inline constexpr std::int32_t BearPredatorCall = 15;
inline constexpr std::int32_t EmptyItemSlot = 16;
inline constexpr std::int32_t ElkCowCall = 17;
inline constexpr std::int32_t ElkBullCall = 18;
inline constexpr std::int32_t ElkScent = 19;
inline constexpr std::int32_t CoverScent = 20;
inline constexpr std::int32_t MooseCall = 21;
inline constexpr std::int32_t MooseScent = 22;
inline constexpr std::int32_t SightingAid = 23;
inline constexpr std::int32_t Binoculars = 24;
inline constexpr std::int32_t Pistol = 25;
inline constexpr std::int32_t RangeMap = 26;
inline constexpr std::int32_t ClearHoles = 27;
inline constexpr std::int32_t Rifle = 28;
inline constexpr std::int32_t Shotgun = 29;
inline constexpr std::int32_t LodgeGoHunting = 30;
inline constexpr std::int32_t PlaqueOk = 32;
inline constexpr std::int32_t TreeStandOption = 33;
inline constexpr std::int32_t LodgeTrophyRoom = 34;
// The map tool bar's tools.
inline constexpr std::int32_t PutOutBait = 35;
inline constexpr std::int32_t DropMarker = 36;
inline constexpr std::int32_t ShowAnimals = 37;
inline constexpr std::int32_t PutUpStand = 38;
// Weapons seen from behind, and what they send off.
inline constexpr std::int32_t ArrowInFlight = 39;
inline constexpr std::int32_t LoadingSteps = 40; // 6 frames
inline constexpr std::int32_t BowPicture = 41;
inline constexpr std::int32_t ChimneySmoke = 42; // the lodge's animation
inline constexpr std::int32_t Compass = 43;      // frames by compass_frame ids
inline constexpr std::int32_t Explosion = 44;
inline constexpr std::int32_t ShotgunPicture = 46;
inline constexpr std::int32_t HunterMarker = 47; // on the overhead map
inline constexpr std::int32_t Lightning = 48;
inline constexpr std::int32_t PistolPicture = 49;
inline constexpr std::int32_t RocketInFlight = 50;
inline constexpr std::int32_t MuzzleLoaderPicture = 51;
inline constexpr std::int32_t BlackPowderSmoke = 52;
inline constexpr std::int32_t RainDrops = 53;    // 3 layers
inline constexpr std::int32_t RiflePicture = 54; // drawn only through its scope
inline constexpr std::int32_t RocketLauncherPicture = 55;
inline constexpr std::int32_t DescriptionPanels = 56; // 17 set-up descriptions
inline constexpr std::int32_t MuzzleSmoke = 57;
inline constexpr std::int32_t SnowFlakes = 58;   // 3 layers
inline constexpr std::int32_t TrophyMounts = 59; // bear, elk, moose, ram
inline constexpr std::int32_t WindGauge = 60;    // 9 frames
inline constexpr std::int32_t BinocularFrame = 61;
inline constexpr std::int32_t RocketLauncher = 3000; // the bar's weapon button

// Every set above.
inline constexpr std::int32_t kAll[] = {
    BearBaitOption,
    Bow,
    Back,
    Cancel,
    ClearRoom,
    LodgeCredits,
    LodgeQuit,
    MarkerItem,
    LodgeHelp,
    HuntHere,
    BackToLodge,
    BarMap,
    MuzzleLoader,
    SetupOk,
    BearPredatorCall,
    EmptyItemSlot,
    ElkCowCall,
    ElkBullCall,
    ElkScent,
    CoverScent,
    MooseCall,
    MooseScent,
    SightingAid,
    Binoculars,
    Pistol,
    RangeMap,
    ClearHoles,
    Rifle,
    Shotgun,
    LodgeGoHunting,
    PlaqueOk,
    TreeStandOption,
    LodgeTrophyRoom,
    PutOutBait,
    DropMarker,
    ShowAnimals,
    PutUpStand,
    ArrowInFlight,
    LoadingSteps,
    BowPicture,
    ChimneySmoke,
    Compass,
    Explosion,
    ShotgunPicture,
    HunterMarker,
    Lightning,
    PistolPicture,
    RocketInFlight,
    MuzzleLoaderPicture,
    BlackPowderSmoke,
    RainDrops,
    RiflePicture,
    RocketLauncherPicture,
    DescriptionPanels,
    MuzzleSmoke,
    SnowFlakes,
    TrophyMounts,
    WindGauge,
    BinocularFrame,
    RocketLauncher,
};
} // namespace control_set

// The compass's frames (set Compass), chosen by frameId: the hunter's facing
// octant, counted anticlockwise from east; NoDirection when none.
namespace compass_frame {
inline constexpr std::int32_t NoDirection = 0;
inline constexpr std::int32_t East = 155;
inline constexpr std::int32_t SouthWest = 156;
inline constexpr std::int32_t SouthEast = 157;
inline constexpr std::int32_t West = 158;
inline constexpr std::int32_t NorthWest = 159;
inline constexpr std::int32_t North = 160;
inline constexpr std::int32_t NorthEast = 161;
inline constexpr std::int32_t South = 162;
inline constexpr std::int32_t kAll[] = {NoDirection, East,  SouthWest, SouthEast, West,
                                        NorthWest,   North, NorthEast, South};
} // namespace compass_frame
