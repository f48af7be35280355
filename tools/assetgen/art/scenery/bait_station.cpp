// The bear bait as a hunter sets it: a steel drum standing on trodden
// ground, its lid shut and heavy logs laid across it so that nothing
// smaller than a bear gets in, a third log leant against it, and bait
// spilled from the hole cut low in its side.
#include "tools/assetgen/art/scenery/ground_shadow.h"
#include "tools/assetgen/art/scenery/pixel_sprite.h"
#include "tools/assetgen/art/scenery/scenery_art.h"
#include "tools/assetgen/art/scenery/solid_paint.h"

#include <algorithm>
#include <cmath>

namespace art {

using pano::Blend;
using pano::CellHash;
using pano::Posterise;
using pano::Scale;
using pano::Smoothstep;
using pano::Tone;

namespace {

// The game shows only the top third of the picture above the ground point,
// so the drum stands in the upper part and its trodden ground reaches down.
constexpr int kW = 132, kH = 124;
constexpr double kCx = 64, kR = 24, kTop = 34, kBottom = 84, kLidRy = 9;

void TroddenGround(PixelSprite& sp, const AreaStyle& s) {
    for (int y = 66; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            double u = (x + 0.5 - kCx) / 60, v = (y + 0.5 - 98) / 24;
            double a = std::atan2(v, u);
            double edge = 1 + 0.3 * (ValueNoise({std::cos(a) * 2, std::sin(a) * 2, 8.1}) - 0.5);
            double r = std::sqrt(u * u + v * v) / edge;
            // The edge breaks up into the ground round it.
            if (r > 1 || (r > 0.8 && CellHash(x, y, 81) < (r - 0.8) * 5))
                continue;
            double n = ValueNoise({x / 2.5, y / 2.5, 8.2});
            double prints = ValueNoise({x / 6.0, y / 3.0, 8.3});
            Col c = s.snow > 0
                        // Snow trampled to slush and dirt round the drum.
                        ? Tone({176, 188, 216}, {222, 228, 240}, {246, 248, 252},
                               Posterise(n * 0.6 + 0.4, 3, 0.5))
                        : Tone({54, 40, 26}, {92, 70, 46}, {132, 104, 70}, n);
            if (prints > 0.7) // tracks trodden into it, blue in their hollows
                c = s.snow > 0 ? Col{170, 184, 214} : Scale(c, 0.8);
            sp.set(x, y, c);
        }
}

void Spill(PixelSprite& sp) {
    // Grain, scraps and old pastries in a few heaps out from the hole,
    // a scrap or two strayed between them, in the bait's browns.
    const Col scraps[4] = {{196, 160, 104}, {120, 74, 40}, {170, 126, 70}, {146, 100, 54}};
    const double heaps[3][2] = {{0.35, 14}, {0.9, 24}, {1.6, 10}}; // angle, distance
    for (int i = 0; i < 22; ++i) {
        const double* heap = heaps[i % 3];
        const bool stray = i >= 18;
        double a = stray ? CellHash(i, 1, 77) * M_PI : heap[0] + (CellHash(i, 1, 77) - 0.5) * 0.35;
        double d = stray ? 6 + 40 * CellHash(i, 2, 77) : heap[1] + 6 * (CellHash(i, 2, 77) - 0.5);
        double x = kCx - 6 + std::cos(a) * d * 1.2, y = kBottom + 2 + std::sin(a) * d * 0.55;
        double r = 1.2 + 2.2 * CellHash(i, 3, 77) * (1 - d / 60);
        Col c = scraps[i % 4];
        for (int py = int(y - r); py <= int(y + r); ++py)
            for (int px = int(x - r * 1.4); px <= int(x + r * 1.4); ++px) {
                double u = (px + 0.5 - x) / (r * 1.4), v = (py + 0.5 - y) / r;
                if (u * u + v * v <= 1)
                    sp.set(px, py, Scale(c, 0.7 + 0.45 * Lambert(u, v, 0.8)));
            }
    }
}

void DrumShadow(PixelSprite& sp, const AreaStyle& s) {
    // The drum shades the ground to its right and round its foot: trodden
    // dirt darkens, snow turns to the area's blue shadow colours.
    for (int y = int(kBottom - 4); y <= int(kBottom + kLidRy + 8); ++y)
        for (int x = int(kCx - kR - 6); x <= int(kCx + kR + 22); ++x) {
            double u = (x + 0.5 - kCx - 8) / (kR + 14), v = (y + 0.5 - kBottom - 3) / (kLidRy + 5);
            if (u * u + v * v > 1 || !sp.opaque(x, y))
                continue;
            const bool core = u * u + v * v < 0.5;
            const Col here = sp.get(x, y);
            if (s.snow > 0 && here.b > 180 && here.r > 150)
                sp.set(x, y, C(core ? s.shadowDeep : s.shadow));
            else
                sp.set(x, y, Scale(here, core ? 0.5 : 0.68));
        }
}

void Drum(PixelSprite& sp, const AreaStyle& s) {
    // Painted steel gone to rust, two rolling hoops, a dented rim.
    const Col paint{50, 74, 108}, rust{138, 72, 34};
    for (int y = int(kTop); y <= int(kBottom + kLidRy); ++y)
        for (int x = int(kCx - kR); x <= int(kCx + kR); ++x) {
            double u = (x + 0.5 - kCx) / kR;
            if (std::fabs(u) > 1)
                continue;
            double curve = kLidRy * std::sqrt(1 - u * u); // rings bow down towards us
            if (y > kBottom + curve)
                continue;
            double lit = 0.1 + 0.95 * Lambert(u, 0, std::sqrt(1 - u * u));
            // Rust runs down from the hoops and gathers at the foot.
            double ry = y - curve - kTop; // height down the drum along its curve
            // Rust in patches where the paint has flaked, thicker at the
            // foot, and short runs of it under the hoops.
            // Stretched down the drum: rust runs in streaks, not spots.
            double rusty = ValueNoise({x / 2.5, y / 14.0, 2.7}) +
                           std::pow((y - kTop) / (kBottom - kTop), 4) * 0.3;
            for (double hoop : {17.0, 34.0})
                if (ry - hoop > 2 && ry - hoop < 9)
                    rusty += (ValueNoise({x / 1.5, 0.3, 2.9}) > 0.62) * 0.3 * (1 - (ry - hoop) / 9);
            Col c = Blend(paint, rust, Smoothstep(0.68, 0.78, rusty) * 0.85);
            for (double hoop : {17.0, 34.0}) {
                if (std::fabs(ry - hoop) < 1.5)
                    c = Scale(c, 1.35);
                else if (std::fabs(ry - hoop - 2.5) < 1)
                    c = Scale(c, 0.55);
            }
            if (ry < 2)
                c = Scale(c, 1.25); // the rolled rim under the lid
            double spec = std::pow(std::max(0.0, 1 - std::fabs(u + 0.45) * 5), 2) * 0.35;
            c = Blend(Scale(c, 0.35 + 0.9 * lit), {230, 230, 230}, spec);
            // The hole cut low in the front, dark inside, bait at its sill.
            double hu = (x + 0.5 - kCx + 4) / 10, hv = (ry - 40) / 6;
            if (std::fabs(hu) < 1 && std::fabs(hv) < 1)
                c = std::fabs(hu) > 0.82 || hv < -0.7 ? Col{96, 84, 70}
                    : hv > 0.4                        ? Col{170, 120, 60}
                                                      : Col{50, 40, 34};
            sp.set(x, y, c);
        }
    // The lid seen from a little above: its rim, the bung, snow on it.
    for (int y = int(kTop - kLidRy); y <= int(kTop + kLidRy); ++y)
        for (int x = int(kCx - kR); x <= int(kCx + kR); ++x) {
            double u = (x + 0.5 - kCx) / kR, v = (y + 0.5 - kTop) / kLidRy;
            double r = std::sqrt(u * u + v * v);
            if (r > 1)
                continue;
            Col c =
                r > 0.84 ? Scale(Col{150, 156, 164}, 0.8 - v * 0.3) : Scale(paint, 0.8 - v * 0.1);
            if (std::hypot(u - 0.5, v + 0.1) < 0.12)
                c = {30, 30, 34};
            if (s.snow > 0 && r < 0.88)
                c = Snow(0.8 - v * 0.2);
            sp.set(x, y, c);
        }
}

} // namespace

assetgen::RgbaImage DrawBait(const AreaStyle& s) {
    PixelSprite sp(kW, kH);
    TroddenGround(sp, s);
    Spill(sp);
    DrumShadow(sp, s);
    // A log leant against the drum's right side, its foot on the ground.
    PaintLog(sp, 124, 100, 82, 46, 6, s, 3.1);
    Drum(sp, s);
    // Two heavy logs across the lid, crossed and resting on its rim: the
    // far one first, the near one over it, each a little sunk into the
    // other where they cross.
    PaintLog(sp, 104, kTop - 13, 30, kTop - 3, 6, s, 2.2);
    PaintLog(sp, 22, kTop - 4, 108, kTop - 8, 7, s, 1.3);
    // A chain round the front log and down to the drum's top hoop holds
    // the logs down: links one way and the other, lit on their left.
    for (double x : {kCx - 13.0, kCx + 13.0})
        for (int i = 0; i * 3.2 < 29; ++i) {
            double y = kTop - 11 + i * 3.2;
            bool across = i % 2 == 0;
            for (int dy = -2; dy <= 2; ++dy)
                for (int dx = -2; dx <= 2; ++dx) {
                    double u = dx / (across ? 2.2 : 1.3), v = dy / (across ? 1.4 : 2.2);
                    double r = u * u + v * v;
                    if (r > 1.05 || r < 0.25)
                        continue;
                    sp.set(int(x) + dx, int(y) + dy, dx < 0 ? Col{150, 152, 158} : Col{34, 34, 38});
                }
        }
    // Where the logs bear on the lid the lid is in their shadow.
    for (int x = int(kCx - kR + 3); x <= int(kCx + kR - 3); ++x)
        for (int y = int(kTop - 1); y <= int(kTop + 2); ++y)
            if (sp.opaque(x, y))
                sp.set(x, y, Scale(sp.get(x, y), 0.6));
    assetgen::RgbaImage img = sp.image();
    FinishEdges(img);
    return img;
}

} // namespace art
