// Sizes of the interface sprites, shared by the pictures that leave room for
// them and by control.spf, which holds them.
#pragma once

namespace assetgen::ui {

struct Size {
    int w, h;
};

inline constexpr Size kItem{52, 54};        // items and the empty slot
inline constexpr Size kWeapon{150, 52};     // weapon buttons
inline constexpr Size kToggle{200, 64};     // tree-stand and bear-bait options
inline constexpr Size kBack{110, 36};       // set 3: back / cancel / leave
inline constexpr Size kCancel{100, 34};     // set 4
inline constexpr Size kClearRoom{130, 36};  // set 5
inline constexpr Size kSetupOk{110, 36};    // set 14
inline constexpr Size kPlaqueOk{62, 34};    // set 32
inline constexpr Size kBarMap{70, 50};      // set 12
inline constexpr Size kRangeMap{80, 50};    // set 26
inline constexpr Size kClearHoles{96, 50};  // set 27
inline constexpr Size kMapButton{130, 46};  // sets 10 and 11
inline constexpr Size kTool{56, 60};        // sets 35, 37, 38
inline constexpr Size kMarkerTool{48, 60};  // set 36
inline constexpr Size kLoading{150, 22};    // set 40
inline constexpr Size kSmoke{63, 90};       // set 42
inline constexpr Size kCompass{80, 62};     // set 43
inline constexpr Size kWind{72, 62};        // set 60
inline constexpr Size kPanel{356, 36};      // set 56: above the buttons at y 435
inline constexpr Size kBinocular{640, 300}; // set 61

// Positions in the control bar (157) and on the set-up screen (159).
inline constexpr int kBarSlotX = 18, kBarSlotStep = 56, kBarSlotY = 12;
inline constexpr int kBarWeaponX = 249, kBarWeaponY = 12;
inline constexpr int kBarCompassX = 409, kBarCompassY = 8;
inline constexpr int kBarWindX = 491, kBarWindY = 8;
inline constexpr int kBarMapX = 565, kBarMapY = 12;

} // namespace assetgen::ui
