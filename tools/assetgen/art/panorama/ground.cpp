#include "tools/assetgen/art/panorama/ground.h"

#include <array>

namespace art::pano {

namespace {

double BearingOf(double col) {
    return 2 * kPi * (W - col) / W;
}

// Where a ground pixel lies on the map plane, the hunter at the origin.
struct GroundPoint {
    double x, y, d, bearing;
};
GroundPoint PointAt(const GroundSetting& g, int col, int y) {
    double d = (kGroundY - g.horizon) * 30 / std::max(0.5, y + 0.5 - g.horizon);
    double b = BearingOf(col);
    return {std::cos(b) * d, std::sin(b) * d, d, b};
}

double WorldNoise(const GroundPoint& p, double scale, double seed) {
    return ValueNoise({p.x / scale, p.y / scale, seed});
}

// The valley's stream in map units: it passes the hunter at its nearest
// some 60 units off and winds away to both horizons.
struct Stream {
    double ax, ay, tx, ty; // nearest point and the direction it runs
    explicit Stream(double bearing)
        : ax(std::cos(bearing) * 60), ay(std::sin(bearing) * 60), tx(-std::sin(bearing)),
          ty(std::cos(bearing)) {}
    // Along the stream, and across it from its winding middle line.
    std::pair<double, double> local(double x, double y) const {
        double u = (x - ax) * tx + (y - ay) * ty;
        double v = (x - ax) * ty - (y - ay) * tx;
        double meander = 38 * std::sin(u / 95) + 16 * std::sin(u / 41 + 1.3);
        return {u, v - meander};
    }
    double halfWidth(double u) const { return 6 + 2 * std::sin(u / 60); }
};

// Whether a map point lies in the sage flat's dry wash or on its banks.
bool InWash(const GroundSetting& g, double x, double y) {
    Stream wash(g.streamBearing);
    auto [u, v] = wash.local(x, y);
    return std::fabs(v) < wash.halfWidth(u) * 0.8 + 2;
}

// The range's meadow: a mown ground round the firing point and down to the
// targets, with the meadow's long grass beyond its ragged edge.
constexpr double kTargetsMid = -0.25, kBackstopDistance = 345;
double MownShare(const GroundPoint& p) {
    double cx = std::cos(kTargetsMid) * 110, cy = std::sin(kTargetsMid) * 110;
    double r = std::hypot(p.x - cx, p.y - cy);
    double edge = 135 + 22 * (ValueNoise({p.x / 60, p.y / 60, 4.4}) - 0.5);
    return Smoothstep(edge + 6, edge - 6, r);
}
// The backstop's height in map units in a direction: an earth bank behind
// every target, its ends sloping down into the meadow.
double BackstopHeight(double bearing) {
    double b = std::remainder(bearing - kTargetsMid, 2 * kPi); // -pi .. pi from the middle
    double half = 1.55;
    double inside = half - std::fabs(b);
    if (inside <= -0.45)
        return 0;
    double h = 330 * Smoothstep(-0.45, 0.25, inside); // a long rounded end
    return h * (0.9 + 0.1 * std::sin(b * 9));
}

Col Meadow(const GroundSetting& g, const GroundPoint& p, double fade, Col lush, Col dry) {
    double big = WorldNoise(p, 70, g.seed + 1) * 0.6 + WorldNoise(p, 23, g.seed + 2) * 0.4;
    // Close by the grain is finer in map units, so that it stays a grain of
    // grass and soil in the picture rather than big blotches.
    double close = std::clamp(1 - p.d / 90, 0.0, 1.0);
    double fine = WorldNoise(p, 4, g.seed + 3) * (0.5 - 0.25 * close) +
                  WorldNoise(p, 1.6, g.seed + 4) * (0.5 - 0.25 * close) +
                  WorldNoise(p, 0.35, g.seed + 5) * 0.5 * close;
    big = 0.5 + (big - 0.5) * (1 - 0.6 * fade);
    fine = 0.5 + (fine - 0.5) * (1 - fade);
    Col c = Blend(lush, dry, Smoothstep(0.3, 0.75, big));
    return Scale(c, 0.86 + 0.28 * fine);
}

} // namespace

Col GroundPixel(const GroundSetting& g, const Sun& sun, int col, int y, Col haze) {
    GroundPoint p = PointAt(g, col, y);
    double fade = std::clamp((p.d - 120) / 700, 0.0, 1.0);
    double far01 = std::clamp((p.d - 60) / 1500, 0.0, 1.0);
    Col c;
    switch (g.area) {
    case 1: {
        c = Meadow(g, p, fade, {62, 108, 36}, {122, 140, 58});
        double fine = WorldNoise(p, 1.1, g.seed + 9);
        if (p.d > 70 && p.d < 150 && fine > 0.82 && WorldNoise(p, 0.5, g.seed + 10) > 0.66) {
            const Col flowers[3] = {{244, 226, 100}, {246, 246, 236}, {180, 128, 200}};
            c = flowers[int(WorldNoise(p, 6, g.seed + 11) * 2.99)];
        }
        Stream s(g.streamBearing);
        auto [u, v] = s.local(p.x, p.y);
        double hw = s.halfWidth(u), dist = std::fabs(v);
        if (dist < hw) {
            // Water shows the sky, darker close by where it is seen from above,
            // with ripples across the current.
            double ripple = ValueNoise({u / 3, v / 1.2, g.seed + 30});
            Col water = Blend({54, 96, 128}, Blend(haze, {236, 244, 250}, 0.3), 0.25 + far01 * 0.6);
            c = Blend(water, {210, 230, 240}, Smoothstep(0.68, 0.8, ripple) * 0.7);
            if (dist > hw - 1.2)
                c = Blend(c, {40, 62, 60}, 0.5);
        } else if (dist < hw + 0.8) {
            c = Scale(c, 0.62); // the wet bank under the water's edge
        } else if (dist < hw + 3 && WorldNoise(p, 9, g.seed + 31) > 0.4) {
            c = Blend({112, 100, 80}, {168, 156, 128},
                      WorldNoise(p, 1.5, g.seed + 32)); // gravel bar
        }
        break;
    }
    case 2: {
        c = Meadow(g, p, fade, {150, 132, 78}, {188, 168, 108});
        double soil = WorldNoise(p, 30, g.seed + 40) * 0.6 + WorldNoise(p, 7, g.seed + 41) * 0.4;
        c = Blend(c, {160, 126, 88}, Smoothstep(0.62, 0.8, soil) * 0.6);
        // Sage too small to paint as bushes: a grey-green mottle.
        // Its grain grows with distance, so that far off it still shows as
        // a mottle of bushes rather than averaging out to bare ground.
        double grain = 1 + p.d / 120;
        double sage = WorldNoise(p, 5 * grain, g.seed + 42) * 0.6 +
                      WorldNoise(p, 2 * grain, g.seed + 43) * 0.4;
        // (Close by the bushes themselves stand there instead.)
        c = Blend(c, {110, 124, 90},
                  Smoothstep(0.5, 0.62, sage) * (0.5 + 0.4 * fade) * Smoothstep(60, 160, p.d));
        // A dry wash winds across the flat: a bed of pale sand and gravel
        // between low cut banks, the bank facing away from the sun in shade.
        Stream wash(g.streamBearing);
        auto [u, v] = wash.local(p.x, p.y);
        double hw = wash.halfWidth(u) * 0.8, dist = std::fabs(v);
        if (dist < hw) {
            double grit = WorldNoise(p, 1.4, g.seed + 44);
            c = Blend({186, 166, 126}, {222, 206, 168}, Posterise(grit, 3, 0.5));
            if (WorldNoise(p, 0.6, g.seed + 45) > 0.78 && p.d < 200)
                c = {132, 118, 96}; // a pebble
        } else if (dist < hw + 1.6) {
            bool shaded = (v > 0) == (std::sin(sun.bearing - g.streamBearing) > 0);
            c = shaded ? Col{118, 92, 66} : Col{210, 184, 140};
        }
        break;
    }
    case 3: {
        c = Meadow(g, p, fade, {44, 78, 30}, {86, 110, 44});
        double litter = WorldNoise(p, 12, g.seed + 50);
        c = Blend(c, {84, 76, 44}, Smoothstep(0.6, 0.8, litter) * 0.35);
        double shade = WorldNoise(p, 90, g.seed + 51);
        c = Scale(c, 1 - 0.25 * Smoothstep(0.55, 0.75, shade));
        break;
    }
    case 4: {
        // Wind-packed snow laid in drifts across the view: each drift's
        // steep lee face turned towards the hunter lies in blue shade under
        // its sharp lit crest, its long back falls away beyond. The drifts
        // break off and begin again, and grow nearer the hunter; far off
        // they flatten into the snowfield.
        GroundPoint q = p;
        double warp = WorldNoise(q, 40, g.seed + 66) * 18 + WorldNoise(q, 9, g.seed + 69) * 4;
        double u = (p.d + warp) / (14 + p.d * 0.06);
        double f = u - std::floor(u); // 0 at a drift's foot on the near side .. 1
        // How big the drift is here: it tapers out at both ends.
        double here = Smoothstep(0.5, 0.7, WorldNoise(q, 26, g.seed + 67));
        double calm = Smoothstep(500, 2400, p.d);
        // The snow lies in long swells and hollows: the slopes turned to the
        // sun lit, those turned away and the hollows in the sky's blue.
        auto swell = [&](double dx, double dy) {
            GroundPoint s = p;
            s.x += dx;
            s.y += dy;
            return WorldNoise(s, 110, g.seed + 61) + 0.5 * WorldNoise(s, 34, g.seed + 62);
        };
        double h0 = swell(0, 0), e = 2;
        double gx = (swell(e, 0) - h0) / e * 60, gy = (swell(0, e) - h0) / e * 60;
        double toSun =
            std::clamp(gx * std::cos(sun.bearing) + gy * std::sin(sun.bearing), -1.0, 1.0);
        double relief = 1 - 0.45 * fade;
        double lit = 0.8 + (WorldNoise(q, 120, g.seed + 60) - 0.5) * 0.16 + toSun * 0.3 * relief -
                     Smoothstep(0.7, 0.4, h0) * 0.14 * relief;
        if (here > 0.05 && calm < 0.9) {
            double face = (0.16 + 0.06 * WorldNoise(q, 5, g.seed + 68)) * here;
            double was = lit;
            if (f < face)
                lit = f < face * 0.5 ? 0.1 : 0.25; // the lee face, deepest at its foot
            else if (f < face + 0.07 * here)
                lit = 1.0; // the crest catching the light
            lit = was + (lit - was) * (1 - calm);
        }
        // A game trail ploughed through the snow, the hoof prints in pairs
        // along its trough; they fade out with distance.
        for (int trail = 0; trail < 2; ++trail) {
            double b = sun.bearing + (trail == 0 ? 0.5 : 2.6);
            double nx = std::cos(b), ny = std::sin(b);
            double along = p.x * -ny + p.y * nx;
            double across = p.x * nx + p.y * ny - (trail == 0 ? 38 : 55);
            across -= 9 * std::sin(along / 23 + trail) + 4 * std::sin(along / 9.0);
            if (p.d < 260 && std::fabs(across) < 1.1) {
                double k = std::round(along / 2.3);
                double pv = std::fmod(std::fabs(k), 2.0) < 1 ? 0.42 : -0.42;
                double du = along - k * 2.3, dv = across - pv;
                bool print = du * du + dv * dv < 0.2;
                lit = std::min(lit, print ? 0.05 : 0.45 + p.d / 900);
            }
        }
        c = Tone({162, 178, 216}, {222, 228, 242}, {251, 252, 254}, Posterise(lit, 5, 0.5));
        // Wind-scoured rock showing through far off.
        double scree = WorldNoise(p, 40, g.seed + 64) * 0.7 + WorldNoise(p, 9, g.seed + 65) * 0.3;
        if (scree > 0.8 && p.d > 220)
            c = Blend({104, 102, 106}, {156, 152, 150}, 0.4);
        break;
    }
    default: {
        // A hay meadow gone gold at its tips round the mown lane.
        Col longGrass = Meadow(g, p, fade, {96, 116, 40}, {146, 148, 66});
        Col mown = Meadow(g, p, fade, {110, 136, 54}, {146, 158, 72});
        // The mower has left stripes down the lane, lighter and darker by
        // the way the grass was laid.
        double across = -p.x * std::sin(kTargetsMid) + p.y * std::cos(kTargetsMid);
        double stripe = std::fmod(std::fabs(across) / 7, 2.0) < 1 ? 1.025 : 0.975;
        c = Blend(longGrass, Scale(mown, 1 + (stripe - 1) * (1 - fade)), MownShare(p));
        // Clover in the mown lawn in darker patches, dandelions and daisies
        // dotted over it close by.
        double clover = WorldNoise(p, 4, g.seed + 76) * 0.7 + WorldNoise(p, 1.5, g.seed + 77) * 0.3;
        if (clover > 0.64)
            c = Blend(c, {60, 100, 40}, MownShare(p) * 0.5 * (1 - fade));
        if (p.d < 140 && MownShare(p) > 0.5 && WorldNoise(p, 0.45, g.seed + 78) > 0.83 &&
            WorldNoise(p, 5, g.seed + 79) > 0.55)
            c = WorldNoise(p, 9, g.seed + 80) > 0.5 ? Col{240, 214, 70} : Col{244, 244, 236};
        // Paths worn into the mown grass from the firing point out to the
        // targets, the soil showing through where they are trodden most.
        for (double lane : {-0.32, -0.12, 0.1}) {
            double along = p.x * std::cos(kTargetsMid + lane) + p.y * std::sin(kTargetsMid + lane);
            double off = -p.x * std::sin(kTargetsMid + lane) + p.y * std::cos(kTargetsMid + lane);
            off -= 1.5 * std::sin(along / 17 + lane * 9);
            double half = 1.1 + 0.3 * WorldNoise(p, 6, g.seed + 74);
            if (along > 40 && along < 300 && std::fabs(off) < half) {
                double wear = WorldNoise(p, 1.3, g.seed + 75);
                c = Blend(c, wear > 0.62 ? Col{150, 128, 86} : Col{150, 156, 84},
                          (1 - std::fabs(off) / half) * 0.8 * (1 - fade));
            }
        }
        if (p.d > 60 && WorldNoise(p, 1.2, g.seed + 70) > 0.8 &&
            WorldNoise(p, 0.6, g.seed + 71) > 0.6 && MownShare(p) < 0.5)
            c = Col{238, 232, 150};
        // The firing point: a gravel pad edged with a timber.
        double u = p.x * std::cos(kTargetsMid) + p.y * std::sin(kTargetsMid);
        double v = -p.x * std::sin(kTargetsMid) + p.y * std::cos(kTargetsMid);
        if (u > -10 && u < 42 && std::fabs(v) < 30) {
            // Fine gravel, raked smooth.
            double grit = CellHash(int(std::floor(p.x * 5)), int(std::floor(p.y * 5)), 72) * 0.5 +
                          WorldNoise(p, 3, g.seed + 73) * 0.5;
            c = Blend({124, 114, 98}, {188, 178, 156}, Posterise(grit, 4, 0.5));
            // Edged all round with a timber, lit on its upper face.
            if (u > 39)
                c = Blend({92, 64, 40}, {150, 112, 70}, u > 41 ? 0.2 : 0.8);
            else if (std::fabs(v) > 28 || u < -8)
                c = Blend({92, 64, 40}, {150, 112, 70}, std::fabs(v) > 29 || u < -9 ? 0.8 : 0.2);
        } else if (u >= 42 && u < 43.5 && std::fabs(v) < 30) {
            c = Scale(c, 0.72); // the timber edge's shadow on the grass
        }
        break;
    }
    }
    bool bare = false; // ground with no grass on it
    if (g.area == 5) {
        double u = p.x * std::cos(kTargetsMid) + p.y * std::sin(kTargetsMid);
        double v = -p.x * std::sin(kTargetsMid) + p.y * std::cos(kTargetsMid);
        bare = u > -10 && u < 42 && std::fabs(v) < 30;
    }
    if ((g.area == 1 || g.area == 3 || g.area == 5) && p.d < 220 && !bare) {
        // Close by the grass grows in patches: lusher in one place, yellowing
        // in the next, with flowers of the mountain meadows here and there.
        double near = 1 - p.d / 220;
        double patch = WorldNoise(p, 9, g.seed + 90) * 0.7 + WorldNoise(p, 3.5, g.seed + 91) * 0.3;
        c = Blend(c, patch > 0.5 ? Col{132, 150, 58} : Col{38, 76, 34},
                  std::fabs(patch - 0.5) * (g.area == 5 ? 0.3 : 0.6) * near);
        if (g.area == 3 && p.d > 80 && WorldNoise(p, 0.7, g.seed + 92) > 0.86 &&
            WorldNoise(p, 7, g.seed + 93) > 0.6) {
            const Col flowers[3] = {{150, 110, 200}, {240, 236, 224}, {236, 200, 80}};
            c = flowers[int(WorldNoise(p, 5, g.seed + 94) * 2.99)];
        }
    }
    if (g.area != 4) {
        // Swells of the ground: the sunward slopes lighter, the hollows
        // darker and lusher; they flatten out with distance.
        auto swell = [&](double dx, double dy) {
            GroundPoint q = p;
            q.x += dx;
            q.y += dy;
            return WorldNoise(q, 150, g.seed + 80) + 0.45 * WorldNoise(q, 55, g.seed + 81);
        };
        double h0 = swell(0, 0), e = 4;
        double gx = (swell(e, 0) - h0) / e * 90, gy = (swell(0, e) - h0) / e * 90;
        double toSun = gx * std::cos(sun.bearing) + gy * std::sin(sun.bearing);
        double k = (1 - 0.8 * fade) * std::clamp(toSun, -1.0, 1.0) * 0.22;
        c = Scale(c, 1 + k - (0.75 - std::min(0.75, h0)) * 0.18 * (1 - fade));
    }
    // The air between softens the ground a little with every step off,
    // and far off the land melts into the haze along the horizon.
    double air = g.area == 4 ? 0 : std::clamp((p.d - 90) / 2400, 0.0, 0.12);
    return Blend(c, haze, air + std::clamp((p.d - 1500) / 8000, 0.0, 0.1));
}

namespace {

// Calls paint(x, y, nx, ny) for every pixel of a lumpy mound standing on
// `base`, w wide and h high: an oval whose rim wobbles by rimAmp round
// rimBase with `bumps` lumps; nx and ny run from -1 to 1 across it.
template <typename Paint>
void ForEachInMound(double cx, double base, double w, double h, double rimBase, double rimAmp,
                    double bumps, double seed, Paint paint) {
    int x0 = int(std::floor(cx - w / 2)), x1 = int(std::ceil(cx + w / 2));
    int y0 = int(std::floor(base - h)), y1 = int(std::ceil(base));
    for (int y = std::max(0, y0); y <= std::min(H - 1, y1); ++y)
        for (int x = x0; x <= x1; ++x) {
            double nx = (x + 0.5 - cx) / (w / 2), ny = (y + 0.5 - (base - h / 2)) / (h / 2);
            if (y + 0.5 > base)
                continue;
            double a = std::atan2(ny, nx);
            double rim = rimBase + rimAmp * ValueNoise({std::cos(a) * bumps + seed,
                                                        std::sin(a) * bumps, seed});
            if (nx * nx + ny * ny > rim * rim)
                continue;
            paint(x, y, nx, ny);
        }
}

// A bush or a clump of willows: a lumpy mound of leaf clusters lit from
// the sun's side and from above.
void Bush(Picture& pic, double cx, double base, double w, double h, const Tones& t, double side,
          double seed) {
    if (w >= 4)
        GroundShadow(pic, cx, base, w, side, 0.16);
    ForEachInMound(cx, base, w, h, 0.86, 0.28, 2.5, seed, [&](int x, int y, double nx, double ny) {
        double leaf = CellHash(x / 2, y / 2, int(seed * 31));
        double lit = 0.55 - ny * 0.35 - nx * side * 0.3 + (leaf - 0.5) * 0.45;
        At(pic, x, y) = Tone(t.shade, t.mid, t.lit, Posterise(lit, 4, leaf));
    });
}

// A sage bush: a low dome of grey leaves, its top scalloped into the tufts
// of its branches with creases between them, lit on its upper sunward side
// and shaded beneath; its underside ragged.
void SageBush(Picture& pic, double cx, double base, double w, double h, const Tones& t, double side,
              double seed) {
    if (w >= 4)
        GroundShadow(pic, cx, base, w, side, 0.18);
    const int s = int(seed * 733);
    const double tufts = 2 + std::floor(std::clamp(w / 7, 1.0, 5.0));
    const double phase = CellHash(s, 0, 1) * 6.28;
    const double cy = base - h * 0.55;
    for (int y = std::max(0, int(std::floor(base - h))); y < std::min(H, int(std::ceil(base))); ++y)
        for (int x = int(std::floor(cx - w / 2)); x <= int(std::ceil(cx + w / 2)); ++x) {
            double nx = (x + 0.5 - cx) / (w / 2), ny = (y + 0.5 - cy) / (h * 0.55);
            double r = std::sqrt(nx * nx + ny * ny);
            double a = std::atan2(ny, nx);
            double wave = 0.5 + 0.5 * std::cos(a * tufts * 2 + phase);
            double rim = ny < 0 ? 0.84 + 0.16 * wave : 1.0;
            if (r > rim)
                continue;
            // The ragged underside: leaves hang lower in some places.
            if (ny > 0.66 + 0.14 * CellHash(s, x / 2, 2))
                continue;
            double v = 0.5 - ny * 0.3 - nx * side * 0.16;
            if (ny < -0.1 && r > rim - 0.16 && nx * side < 0.3)
                v += 0.3; // the light on the tufts' tops
            if (ny < 0.3 && wave < 0.18 && r > 0.45)
                v -= 0.2; // the creases between the tufts
            At(pic, x, y) = Tone(t.shade, t.mid, t.lit, Posterise(v, 3, 0.5));
        }
}

// A willow thicket buried to its shoulders in snow: a mound of bare red
// twigs, the snow heaped on its top, lit on the sun's side and blue in
// the shade.
void SnowBush(Picture& pic, double cx, double base, double w, double h, double side, double seed) {
    GroundShadow(pic, cx, base, w, side, 0.14);
    ForEachInMound(cx, base, w, h, 0.82, 0.3, 3, seed, [&](int x, int y, double nx, double ny) {
        double twig = CellHash(x, y / 2, int(seed * 31));
        double cap = -0.1 + 0.35 * ValueNoise({nx * 3 + seed, 0.5, seed + 1});
        Col c;
        if (ny < cap)
            c = nx * side < 0.1 ? Col{250, 251, 253} : Col{190, 202, 230};
        else
            c = twig < 0.35 ? Col{60, 34, 30} : twig < 0.7 ? Col{116, 60, 46} : Col{200, 212, 234};
        At(pic, x, y) = c;
    });
}

// A small spruce far off, tier upon tier; in winter snow lies along the
// upper side of each tier.
void Spire(Picture& pic, double cx, double base, double w, double h, const Tones& t, double side,
           bool snow = false) {
    if (w >= 4)
        GroundShadow(pic, cx, base, w, side, 0.2);
    int y0 = int(std::floor(base - h));
    for (int y = std::max(0, y0); y < std::min(H, int(std::ceil(base))); ++y) {
        double down = (y + 0.5 - (base - h)) / h; // 0 at the tip, 1 at the foot
        double tier = std::fmod(down * h / std::max(2.0, h / 6), 1.0);
        double half = w / 2 * down * (0.7 + 0.3 * tier);
        for (int x = int(std::floor(cx - half)); x <= int(std::ceil(cx + half)); ++x) {
            double nx = (x + 0.5 - cx) / std::max(0.5, half);
            if (std::fabs(nx) > 1)
                continue;
            double lit = 0.45 - nx * side * 0.35 + (tier - 0.5) * 0.3;
            Col c = Tone(t.shade, t.mid, t.lit, Posterise(lit, 3, 0.5));
            if (snow && tier < 0.3 && nx * side < 0.4)
                c = nx * side < -0.2 ? Col{248, 250, 252} : Col{196, 208, 232};
            At(pic, x, y) = c;
        }
    }
}

// A rock half sunk in the ground, lit on the sun's side; snow on its top.
void Boulder(Picture& pic, double cx, double base, double w, double h, const Tones& t, double side,
             bool snow, double seed) {
    if (w >= 4)
        GroundShadow(pic, cx, base, w, side, snow ? 0.12 : 0.2);
    int x0 = int(std::floor(cx - w / 2)), x1 = int(std::ceil(cx + w / 2));
    for (int y = std::max(0, int(std::floor(base - h))); y < std::min(H, int(std::ceil(base))); ++y)
        for (int x = x0; x <= x1; ++x) {
            double nx = (x + 0.5 - cx) / (w / 2), ny = (y + 0.5 - base) / h; // ny -1 top .. 0 foot
            double a = std::atan2(-ny, nx);
            double rim = 0.8 + 0.3 * ValueNoise({a * 1.7 + seed, seed, 1.5});
            if (nx * nx + ny * ny > rim * rim)
                continue;
            double facet = ValueNoise({nx * 2 + seed, ny * 2, seed + 2});
            double lit = 0.5 - nx * side * 0.45 - ny * 0.25 + (facet - 0.5) * 0.5;
            Col c = Tone(t.shade, t.mid, t.lit, Posterise(lit, 4, facet));
            if (snow && ny < -0.45 * rim + (facet - 0.5) * 0.3)
                c = Tone({170, 186, 216}, {224, 230, 242}, {250, 251, 253},
                         Posterise(lit + 0.2, 3, facet));
            At(pic, x, y) = c;
        }
}

// A tuft of grass: blades fanning out from one root, dark low, light at
// the tips.
void Tuft(Picture& pic, double cx, double base, double h, const Tones& t, double seed) {
    int blades = 4 + int(CellHash(int(seed * 7), 3, 5) * 5);
    for (int i = 0; i < blades; ++i) {
        double r = CellHash(int(seed * 13), i, 7);
        double lean = (i - (blades - 1) / 2.0) / blades * 1.1 + (r - 0.5) * 0.5;
        double len = h * (0.6 + 0.4 * CellHash(int(seed * 17), i, 9));
        int steps = std::max(2, int(len));
        for (int s = 0; s <= steps; ++s) {
            double k = double(s) / steps;
            double x = cx + lean * len * 0.6 * k * k + lean * 1.2, y = base - len * k;
            if (y < 0 || y >= H)
                continue;
            At(pic, int(std::floor(x)), int(y)) = Tone(t.shade, t.mid, t.lit, k * 0.9 + r * 0.1);
            if (h > 14 && k < 0.4)
                At(pic, int(std::floor(x)) + 1, int(y)) = Tone(t.shade, t.mid, t.lit, k * 0.6);
        }
    }
}

struct Thing {
    double d, col, base, scale;
    int kind;
    double seed;
};

enum Kind {
    kClump,
    kDryClump,
    kFlower,
    kStone,
    kSnowStone,
    kDrift,
    kPebble,
    kWillow,
    kSage,
    kJuniper,
    kRock,
    kSnowRock,
    kTuft,
    kDryTuft,
    kStalks,
    kSapling,
    kRabbitbrush,
    kBunchgrass,
    kShrub,
    kTwigs,
    kThicket,
    kThicketTree,
    kSnowBush
};

} // namespace

void PaintGroundObjects(const GroundSetting& g, const Sun& sun, const SkyLook& sky,
                        Picture& picture) {
    std::vector<Thing> things;
    auto place = [&](double x, double y, int kind, double seed) {
        double d = std::hypot(x, y);
        if (d < 22)
            return;
        double b = std::atan2(y, x);
        if (b < 0)
            b += 2 * kPi;
        double col = W - W * b / (2 * kPi);
        double scale = 30 / d;
        things.push_back({d, col, g.horizon + (kGroundY - g.horizon) * scale, scale, kind, seed});
    };
    // Scatter over a grid of cells, `keep` the share of cells used.
    auto scatter = [&](double cell, double from, double to, double keep, int kind, int salt,
                       auto&& rule) {
        int n = int(std::ceil(to / cell));
        for (int j = -n; j <= n; ++j)
            for (int i = -n; i <= n; ++i) {
                double x = (i + CellHash(i, j, salt)) * cell,
                       y = (j + CellHash(i, j, salt + 1)) * cell;
                double d = std::hypot(x, y);
                if (d < from || d > to || CellHash(i, j, salt + 2) > keep || !rule(x, y))
                    continue;
                place(x, y, kind, CellHash(i, j, salt + 3) * 1000);
            }
    };
    auto always = [](double, double) { return true; };
    switch (g.area) {
    case 1: {
        Stream s(g.streamBearing);
        // Willows crowd both banks of the stream.
        for (double u = -2600; u < 2600; u += 7) {
            for (int bank : {-1, 1}) {
                double r = CellHash(int(u), bank, 11);
                if (r > 0.55)
                    continue;
                double v = bank * (s.halfWidth(u) + 4 + r * 10);
                double meander = 38 * std::sin(u / 95) + 16 * std::sin(u / 41 + 1.3);
                double x = s.ax + s.tx * u + s.ty * (v + meander);
                double y = s.ay + s.ty * u - s.tx * (v + meander);
                place(x, y, kWillow, r * 1000 + u);
            }
        }
        scatter(5, 60, 75, 0.7, kTuft, 100, always);
        scatter(1.7, 22, 50, 0.55, kTuft, 150, always); // the short grass between
        scatter(2.5, 22, 62, 0.75, kClump, 120, [](double x, double y) {
            return ValueNoise({x / 14, y / 14, 1.2}) > 0.5;
        });
        scatter(4, 22, 90, 0.6, kFlower, 130, [](double x, double y) {
            return ValueNoise({x / 22, y / 22, 1.3}) > 0.6;
        });
        scatter(14, 22, 140, 0.3, kStone, 140, always);
        scatter(34, 60, 700, 0.65, kShrub, 110, [](double x, double y) {
            return ValueNoise({x / 200, y / 200, 1.1}) > 0.47;
        });
        scatter(70, 70, 600, 0.35, kRock, 160, always);
        break;
    }
    case 2:
        // Sage in patches, thinner where the grass takes over, with
        // rabbitbrush and bunchgrass between.
        // Sage thick in some stretches, scattered in others, none in the
        // dry wash.
        scatter(6, 26, 520, 0.75, kSage, 200, [&](double x, double y) {
            return ValueNoise({x / 90, y / 90, 2.2}) > 0.58 && !InWash(g, x, y);
        });
        scatter(13, 26, 520, 0.6, kSage, 205, [&](double x, double y) {
            double n = ValueNoise({x / 90, y / 90, 2.2});
            return n > 0.38 && n <= 0.58 && !InWash(g, x, y);
        });
        scatter(16, 26, 300, 0.35, kRabbitbrush, 240, always);
        scatter(7, 24, 120, 0.45, kBunchgrass, 250, always);
        scatter(90, 160, 1400, 0.5, kJuniper, 210, always);
        scatter(60, 40, 600, 0.3, kRock, 220, always);
        scatter(5, 60, 70, 0.6, kDryTuft, 230, always);
        scatter(3.5, 22, 62, 0.4, kDryClump, 260, always);
        scatter(9, 22, 100, 0.35, kStone, 270, always);
        scatter(9, 22, 80, 0.22, kFlower, 280, always);
        break;
    case 3:
        scatter(45, 30, 260, 0.3, kRock, 320, always);
        scatter(50, 40, 400, 0.35, kShrub, 330, always);
        scatter(20, 120, 420, 0.45, kSapling, 300, [&](double x, double y) {
            return ValueNoise({x / 220, y / 220, 3.3}) > 0.68;
        });
        scatter(5, 60, 75, 0.7, kTuft, 310, always);
        scatter(1.7, 22, 50, 0.55, kTuft, 370, always);
        scatter(2.5, 22, 62, 0.75, kClump, 343, [](double x, double y) {
            return ValueNoise({x / 14, y / 14, 3.2}) > 0.5;
        });
        scatter(4, 22, 90, 0.6, kFlower, 350, [](double x, double y) {
            return ValueNoise({x / 22, y / 22, 3.7}) > 0.6;
        });
        scatter(10, 22, 140, 0.3, kStone, 360, always);
        break;
    case 4: {
        // Rock breaks through where the wind scours the knolls: in groups,
        // not strewn evenly; the snow lies deep and bare between.
        auto knoll = [](double x, double y) {
            return ValueNoise({x / 120, y / 120, 4.2}) * 0.7 +
                   ValueNoise({x / 40, y / 40, 4.3}) * 0.3;
        };
        scatter(18, 60, 420, 0.7, kSnowRock, 400,
                [&](double x, double y) { return knoll(x, y) > 0.55; });
        scatter(7, 22, 90, 0.6, kSnowStone, 430,
                [&](double x, double y) { return knoll(x, y) > 0.54; });
        // Stunted spruce in small islands, the last trees this high up.
        scatter(24, 110, 1400, 0.5, kSapling, 443, [](double x, double y) {
            return ValueNoise({x / 160, y / 160, 4.4}) > 0.6;
        });
        // Dry grass and the red twigs of willow scrub standing out of the
        // snow in patches, thickest round the rocks.
        scatter(3, 22, 90, 0.4, kStalks, 421, [&](double x, double y) {
            return ValueNoise({x / 18, y / 18, 4.1}) > 0.68 || knoll(x, y) > 0.64;
        });
        scatter(6, 26, 220, 0.6, kTwigs, 453, [](double x, double y) {
            return ValueNoise({x / 60, y / 60, 4.6}) > 0.66;
        });
        scatter(40, 24, 260, 0.3, kDrift, 420, always);
        // Willow thickets deep in the snow, the nearest framing the view.
        scatter(16, 24, 120, 0.5, kSnowBush, 480, [](double x, double y) {
            return ValueNoise({x / 50, y / 50, 4.8}) > 0.6;
        });
        // Big drifts close by frame the view.
        scatter(12, 22, 40, 0.35, kDrift, 470, always);
        break;
    }
    default:
        scatter(5, 22, 90, 0.7, kTuft, 500, [](double x, double y) {
            GroundPoint p{x, y, std::hypot(x, y), 0};
            double u = x * std::cos(kTargetsMid) + y * std::sin(kTargetsMid);
            double v = -x * std::sin(kTargetsMid) + y * std::cos(kTargetsMid);
            bool pad = u > -10 && u < 42 && std::fabs(v) < 30;
            return !pad && MownShare(p) < 0.4;
        });
        scatter(9, 22, 80, 0.5, kTuft, 510, [](double x, double y) {
            GroundPoint p{x, y, std::hypot(x, y), 0};
            return MownShare(p) >= 0.4;
        });
        scatter(3, 22, 62, 0.5, kClump, 520, [](double x, double y) {
            GroundPoint p{x, y, std::hypot(x, y), 0};
            double u = x * std::cos(kTargetsMid) + y * std::sin(kTargetsMid);
            double v = -x * std::sin(kTargetsMid) + y * std::cos(kTargetsMid);
            return !(u > -14 && u < 46 && std::fabs(v) < 34) && MownShare(p) < 0.5;
        });
        // Pebbles in the firing pad's gravel.
        scatter(2, 22, 50, 0.3, kPebble, 540, [](double x, double y) {
            double u = x * std::cos(kTargetsMid) + y * std::sin(kTargetsMid);
            double v = -x * std::sin(kTargetsMid) + y * std::cos(kTargetsMid);
            return u > -9 && u < 38 && std::fabs(v) < 29;
        });
        // At both ends of the backstop, where the bank slopes down into
        // the meadow, a thicket of brush and young trees closes it off.
        for (int end : {-1, 1})
            for (int k = 0; k < 30; ++k) {
                double b = kTargetsMid + end * (1.5 + 0.45 * CellHash(k, end, 580));
                double d = kBackstopDistance - 45 + 40 * CellHash(k, end, 581);
                place(std::cos(b) * d, std::sin(b) * d, k % 3 == 0 ? kThicketTree : kThicket,
                      CellHash(k, end, 582) * 1000);
            }
        scatter(7, 22, 90, 0.35, kFlower, 530, [](double x, double y) {
            GroundPoint p{x, y, std::hypot(x, y), 0};
            return MownShare(p) < 0.6;
        });
        break;
    }
    std::sort(things.begin(), things.end(), [](const Thing& a, const Thing& b) {
        return a.d != b.d ? a.d > b.d : a.col < b.col;
    });

    const Tones willow{{46, 58, 34}, {96, 110, 64}, {156, 166, 110}};
    // Grey-green leaves, silver where the light catches them.
    const Tones sage{{56, 92, 62}, {88, 124, 84}, {150, 150, 136}};
    const Tones juniper{{26, 44, 30}, {48, 72, 46}, {86, 108, 70}};
    const Tones rock{{76, 72, 70}, {130, 124, 116}, {192, 186, 174}};
    const Tones greyRock{{64, 66, 76}, {112, 112, 120}, {170, 170, 176}};
    const Tones grass{{34, 64, 20}, {78, 118, 38}, {160, 182, 84}};
    const Tones dry{{110, 90, 50}, {168, 146, 90}, {220, 204, 146}};
    const Tones stalks{{100, 82, 56}, {150, 126, 84}, {196, 176, 126}};
    const Tones fir{{14, 34, 24}, {34, 66, 44}, {70, 104, 70}};
    if (g.area == 5) {
        // The backstop, drawn before the things in front of it: an earth bank behind the targets,
        // grassed on its crown, its face of bare earth scored by the rain.
        double scale = 30 / kBackstopDistance;
        double foot = g.horizon + (kGroundY - g.horizon) * scale;
        for (int col = 0; col < W; ++col) {
            // The bank was heaped by hand: its crown rises and sags along it.
            double hb =
                BackstopHeight(BearingOf(col)) * scale *
                (0.62 + 0.3 * RingFbm(col, 0, 40, 0, 79, 3) + 0.35 * RingFbm(col, 0, 9, 0, 83, 2));
            if (hb < 0.5)
                continue;
            double side = sun.side(col);
            // Its shadow on the meadow at its foot.
            for (int y = int(foot); y < int(foot) + 3; ++y)
                At(picture, col, y) = Scale(At(picture, col, y), 0.7);
            const int top = int(std::floor(foot - hb));
            for (int y = top; y < int(foot); ++y) {
                double up = (foot - y) / hb; // 0 foot .. 1 crown
                double grain = Patch(col, y * 3, 5, 77, 2);
                double streak = Patch(col, y * 0.15, 3, 78, 2);
                // The bank's face leans back: lit along its brow, darker down
                // to its foot, scored by the rain.
                double lit =
                    0.28 + side * 0.1 + up * 0.5 + (grain - 0.5) * 0.2 - 0.12 * (streak > 0.62);
                Col c = Tone({76, 56, 38}, {132, 100, 66}, {190, 160, 116}, Posterise(lit, 4, 0.5));
                // Grass on its crown, the sunlit lip against the trees behind.
                // Grass on its crown and creeping up its face from the foot
                // in tongues; bare earth where the bullets strike.
                double tongue = 0.45 * Patch(col, 0, 7, 81, 2) - 0.12;
                if (up > 0.8 - (grain - 0.5) * 0.2 || up < tongue)
                    c = Tone({50, 78, 30}, {86, 118, 44}, {150, 170, 80},
                             Posterise(0.45 + side * 0.15 + (grain - 0.5) * 0.3, 3, 0.5));
                if (y == top)
                    c = {164, 180, 92};
                At(picture, col, y) = c;
            }
        }
        // A numbered board on a post above the bank behind each target lane.
        const double lanes[6] = {1.0, 0.7, 0.3, -0.2, -0.8, -1.5};
        static const char* const kDigits[6][5] = {
            {".#.", "##.", ".#.", ".#.", "###"}, {"##.", "..#", ".#.", "#..", "###"},
            {"##.", "..#", ".#.", "..#", "##."}, {"#.#", "#.#", "###", "..#", "..#"},
            {"###", "#..", "##.", "..#", "##."}, {".##", "#..", "###", "#.#", "###"}};
        for (int lane = 0; lane < 6; ++lane) {
            double b = lanes[lane] < 0 ? lanes[lane] + 2 * kPi : lanes[lane];
            int cx = Wrap(int(W - W * b / (2 * kPi)));
            int top = int(foot - BackstopHeight(b) * scale) - 12;
            for (int y = top; y < int(foot); ++y) // the post
                for (int x = cx; x < cx + 2; ++x)
                    At(picture, x, y) = x == cx ? Col{120, 90, 56} : Col{70, 50, 30};
            for (int y = top - 7; y < top; ++y) // the board
                for (int x = cx - 3; x < cx + 5; ++x) {
                    int dx = x - (cx - 2), dy = y - (top - 6);
                    bool ink =
                        dx >= 1 && dx < 4 && dy >= 0 && dy < 5 && kDigits[lane][dy][dx - 1] == '#';
                    bool rim = y == top - 7 || y == top - 1 || x == cx - 3 || x == cx + 4;
                    At(picture, x, y) = ink   ? Col{30, 26, 22}
                                        : rim ? Col{150, 140, 120}
                                              : Col{236, 232, 214};
                }
        }
    }
    for (const Thing& t : things) {
        double side = sun.side(int(t.col) % W);
        // Far off, the things take on the haze of the air between.
        double haze = std::clamp((t.d - 300) / 3000, 0.0, 0.5);
        Col air = HazeColour(sky, sun, int(t.col) % W);
        auto hazed = [&](const Tones& k) {
            return Tones{Blend(k.shade, air, haze), Blend(k.mid, air, haze),
                         Blend(k.lit, air, haze)};
        };
        double s = t.scale;
        const double r01 = std::fmod(t.seed, 1.0);
        switch (t.kind) {
        case kClump:
        case kDryClump: {
            const Tones lush[3] = {grass,
                                   {{40, 70, 24}, {92, 126, 44}, {178, 190, 92}},
                                   {{30, 58, 30}, {70, 108, 56}, {140, 170, 104}}};
            const Tones dryKinds[2] = {dry, {{104, 96, 60}, {156, 146, 92}, {206, 196, 140}}};
            const Tones& k = t.kind == kClump ? lush[int(std::fmod(t.seed * 3.7, 1.0) * 2.99)]
                                              : dryKinds[int(std::fmod(t.seed * 3.7, 1.0) * 1.99)];
            double h = 26 * s * (0.45 + 0.9 * r01 * r01);
            if (h < 3)
                break;
            GroundShadow(picture, t.col, t.base, h * 0.7, side, 0.16);
            GrassClump(picture, t.col, t.base, h, hazed(k), side, t.seed);
            break;
        }
        case kFlower: {
            Col petals[4];
            switch (g.area) {
            case 2: // asters and rabbitbrush gold
                petals[0] = {176, 150, 210}, petals[1] = {226, 196, 70},
                petals[2] = {240, 236, 224}, petals[3] = {176, 150, 210};
                break;
            case 3: // late summer: asters, goldenrod, yarrow
                petals[0] = {150, 112, 206}, petals[1] = {236, 196, 60},
                petals[2] = {240, 236, 224}, petals[3] = {150, 112, 206};
                break;
            default: // buttercups, yarrow, harebells
                petals[0] = {248, 220, 60}, petals[1] = {246, 244, 232},
                petals[2] = {150, 120, 214}, petals[3] = {248, 220, 60};
                break;
            }
            double h = 28 * s * (0.6 + 0.6 * r01);
            if (h < 4)
                break;
            const Tones stem{{30, 60, 24}, {62, 100, 40}, {110, 150, 64}};
            GrassClump(picture, t.col, t.base, h * 0.55, hazed(grass), side, t.seed + 0.5);
            FlowerClump(picture, t.col, t.base, h, petals[int(std::fmod(t.seed * 5.3, 1.0) * 3.99)],
                        stem, side, t.seed);
            break;
        }
        case kStone:
        case kSnowStone: {
            double w = (12 + 22 * r01) * s, h = w * (0.4 + 0.25 * std::fmod(t.seed * 7.1, 1.0));
            if (h < 2)
                break;
            const Tones& k = t.kind == kSnowStone || g.area == 3 ? greyRock : rock;
            GroundShadow(picture, t.col, t.base, w, side, t.kind == kSnowStone ? 0.12 : 0.22);
            Stone(picture, t.col, t.base, w, h, hazed(k), side, t.kind == kSnowStone, t.seed);
            if (t.kind == kStone && w > 10) // grass grows up round its foot
                GrassClump(picture, t.col + w * 0.42 * (r01 > 0.5 ? 1 : -1), t.base + 1, w * 0.45,
                           hazed(g.area == 2 ? dry : grass), side, t.seed + 0.3);
            break;
        }
        case kPebble: {
            double w = (6 + 12 * r01) * s, h = w * 0.5;
            if (std::fmod(t.seed * 7.7, 1.0) < 0.2 && s > 0.7 && t.base >= 1 && t.base < H) {
                // A spent case left on the firing point: a short brass
                // cylinder lying in the gravel, bright on its upper side.
                int x0 = int(std::floor(t.col)), y0 = int(std::floor(t.base));
                int len = std::max(2, int(std::round(4 * s)));
                for (int k = 0; k < len; ++k) {
                    At(picture, x0 + k, y0) = {150, 110, 40};
                    At(picture, x0 + k, y0 - 1) = k == 0 ? Col{120, 86, 34} : Col{226, 190, 92};
                }
            } else if (h >= 1.5) {
                GroundShadow(picture, t.col, t.base, w, side, 0.2);
                Stone(picture, t.col, t.base, w, h, rock, side, false, t.seed);
            }
            break;
        }
        case kDrift: {
            double w = (100 + 140 * r01) * s, h = (12 + 14 * std::fmod(t.seed * 3.3, 1.0)) * s;
            if (h >= 1.5)
                SnowDrift(picture, t.col, t.base, w, h, side, t.seed);
            break;
        }
        case kWillow: {
            // A thicket of stems in leaf: one to four mounds of unequal
            // height; willows of a few kinds, grey-green, yellow-green and
            // dark, young clumps small and old ones tall.
            const Tones kinds[3] = {willow,
                                    {{58, 72, 30}, {118, 134, 58}, {178, 186, 100}},
                                    {{40, 56, 30}, {74, 98, 50}, {126, 146, 84}}};
            // (A willow's seed may be negative: its own numbers come from a hash.)
            const int id = int(std::floor(t.seed));
            const Tones& k0 = kinds[int(CellHash(id, 1, 43) * 2.99)];
            double age = CellHash(id, 2, 43);
            double w = 90 * s * (0.45 + 0.9 * age * age), h = w * (0.6 + 0.5 * CellHash(id, 3, 43));
            if (h < 1.5)
                break;
            int mounds = 1 + int(CellHash(id, 4, 43) * 3.99);
            for (int k = 0; k < mounds; ++k) {
                double r = CellHash(int(t.seed), k, 41);
                Bush(picture, t.col + (k - (mounds - 1) / 2.0) * w * 0.4, t.base,
                     w * (0.6 + 0.4 * r), h * (0.55 + 0.6 * r), hazed(k0), side, t.seed + k * 7);
            }
            break;
        }
        case kSage: {
            // A sage bush is one to three rounded stems' worth of grey
            // leaves, each bush its own width and height.
            // Old bushes are big and silver, young ones small and greener;
            // a few are dry and brown.
            double w = 56 * s * (0.35 + 1.1 * r01 * r01),
                   h = w * (0.45 + 0.3 * std::fmod(t.seed * 5.7, 1.0));
            if (h < 1.2)
                break;
            const Tones kinds[3] = {sage,
                                    {{52, 94, 62}, {74, 114, 76}, {118, 150, 104}},
                                    {{96, 86, 62}, {140, 128, 94}, {186, 176, 136}}};
            double pickKind = std::fmod(t.seed * 4.1, 1.0);
            const Tones& k0 = r01 > 0.6 ? sage
                                        : kinds[pickKind < 0.55   ? 1
                                                : pickKind < 0.85 ? 0
                                                                  : 2];
            int parts = 1 + int(std::fmod(t.seed * 2.3, 1.0) * 2.99);
            for (int k = 0; k < parts; ++k) {
                double q = CellHash(int(t.seed), k, 61);
                double off = parts == 1 ? 0 : (k - (parts - 1) / 2.0) * w * 0.35;
                SageBush(picture, t.col + off + (q - 0.5) * w * 0.15, t.base, w * (0.55 + 0.35 * q),
                         h * (0.7 + 0.45 * q), hazed(k0), side, t.seed + k * 3);
            }
            break;
        }
        case kRabbitbrush: {
            const Tones rabbit{{96, 100, 54}, {150, 148, 80}, {206, 196, 112}};
            double w = 40 * s * (0.7 + 0.6 * std::fmod(t.seed, 1.0)), h = w * 0.7;
            if (h >= 1.2)
                Bush(picture, t.col, t.base, w, h, hazed(rabbit), side, t.seed);
            break;
        }
        case kBunchgrass:
            Tuft(picture, t.col, t.base, 16 * s * (0.7 + 0.6 * std::fmod(t.seed, 1.0)), dry,
                 t.seed);
            break;
        case kShrub: {
            const Tones shrub{{38, 60, 28}, {78, 104, 46}, {136, 158, 82}};
            double w = 70 * s * (0.7 + 0.6 * std::fmod(t.seed, 1.0)), h = w * 0.65;
            if (h >= 1.5)
                for (int k = 0; k < 2; ++k)
                    Bush(picture, t.col + (k - 0.5) * w * 0.4, t.base, w * 0.7, h * (0.7 + 0.3 * k),
                         hazed(shrub), side, t.seed + k);
            break;
        }
        case kSnowBush: {
            double w = 110 * s * (0.6 + 0.7 * r01),
                   h = w * (0.45 + 0.2 * std::fmod(t.seed * 3.3, 1.0));
            if (h >= 2)
                SnowBush(picture, t.col, t.base, w, h, side, t.seed);
            break;
        }
        case kThicket: {
            const Tones brush{{34, 58, 26}, {72, 102, 44}, {134, 158, 78}};
            double w = 200 * s * (0.6 + 0.7 * r01),
                   h = w * (0.5 + 0.3 * std::fmod(t.seed * 3.1, 1.0));
            for (int k = 0; k < 3; ++k)
                Bush(picture, t.col + (k - 1) * w * 0.35, t.base, w * 0.6, h * (0.6 + 0.25 * k),
                     hazed(brush), side, t.seed + k * 5);
            break;
        }
        case kThicketTree: {
            double h = (280 + std::fmod(t.seed, 220.0)) * s;
            Spire(picture, t.col, t.base, h * 0.42, h, hazed(fir), side);
            break;
        }
        case kJuniper: {
            double w = 70 * s, h = 80 * s;
            if (h >= 1.5)
                Bush(picture, t.col, t.base, w, h, hazed(juniper), side, t.seed);
            break;
        }
        case kRock:
        case kSnowRock: {
            double w = (30 + std::fmod(t.seed, 40.0)) * s, h = w * 0.55;
            if (h >= 1.2)
                Boulder(picture, t.col, t.base, w, h, hazed(t.kind == kRock ? rock : greyRock),
                        side, t.kind == kSnowRock, t.seed);
            break;
        }
        case kSapling: {
            double h = (60 + std::fmod(t.seed, 150.0)) * s;
            if (h >= 6)
                Spire(picture, t.col, t.base, h * (0.34 + 0.2 * std::fmod(t.seed * 7, 1.0)), h,
                      hazed(fir), side, g.area == 4);
            break;
        }
        case kTuft: {
            // Grasses of a few kinds: lush, yellowing, seeding.
            const Tones kinds[3] = {grass,
                                    {{52, 70, 20}, {112, 130, 46}, {196, 196, 96}},
                                    {{40, 66, 34}, {86, 120, 70}, {150, 176, 120}}};
            double r = std::fmod(t.seed * 3.7, 1.0);
            Tuft(picture, t.col, t.base, 9 * s * (0.6 + 1.2 * std::fmod(t.seed, 1.0)),
                 kinds[int(r * 2.99)], t.seed);
            break;
        } break;
        case kDryTuft:
            Tuft(picture, t.col, t.base, 12 * s * (0.7 + 0.6 * std::fmod(t.seed, 1.0)), dry,
                 t.seed);
            break;
        case kTwigs: {
            const Tones twigs{{70, 36, 32}, {124, 64, 48}, {176, 108, 80}};
            double h = 30 * s * (0.6 + 0.7 * r01);
            if (h >= 3) {
                GroundShadow(picture, t.col, t.base, h * 0.8, side, 0.1);
                GrassClump(picture, t.col, t.base, h, hazed(twigs), side, t.seed);
            }
            break;
        }
        case kStalks:
            // Dry grass standing out of the snow.
            GrassClump(picture, t.col, t.base, 16 * s * (0.6 + 0.8 * r01), stalks, side, t.seed);
            break;
        }
    }
}

} // namespace art::pano
