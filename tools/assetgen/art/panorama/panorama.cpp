#include "tools/assetgen/art/panorama/panorama.h"

#include "tools/assetgen/art/render/model_renderer.h"
#include "tools/assetgen/art/scenery/area_style.h"

#include <algorithm>
#include <cmath>

namespace art {

namespace {

using assetgen::Colour;

constexpr int W = kPanoramaWidth, H = kPanoramaHeight;
constexpr double kGroundY = 780;

struct Col {
    double r, g, b;
};
Col C(Colour c) {
    return {double(c.r), double(c.g), double(c.b)};
}
Col Blend(Col a, Col b, double t) {
    t = std::clamp(t, 0.0, 1.0);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}
Col Scale(Col a, double k) {
    return {a.r * k, a.g * k, a.b * k};
}

// Noise that wraps round the panorama: the column's angle walks a circle.
double Ring(double col, double y, double cycles, double yScale, double seed) {
    double a = 2 * kPi * col / W;
    double r = cycles / (2 * kPi);
    return ValueNoise({std::cos(a) * r + seed, std::sin(a) * r - seed, y * yScale + seed * 3});
}
double RingFbm(double col, double y, double cycles, double yScale, double seed, int octaves) {
    double sum = 0, amp = 0.5, norm = 0;
    for (int i = 0; i < octaves; ++i) {
        sum += Ring(col, y, cycles, yScale, seed + i * 13.7) * amp;
        norm += amp;
        amp *= 0.5;
        cycles *= 2;
        yScale *= 2;
    }
    return sum / norm;
}

struct Look {
    Col zenith, horizonSky, cloud, cloudShade;
    double cloudCover;
    Col far, farSnow, mid, near, treeline;
    double farScale, midScale, nearHeight, treelineHeight, treelineDensity;
    Col groundFar, groundNear, groundDark, groundLight;
    double snowLine; // far-mountain height (px) above which they are white
    double peaks;    // height of the far peaks (px)
};

Look LookOf(int area) {
    AreaStyle s = StyleOfArea(area);
    Look l;
    l.zenith = {52, 92, 162};
    l.horizonSky = {196, 216, 236};
    l.cloud = {250, 250, 252};
    l.cloudShade = {176, 184, 202};
    l.cloudCover = 0.5;
    l.far = {128, 146, 176};
    l.farSnow = {236, 240, 248};
    l.mid = {84, 108, 118};
    l.near = Scale(C(s.needle), 0.85);
    l.treeline = Scale(C(s.needleDark), 1.3);
    l.farScale = 2200;
    l.midScale = 1500;
    l.nearHeight = 26;
    l.treelineHeight = 16;
    l.treelineDensity = 0.6;
    l.groundFar = Blend(C(s.ground), {110, 130, 100}, 0.1);
    l.groundNear = C(s.ground);
    l.groundDark = C(s.groundDark);
    l.groundLight = C(s.groundLight);
    l.snowLine = 70;
    l.peaks = 120;
    switch (area) {
    case 1:
        l.cloudCover = 0.45;
        break;
    case 2:
        l.zenith = {60, 104, 172};
        l.horizonSky = {214, 222, 226};
        l.cloudCover = 0.38;
        l.near = {92, 104, 60};
        l.treelineDensity = 0.35;
        break;
    case 3:
        l.zenith = {46, 84, 150};
        l.cloudCover = 0.55;
        l.treelineHeight = 34;
        l.treelineDensity = 0.95;
        l.nearHeight = 40;
        l.snowLine = 60;
        l.peaks = 140;
        break;
    case 4:
        l.zenith = {30, 70, 150};
        l.horizonSky = {180, 206, 236};
        l.cloudCover = 0.42;
        l.far = {150, 164, 190};
        l.mid = {120, 128, 146};
        l.near = {170, 178, 196};
        l.treelineHeight = 0;
        l.treelineDensity = 0;
        l.nearHeight = 22;
        l.farScale = 1700;
        l.snowLine = 30;
        l.peaks = 170;
        l.groundFar = {200, 210, 228};
        break;
    case 5:
        l.cloudCover = 0.4;
        l.treelineDensity = 0.7;
        l.groundNear = {96, 130, 50};
        l.groundFar = {120, 146, 90};
        l.groundDark = {60, 90, 30};
        l.groundLight = {160, 180, 90};
        break;
    }
    return l;
}

// Conifer silhouettes along the horizon: a sum of narrow spikes.
double TreelineHeight(int col, double height, double density, double seed) {
    if (height <= 0 || density <= 0)
        return 0;
    double best = 0;
    for (int k = -6; k <= 6; ++k) {
        int c = ((col / 6 + k) % (W / 6) + W / 6) % (W / 6);
        double r = ValueNoise({c * 0.91 + seed, seed * 1.7, 0.3});
        double clump = RingFbm(c * 6.0, 0, 9, 0, seed + 5, 2);
        if (r > density * (0.4 + clump))
            continue;
        double h = height * (0.45 + 0.75 * ValueNoise({c * 1.37, seed, 2.2})) * (0.5 + clump);
        double centre = c * 6.0 + 3;
        double dx = std::fabs(((col - centre) + W * 1.5) -
                              std::floor(((col - centre) + W * 1.5) / W) * W - W * 0.5);
        double shape = h - dx * (h / 6.5);
        best = std::max(best, shape);
    }
    return best;
}

} // namespace

int HorizonOf(int area) {
    switch (area) {
    case 1:
        return 480;
    case 2:
        return 460;
    case 3:
        return 530;
    case 4:
        return 440;
    default:
        return 500;
    }
}

assetgen::RgbaImage DrawPanorama(int area, const Relief& relief) {
    const Look l = LookOf(area);
    const int horizon = HorizonOf(area);
    const double seed = area * 11.3;
    std::vector<double> far = Skyline(relief, area == 5 ? 1 : area, 2500, 16000, l.farScale);
    std::vector<double> mid = Skyline(relief, area == 5 ? 1 : area, 900, 2500, l.midScale);
    assetgen::RgbaImage out(W, H);

    // The stream of the valley meadow: a straight-ish course crossing the
    // ground at a perpendicular distance, meandering a little, on the side
    // where the map's river runs.
    const double streamDir = relief.streamBearing[area], streamDist = 55;

    for (int col = 0; col < W; ++col) {
        double bearing = 2 * kPi * (W - col) / W;
        // Skylines in pixels above the horizon, with ruggedness added.
        // Ridged noise gives the far ranges their peaks and saddles.
        double ridge = 1 - std::fabs(2 * RingFbm(col, 0, 11, 0, seed, 5) - 1);
        double farH = std::max(24.0, far[col] * 1.0 + l.peaks * (0.2 + 0.8 * ridge * ridge));
        double midH =
            std::max(8.0, mid[col] * 0.6 + 10 + 22 * RingFbm(col, 0, 22, 0, seed + 40, 4));
        midH = std::min(midH, farH - 4);
        double nearH = l.nearHeight * (0.3 + RingFbm(col, 0, 30, 0, seed + 80, 3));
        double treeH = nearH + TreelineHeight(col, l.treelineHeight, l.treelineDensity, seed);
        double slope = far[(col + 1) % W] - far[(col + W - 1) % W];
        for (int y = 0; y < H; ++y) {
            Col c;
            double above = horizon - y; // pixels above the horizon
            if (above > farH) {
                // Sky with clouds, brighter towards the horizon; the sun's
                // glow in the south.
                double t = std::pow(std::clamp(y / double(horizon), 0.0, 1.0), 1.6);
                c = Blend(l.zenith, l.horizonSky, t);
                double sunDx = std::fabs(col - 640.0) / W;
                c = Blend(c, {255, 244, 220}, std::max(0.0, 0.35 - sunDx * 2.5) * t);
                double squash = 1.0 / (30 + 1.5 * std::max(0.0, above));
                double n = RingFbm(col, y * 1.0, 9, squash * 4, seed + 200, 5);
                double band =
                    std::clamp(1 - std::fabs(above - horizon * 0.55) / (horizon * 0.5), 0.0, 1.0);
                double cover = n - (1 - l.cloudCover * (0.6 + 0.6 * band));
                if (cover > 0) {
                    double k = std::clamp(cover * 5, 0.0, 1.0);
                    double shade = RingFbm(col, y + 6, 9, squash * 4, seed + 200, 5);
                    Col cloud =
                        Blend(l.cloud, l.cloudShade, std::clamp((n - shade) * 6 + 0.4, 0.0, 1.0));
                    c = Blend(c, Blend(cloud, l.horizonSky, t * 0.4), k);
                }
            } else if (above > midH) {
                // Far ranges: haze blue, snow on the high parts, lit flanks.
                double rock = RingFbm(col, y, 60, 0.05, seed + 300, 4);
                // Gullies and buttresses: streaks running down the faces.
                double streak = RingFbm(col, above * 0.15, 150, 0.02, seed + 320, 3);
                double lit = std::clamp(
                    0.5 + slope * 0.05 + (rock - 0.5) * 0.6 + (streak - 0.5) * 0.5, 0.0, 1.0);
                c = Blend(Scale(l.far, 0.8), Scale(l.far, 1.12), lit);
                // Dark forest on the lower slopes, below the tree line.
                double woods = 1 - (above - midH) / std::max(10.0, (farH - midH) * 0.35);
                if (area != 4 && woods > 0)
                    c = Blend(c, Blend(Scale(l.mid, 0.8), l.treeline, 0.3),
                              std::clamp(woods * 1.5, 0.0, 0.7));
                // Snow on the upper part of each peak, reaching down the gullies.
                double gully = RingFbm(col, above * 0.3, 90, 0.02, seed + 310, 3);
                double capLine = std::max(l.snowLine, farH * 0.66 + 10) + (gully - 0.5) * 44;
                double snowy = (above - capLine) / 8;
                // Steep rock faces and ribs stay bare inside the snow fields.
                double rib = RingFbm(col, above * 0.6, 160, 0.03, seed + 330, 3);
                if (rib > 0.6)
                    snowy = std::min(snowy, (0.6 - rib) * 20 + 0.3);
                if (snowy > 0)
                    c = Blend(c, Blend(l.farSnow, l.far, 0.3 * (1 - lit)),
                              std::clamp(snowy * 2, 0.0, 1.0));
                c = Blend(c, l.horizonSky, 0.25);
            } else if (above > treeH) {
                // Nearer ridges, forested: darker, textured.
                double tex = RingFbm(col, y, 140, 0.12, seed + 400, 3);
                c = Blend(Scale(l.mid, 0.85), Scale(l.mid, 1.12), tex);
                c = Blend(c, l.horizonSky, 0.15);
            } else if (above > 0) {
                // Foothills and the tree line on the horizon.
                double tex = RingFbm(col, y, 260, 0.2, seed + 500, 3);
                bool tree = above > nearH;
                c = tree ? Blend(Scale(l.treeline, 0.8), l.treeline, tex)
                         : Blend(Scale(l.near, 0.85), Scale(l.near, 1.1), tex);
                c = Blend(c, l.horizonSky, 0.1);
            } else {
                // Ground: distance from the projection, texture in ground units.
                double d = (kGroundY - horizon) * 30 / std::max(0.5, double(y - horizon));
                double u = bearing * d, v = d;
                auto g = [&](double scale, double s2) {
                    return ValueNoise(
                        {std::cos(bearing) * d / scale, std::sin(bearing) * d / scale, s2});
                };
                double big = g(40, seed + 1) * 0.6 + g(12, seed + 2) * 0.4;
                double fine = g(2.5, seed + 3) * 0.5 + g(1.1, seed + 4) * 0.5;
                double far01 = std::clamp((d - 40) / 900, 0.0, 1.0);
                // Far off, the ground's patches shrink below a pixel: fade them
                // to their mean instead of letting them alias into speckle.
                double fade = std::clamp((d - 150) / 600, 0.0, 1.0);
                big = 0.5 + (big - 0.5) * (1 - 0.85 * fade);
                Col base = Blend(l.groundNear, l.groundFar, far01);
                double detail = d < 200 ? 1 - d / 200 : 0;
                c = Blend(Scale(base, 0.72), Scale(base, 1.2), big);
                c = Blend(c, Blend(l.groundDark, l.groundLight, fine), 0.35 * detail);
                if (area == 2) // sage and green growth in the dry grass
                    c = Blend(c, {110, 124, 80},
                              std::clamp((g(9, seed + 60) - 0.55) * 2.0, 0.0, 0.6));
                if (area == 1 && d < 140 && fine > 0.78 && g(0.6, seed + 9) > 0.6) {
                    const Col flowers[3] = {{250, 236, 110}, {250, 250, 240}, {190, 130, 210}};
                    c = flowers[int(g(5, seed + 10) * 3) % 3];
                }
                if (area == 4) {
                    // Wind-packed snow with rocks and dry grass showing through.
                    double rockN = g(8, seed + 20);
                    rockN = g(3, seed + 20) * 0.5 + rockN * 0.5;
                    if (rockN > 0.74)
                        c = Blend({92, 92, 100}, {150, 150, 158}, fine);
                    else
                        c = Blend(c, {184, 192, 208}, std::clamp((fine - 0.5) * 0.6, 0.0, 0.3));
                }
                if (area == 3) {
                    // Forest floor: needle litter, moss and low green growth.
                    double moss = g(6, seed + 40);
                    c = Blend(c, {40, 62, 28}, std::clamp((moss - 0.3) * 1.6, 0.0, 0.75));
                    if (fine > 0.72 && d < 150)
                        c = Blend(c, {100, 76, 46}, 0.3);
                }
                // Blades of grass close by: fine vertical streaks in screen space.
                if (area != 4 && y > horizon + 60) {
                    double blade = ValueNoise({col * 0.9, y * 0.12, seed + 50});
                    double k = std::clamp((y - horizon - 60) / 200.0, 0.0, 1.0);
                    c = Scale(c, 1 + (blade - 0.5) * 0.35 * k);
                }
                if (area == 5) {
                    // Mown lanes and the gravel firing line at the foot.
                    double lane = std::fmod(bearing * 12 + 100, 1.0);
                    c = Scale(c, lane < 0.5 ? 1.04 : 0.96);
                    if (d < 36)
                        c = Blend({150, 140, 120}, {196, 186, 164}, fine);
                    // The earth berm behind the targets, far out.
                    double b = std::fmod(bearing + 2 * kPi, 2 * kPi);
                    bool towards = b < 1.3 || b > 2 * kPi - 1.8;
                    if (towards && d > 330 && d < 420)
                        c = Blend({120, 96, 62}, {160, 130, 90}, fine);
                }
                if (area == 1) {
                    double off = std::cos(bearing - streamDir);
                    if (off > 0.02) {
                        double along = std::sin(bearing - streamDir) * d;
                        double centre = streamDist / off + 6 * std::sin(along / 30);
                        double dist = std::fabs(d - centre * 1.0);
                        double halfWidth = 7.0 * (d / centre);
                        if (dist < halfWidth) {
                            double ripple = g(1.5, seed + 30);
                            c = Blend({70, 110, 150}, {196, 220, 236},
                                      ripple * 0.7 + (1 - far01) * 0.1);
                        } else if (dist < halfWidth + 1.5) {
                            c = Blend({70, 60, 40}, {110, 96, 70}, fine);
                        }
                    }
                }
                // Atmospheric haze near the horizon.
                c = Blend(c, l.horizonSky, std::clamp((d - 600) / 6000, 0.0, 0.1));
                (void)u;
                (void)v;
            }
            auto to8 = [](double v) { return std::uint8_t(std::clamp(v + 0.5, 0.0, 255.0)); };
            out.at(col, y) = {to8(c.r), to8(c.g), to8(c.b), 255};
        }
    }
    return out;
}

} // namespace art
