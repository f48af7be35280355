// Projectiles, fire and smoke of the weapons.
#include "tools/assetgen/art/weapons/guns.h"
#include "tools/assetgen/art/weapons/weapon_draw.h"

#include <cmath>

namespace art::weapons {

using assetgen::Canvas;
using assetgen::SetColour;

// Builds the pictures of shots in the air and of their fire and smoke, each returned as a
// WeaponPicture. Layout supplies the set's fixed data from weapon_frames, and the functions then
// add the frames. The arrow and rocket are single views from behind, drawn straight onto a cairo
// canvas, while the blast and smoke sets loop over Fireball or SmokeCloud with changing size and
// strength. The two smoke sets also record a hotspot per frame, because their frames differ in
// size. The functions share no state and can be called in any order.
WeaponPicture ArrowInFlight() {
    // Seen from behind as it flies off: three vanes round the nock.
    Canvas c(28, 28);
    cairo_t* cr = c.cr();
    for (int i = 0; i < 3; ++i) {
        double a = -M_PI / 2 + i * 2 * M_PI / 3;
        cairo_new_path(cr);
        // The angle narrows as the radius grows, so a vane stays nearly even in width: 3 * sin 0.5
        // is about 1.4 to each side, 13 * sin 0.12 about 1.6.
        cairo_move_to(cr, 14 + std::cos(a - 0.5) * 3, 14 + std::sin(a - 0.5) * 3);
        cairo_line_to(cr, 14 + std::cos(a - 0.12) * 13, 14 + std::sin(a - 0.12) * 13);
        cairo_line_to(cr, 14 + std::cos(a + 0.12) * 13, 14 + std::sin(a + 0.12) * 13);
        cairo_line_to(cr, 14 + std::cos(a + 0.5) * 3, 14 + std::sin(a + 0.5) * 3);
        cairo_close_path(cr);
        SetColour(cr, i == 0 ? Colour{236, 70, 30} : Colour{244, 240, 226});
        cairo_fill_preserve(cr);
        Edge(cr, {60, 40, 30});
        // cairo_arc draws a line from any current point to its start, so the path must be empty
        // before the hub is added.
        cairo_new_path(cr);
    }
    // Radius 3.2 hides the vanes' inner corners, which lie at radius 3.
    cairo_arc(cr, 14, 14, 3.2, 0, 2 * M_PI);
    SetColour(cr, {40, 60, 30});
    cairo_fill(cr);
    WeaponPicture w = Layout(weapon_frames::Arrow, "arrow in flight");
    w.frames = {c.image()};
    return w;
}

WeaponPicture RocketInFlight() {
    Canvas c(40, 40);
    cairo_t* cr = c.cr();
    // Four fins, the body's rear ring, the exhaust.
    for (int i = 0; i < 4; ++i) {
        double a = M_PI / 4 + i * M_PI / 2;
        cairo_new_path(cr);
        cairo_move_to(cr, 20 + std::cos(a - 0.3) * 8, 20 + std::sin(a - 0.3) * 8);
        cairo_line_to(cr, 20 + std::cos(a) * 19, 20 + std::sin(a) * 19);
        cairo_line_to(cr, 20 + std::cos(a + 0.3) * 8, 20 + std::sin(a + 0.3) * 8);
        cairo_close_path(cr);
        SetColour(cr, {90, 100, 50});
        cairo_fill_preserve(cr);
        Edge(cr, {30, 34, 16});
        cairo_new_path(cr);
    }
    // Drawn after the fins, so the ring covers their bases at radius 8.
    cairo_arc(cr, 20, 20, 10, 0, 2 * M_PI);
    ShadePath(cr, 10, 30, {40, 46, 20}, {96, 108, 52}, {150, 160, 90});
    cairo_new_path(cr);
    cairo_arc(cr, 20, 20, 6.5, 0, 2 * M_PI);
    SetColour(cr, {255, 160, 40});
    cairo_fill(cr);
    cairo_arc(cr, 20, 20, 3.5, 0, 2 * M_PI);
    SetColour(cr, {255, 250, 220});
    cairo_fill(cr);
    WeaponPicture w = Layout(weapon_frames::Rocket, "rocket in flight");
    w.frames = {c.image()};
    return w;
}

WeaponPicture Explosion() {
    // Five frames: the fireball swells, then burns down into smoke.
    WeaponPicture w = Layout(weapon_frames::Explosion, "explosion");
    const double radius[5] = {28, 52, 74, 84, 88};
    const double heat[5] = {1.4, 1.25, 1.0, 0.7, 0.4};
    for (int i = 0; i < 5; ++i) {
        assetgen::RgbaImage fire = Fireball(180, 180, radius[i], heat[i], 40 + i);
        if (i >= 3)
            Stipple(fire, i == 3 ? 0.85 : 0.6);
        w.frames.push_back(fire);
    }
    return w;
}

WeaponPicture PowderSmoke() {
    // Ten frames of a black-powder cloud rolling out from the muzzle, growing
    // and thinning. The hotspot of every frame is the muzzle point.
    WeaponPicture w = Layout(weapon_frames::PowderSmoke, "black powder smoke");
    for (int i = 0; i < 10; ++i) {
        // Dividing by 9 makes the last frame reach t = 1, so the cloud grows from 40x36 to
        // 190x156.
        double t = i / 9.0;
        int width = int(40 + 150 * t), height = int(36 + 120 * t);
        double cx = width / 2.0, cy = height * 0.62;
        Puff puffs[6];
        for (int k = 0; k < 6; ++k) {
            double a = k * 1.1 + 0.4;
            double spread = (0.18 + 0.22 * t) * width;
            puffs[k] = {cx + std::cos(a) * spread * 0.8, cy + std::sin(a) * spread * 0.45 - t * 12,
                        width * (0.26 - 0.03 * k / 5.0) + 4};
        }
        // Full for frames 0 to 3, then 0.87 at frame 4 down to 0.22 at frame 9.
        double density = i < 4 ? 1.0 : 1.0 - (i - 3) * 0.13;
        w.frames.push_back(
            SmokeCloud(width, height, puffs, 6, {150, 150, 146}, {238, 238, 232}, density, 70 + i));
        // Pushed in step with the frame so the indices match; fractions are cut off, giving (20,
        // 22) first and (95, 96) last.
        w.frameHotspots.push_back({int(cx), int(cy)});
    }
    // Replaces the hotspot from Layout with that of the first frame.
    w.hotspot = w.frameHotspots.front();
    return w;
}

WeaponPicture MuzzlePuff() {
    WeaponPicture w = Layout(weapon_frames::MuzzlePuff, "muzzle puff");
    const int size[3] = {30, 46, 62};
    const double density[3] = {1.0, 0.75, 0.45};
    for (int i = 0; i < 3; ++i) {
        int s = size[i];
        double cx = s / 2.0, cy = s * 0.6;
        // Offsets and sizes are fractions of s, so the three frames share one shape at different
        // scales.
        Puff puffs[4] = {{cx, cy, s * 0.32},
                         {cx - s * 0.15, cy - s * 0.12, s * 0.26},
                         {cx + s * 0.16, cy - s * 0.1, s * 0.25},
                         {cx, cy - s * 0.28, s * 0.22}};
        w.frames.push_back(
            SmokeCloud(s, s, puffs, 4, {130, 130, 128}, {226, 226, 220}, density[i], 90 + i));
        w.frameHotspots.push_back({int(cx), int(cy)});
    }
    w.hotspot = w.frameHotspots.front();
    return w;
}

} // namespace art::weapons
