#pragma once
// The weapon pictures of the control sprite file as both the data generator
// and the weapons use them: frame set, number of frames, hotspot, the aim
// point (from the frame's top-left corner) and the lens window of the scoped
// pictures. The generator draws to these numbers; the weapons aim by them.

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
inline constexpr Picture Bow{41, 2, {56, 375}, {54, 295}, {}};
inline constexpr Picture Shotgun{46, 5, {51, 83}, {68, 3}, {}};
inline constexpr Picture Pistol{49, 8, {23, 87}, {33, 17}, {18, 2, 49, 31}};
inline constexpr Picture MuzzleLoader{51, 12, {69, 136}, {69, 12}, {}};
inline constexpr Picture Rifle{54, 1, {51, 132}, {51, 52}, {9, 9, 92, 93}};
inline constexpr Picture RocketLauncher{55, 2, {99, 94}, {101, 14}, {}};

// What the weapons send off or leave behind. The smoke clouds grow about
// their anchor: each of their frames has its own hotspot, drawn with it.
inline constexpr Picture Arrow{39, 1, {14, 14}, {14, 14}, {}};
inline constexpr Picture Explosion{44, 5, {90, 90}, {90, 90}, {}};
inline constexpr Picture Rocket{50, 1, {20, 20}, {20, 20}, {}};
inline constexpr Picture PowderSmoke{52, 10, {0, 0}, {0, 0}, {}};
inline constexpr Picture MuzzlePuff{57, 3, {0, 0}, {0, 0}, {}};

inline constexpr Picture kAll[] = {Bow,    Shotgun,        Pistol,    MuzzleLoader,
                                   Rifle,  RocketLauncher, Arrow,     Explosion,
                                   Rocket, PowderSmoke,    MuzzlePuff};

// The binocular frame picture: one frame, its lens window.
inline constexpr int kBinocularSet = 61;
inline constexpr Window kBinocularLens{130, 80, 538, 240};

// The instruments of the control bar.
inline constexpr int kCompassSet = 43;
inline constexpr int kWindGaugeSet = 60;

// The frames' index for the lens: the zoom lets the magnified scene through it.
inline constexpr int kLensIndex = 2;

} // namespace weapon_frames
