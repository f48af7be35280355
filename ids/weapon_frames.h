#pragma once
// The weapon pictures of the control sprite file as both the data generator
// and the weapons use them: frame set, number of frames, hotspot, the aim
// point (from the frame's top-left corner) and the lens window of the scoped
// pictures. The generator draws to these numbers; the weapons aim by them.

#include "ids/control_sets.h"

namespace weapon_frames {

struct Point {
    int x, y;
};

// A rectangle of a frame: left and top inside, right and bottom outside.
struct Window {
    int left, top, right, bottom;
    constexpr bool Contains(Point p) const {
        return p.x >= left && p.x < right && p.y >= top && p.y < bottom;
    }
};

struct Picture {
    int set;
    int frames;
    Point hotspot;
    Point aim;
    Window lens; // empty (all 0) without a scope
    constexpr bool HasLens() const { return lens.right > lens.left && lens.bottom > lens.top; }
};

// The weapons, seen from behind.
inline constexpr Picture Bow{control_set::BowPicture, 2, {56, 375}, {54, 295}, {}};
inline constexpr Picture Shotgun{control_set::ShotgunPicture, 5, {51, 83}, {68, 3}, {}};
inline constexpr Picture Pistol{control_set::PistolPicture, 8, {23, 87}, {33, 17}, {18, 2, 49, 31}};
inline constexpr Picture MuzzleLoader{
    control_set::MuzzleLoaderPicture, 12, {69, 136}, {69, 12}, {}};
inline constexpr Picture Rifle{control_set::RiflePicture, 1, {51, 132}, {51, 52}, {9, 9, 92, 93}};
inline constexpr Picture RocketLauncher{
    control_set::RocketLauncherPicture, 2, {99, 94}, {101, 14}, {}};

// What the weapons send off or leave behind. The smoke clouds grow about
// their anchor: each of their frames has its own hotspot, drawn with it.
inline constexpr Picture Arrow{control_set::ArrowInFlight, 1, {14, 14}, {14, 14}, {}};
inline constexpr Picture Explosion{control_set::Explosion, 5, {90, 90}, {90, 90}, {}};
inline constexpr Picture Rocket{control_set::RocketInFlight, 1, {20, 20}, {20, 20}, {}};
inline constexpr Picture PowderSmoke{control_set::BlackPowderSmoke, 10, {0, 0}, {0, 0}, {}};
inline constexpr Picture MuzzlePuff{control_set::MuzzleSmoke, 3, {0, 0}, {0, 0}, {}};

inline constexpr Picture kAll[] = {Bow,    Shotgun,        Pistol,    MuzzleLoader,
                                   Rifle,  RocketLauncher, Arrow,     Explosion,
                                   Rocket, PowderSmoke,    MuzzlePuff};

// The binocular frame picture: one frame, its lens window.
inline constexpr int kBinocularSet = control_set::BinocularFrame;
inline constexpr Window kBinocularLens{130, 80, 538, 240};

// The instruments of the control bar.
inline constexpr int kCompassSet = control_set::Compass;
inline constexpr int kWindGaugeSet = control_set::WindGauge;

// The frames' index for the lens: the zoom lets the magnified scene through it.
inline constexpr int kLensIndex = 2;

} // namespace weapon_frames
