#include "tools/assetgen/art/panorama/near_ground.h"

#include <algorithm>
#include <cmath>

namespace art::pano {

namespace {

void Put(Picture& pic, int x, int y, Col c) {
    if (y >= 0 && y < H)
        At(pic, x, y) = c;
}

// A tapering stroke from (x0, y0): `len` long, leaning `lean` (sideways per
// unit of height) and bending further that way towards its tip, `width`
// pixels wide at the root.
template <class Colour>
void Blade(Picture& pic, double x0, double y0, double len, double lean, double bend, double width,
           Colour&& colourAt) {
    int steps = std::max(3, int(len * 2));
    for (int s = 0; s <= steps; ++s) {
        double k = double(s) / steps;
        double x = x0 + len * (lean * k + bend * k * k);
        double y = y0 - len * k * (1 - 0.25 * std::fabs(bend) * k);
        double half = std::max(0.3, width * (1 - k) * 0.5);
        for (int px = int(std::floor(x - half + 0.5)); px <= int(std::floor(x + half - 0.5)); ++px)
            Put(pic, px, int(std::floor(y)), colourAt(k, px - x));
        if (half <= 0.5)
            Put(pic, int(std::floor(x)), int(std::floor(y)), colourAt(k, 0.0));
    }
}

} // namespace

void GroundShadow(Picture& pic, double cx, double base, double w, double side, double strength) {
    double sx = cx + std::clamp(side, -1.0, 1.0) * w * 0.3;
    double rx = w * 0.62, ry = std::max(1.0, w * 0.12);
    for (int y = int(std::floor(base - ry)); y <= int(std::ceil(base + ry)); ++y) {
        if (y < 0 || y >= H)
            continue;
        for (int x = int(std::floor(sx - rx)); x <= int(std::ceil(sx + rx)); ++x) {
            double nx = (x + 0.5 - sx) / rx, ny = (y + 0.5 - base) / ry;
            double r = nx * nx + ny * ny;
            if (r >= 1)
                continue;
            double k = strength * (r < 0.55 ? 1.0 : 0.6); // a darker core, a lighter rim
            // On snow a shadow is blue, the sky's light; elsewhere darker.
            Col under = At(pic, x, y);
            At(pic, x, y) =
                Luma(under) > 190 ? Blend(under, {146, 164, 210}, k * 2.4) : Scale(under, 1 - k);
        }
    }
}

void GrassClump(Picture& pic, double cx, double base, double h, const Tones& t, double side,
                double seed) {
    int s = int(seed * 977);
    // Each clump its own: how many blades, how they spread, which way the
    // wind bends them, whether it has gone to seed.
    int blades = 4 + int(CellHash(s, 1, 3) * 10) + int(h / 9);
    double spread = h * (0.08 + 0.22 * CellHash(s, 1, 4));
    double wind = (CellHash(s, 1, 6) - 0.5) * 0.7;
    bool seeding = CellHash(s, 1, 8) < 0.3 && h > 10;
    double tint = (CellHash(s, 1, 10) - 0.5) * 0.16;
    for (int i = 0; i < blades; ++i) {
        double r = CellHash(s, i, 5), q = CellHash(s, i, 7);
        double along = (i + 0.5) / blades - 0.5;             // -0.5 .. 0.5 across the clump
        double lean = along * 1.2 + (r - 0.5) * 0.45 + wind; // fanning out, bent by the wind
        double bend = (lean > 0 ? 1 : -1) * (0.05 + 0.5 * q);
        double len = h * (0.45 + 0.55 * CellHash(s, i, 9));
        // Back blades (drawn first) in shade, front ones lit; those leaning
        // towards the sun catch more light.
        double depthTone = double(i % 3) * 0.1 - 0.1 + tint;
        double toSun = -lean * std::clamp(side, -1.0, 1.0) * 0.3;
        double x0 = cx + along * spread * 2 + (q - 0.5) * spread * 0.5;
        Blade(pic, x0, base, len, lean, bend, std::max(1.0, h / (8 + 6 * r)),
              [&](double k, double dx) {
                  double v = 0.12 + 0.78 * k + depthTone + toSun + (dx * side < 0 ? 0.08 : 0);
                  return Tone(t.shade, t.mid, t.lit, Posterise(v, 4, r));
              });
        if (seeding && len > h * 0.8) {
            // A seed head: a pale spike at the blade's tip.
            double tx = x0 + len * (lean + bend), ty = base - len * (1 - 0.25 * std::fabs(bend));
            for (int k = 0; k < int(h * 0.18) + 2; ++k)
                Put(pic, int(std::floor(tx - lean * k * 0.6)), int(std::floor(ty + k)),
                    Blend(t.lit, {236, 226, 176}, 0.5));
        }
    }
}

void FlowerClump(Picture& pic, double cx, double base, double h, Col petal, const Tones& stem,
                 double side, double seed) {
    int s = int(seed * 613);
    int stems = 2 + int(CellHash(s, 2, 1) * 3);
    const Col shadePetal = Scale(petal, 0.68), litPetal = Blend(petal, {255, 255, 245}, 0.35);
    for (int i = 0; i < stems; ++i) {
        double lean = (CellHash(s, i, 3) - 0.5) * 0.5;
        double len = h * (0.6 + 0.4 * CellHash(s, i, 4));
        double x0 = cx + (i - (stems - 1) / 2.0) * h * 0.12;
        Blade(pic, x0, base, len, lean, lean * 0.3, std::max(1.0, h / 22), [&](double k, double) {
            return Tone(stem.shade, stem.mid, stem.lit, 0.2 + 0.6 * k);
        });
        // The head: a small round of petals, lit on the sun's side.
        double hx = x0 + len * (lean + lean * 0.3), hy = base - len * (1 - 0.075 * std::fabs(lean));
        double rad = std::max(0.8, h * 0.1);
        for (int y = int(std::floor(hy - rad)); y <= int(std::ceil(hy + rad)); ++y)
            for (int x = int(std::floor(hx - rad)); x <= int(std::ceil(hx + rad)); ++x) {
                double dx = x + 0.5 - hx, dy = y + 0.5 - hy;
                if (dx * dx + dy * dy > rad * rad + 0.3)
                    continue;
                bool lit = dx * side < 0.3 && dy < 0.5;
                Col c = lit ? litPetal : (dy > rad * 0.3 ? shadePetal : petal);
                if (rad >= 2 && dx * dx + dy * dy < rad * rad * 0.12)
                    c = {214, 170, 40}; // the flower's heart
                Put(pic, x, y, c);
            }
    }
}

void Stone(Picture& pic, double cx, double base, double w, double h, const Tones& t, double side,
           bool snow, double seed) {
    int s = int(seed * 389);
    // Three or four facets meeting at a ridge line: each facet a flat plane
    // with its own tone, the way a weathered stone breaks.
    double ridge = (CellHash(s, 0, 1) - 0.5) * 0.6; // where the top ridge stands across it
    double crown = 0.55 + 0.35 * CellHash(s, 0, 2); // how high the top facet reaches
    int x0 = int(std::floor(cx - w / 2)), x1 = int(std::ceil(cx + w / 2));
    int y0 = int(std::floor(base - h)), y1 = int(std::ceil(base));
    for (int y = std::max(0, y0); y < std::min(H, y1); ++y)
        for (int x = x0; x <= x1; ++x) {
            double nx = (x + 0.5 - cx) / (w / 2), ny = (base - (y + 0.5)) / h; // ny 0 foot .. 1 top
            // Outline: a flattened dome with a few straight-ish sides.
            double a = std::atan2(ny, nx);
            double rim = 0.9 + 0.12 * std::cos(a * 3 + seed) + 0.06 * std::cos(a * 5 + seed * 2);
            if (nx * nx + ny * ny > rim * rim || ny < 0)
                continue;
            bool top = ny > crown * rim * (1 - 0.3 * std::fabs(nx - ridge));
            bool left = nx < ridge;
            double lit;
            if (top)
                lit = 0.72;
            else if (left)
                lit = 0.5 + side * 0.32;
            else
                lit = 0.5 - side * 0.32;
            lit -= (1 - ny) * 0.18;                         // darker towards the foot
            lit += (CellHash(x / 3, y / 3, s) - 0.5) * 0.1; // lichen and grain
            if (ny < 0.12)
                lit -= 0.2; // the crevice where it meets the ground
            Col c = Tone(t.shade, t.mid, t.lit, Posterise(lit, 4, 0.5));
            if (snow && (top || ny > (0.42 + 0.1 * std::cos(nx * 5 + seed)) * rim)) {
                bool shaded = !top && (left ? side < 0 : side > 0);
                c = shaded ? Col{176, 190, 222} : Col{246, 248, 252};
            }
            At(pic, x, y) = c;
        }
}

void SnowDrift(Picture& pic, double cx, double base, double w, double h, double side, double seed) {
    // The wind comes from the sun's side here: the long back faces the
    // light, the steep lee face and its hollow lie in blue shade.
    const double dir = side >= 0 ? 1 : -1; // the lee lies this way
    const Col lit{250, 251, 253}, mid{226, 232, 244}, shade{178, 192, 224}, deep{156, 172, 212};
    int x0 = int(std::floor(cx - w / 2)), x1 = int(std::ceil(cx + w / 2));
    double crestAt = 0.1 + 0.1 * CellHash(int(seed * 71), 1, 1); // crest from the lee end
    for (int x = x0; x <= x1; ++x) {
        double u = std::clamp((x + 0.5 - cx) / w * dir + 0.5, 0.0, 1.0); // windward 0 .. lee 1
        double fromLee = 1 - u;
        double profile;
        if (fromLee > crestAt)
            profile = std::pow((1 - fromLee) / (1 - crestAt), 1.6); // the long back
        else
            profile = std::pow(fromLee / crestAt, 0.55); // the steep lee face
        profile *= 0.85 + 0.15 * Ring(x, 0, 300, 0, seed);
        double top = base - h * profile;
        for (int y = int(std::floor(top)); y < int(std::ceil(base)); ++y) {
            if (y < 0 || y >= H)
                continue;
            double down = (y + 0.5 - top) / std::max(1.0, base - top); // 0 at the top .. 1 foot
            Col c;
            if (fromLee <= crestAt)
                c = down < 0.15 ? shade : deep; // the lee face
            else
                c = down < 0.25 ? lit : mid;
            if (y < int(std::floor(top)) + 1 && fromLee > crestAt)
                c = lit; // the crest catching the sun
            At(pic, x, y) = c;
        }
    }
}

} // namespace art::pano
