// The weapons as the hunter sees them from behind, frame by frame. Each
// picture is drawn to the frame layout its weapon's code expects: the aim
// offset, the lens window and the anchor of its smoke or projectile.
#pragma once

#include "ids/weapon_frames.h"
#include "tools/assetgen/core/image.h"
#include "tools/assetgen/core/sprite_file.h"

#include <optional>
#include <vector>

namespace art::weapons {

struct Rect {
    int left, top, right, bottom;
};

struct WeaponPicture {
    int set;
    const char* name;
    assetgen::Hotspot hotspot;
    assetgen::Hotspot aim;          // aim point from the top-left corner
    std::optional<Rect> lensWindow; // painted in the lens index where the lens is round
    std::vector<assetgen::RgbaImage> frames;
    std::vector<assetgen::Hotspot> frameHotspots; // when frames differ (smoke); else empty
};

// A picture without frames laid out as the shared weapon ids say.
WeaponPicture Layout(const weapon_frames::Picture& ids, const char* name);

WeaponPicture Bow();
WeaponPicture Shotgun();
WeaponPicture Revolver();
WeaponPicture MuzzleLoader();
WeaponPicture ScopedRifle();
WeaponPicture RocketLauncher();

// Effects: the arrow (39), explosion (44), rocket (50), black-powder smoke
// (52) and muzzle puff (57).
WeaponPicture ArrowInFlight();
WeaponPicture Explosion();
WeaponPicture RocketInFlight();
WeaponPicture PowderSmoke();
WeaponPicture MuzzlePuff();

// Pixels of a weapon frame that show the magnified scene: the round lens
// inside the window.
bool InLens(const Rect& window, int x, int y);
// The colour the drawings give lens pixels, replaced by the lens index.
inline constexpr assetgen::Rgba kLensMarker{0, 255, 255, 255};

} // namespace art::weapons
