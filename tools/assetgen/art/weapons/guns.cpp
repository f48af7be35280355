/*
 * Tests pixels against the ellipse inscribed in a lens window, and fills in a picture's layout,
 * leaving its frames empty.
 */
#include "tools/assetgen/art/weapons/guns.h"

namespace art::weapons {

bool InLens(const Rect& w, int x, int y) {
    double cx = (w.left + w.right) / 2.0, cy = (w.top + w.bottom) / 2.0;
    double rx = (w.right - w.left) / 2.0, ry = (w.bottom - w.top) / 2.0;
    // Adding 0.5 tests the pixel's centre, keeping both sides symmetric: across 0 to 4, x = 0
    // gives -0.75 and x = 3 gives 0.75.
    double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
    return dx * dx + dy * dy <= 1.0;
}

WeaponPicture Layout(const weapon_frames::Picture& ids, const char* name) {
    WeaponPicture w{
        ids.set, name, {ids.hotspot.x, ids.hotspot.y}, {ids.aim.x, ids.aim.y}, std::nullopt,
        {},      {}};
    if (ids.HasLens())
        w.lensWindow = Rect{ids.lens.left, ids.lens.top, ids.lens.right, ids.lens.bottom};
    return w;
}

} // namespace art::weapons
