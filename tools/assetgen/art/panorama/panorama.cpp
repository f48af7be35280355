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
double Smoothstep(double a, double b, double v) {
    double t = std::clamp((v - a) / (b - a), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

// Noise that wraps round the panorama: the column's angle walks a circle.
// `cycles` features round the whole circle; `yScale` features per pixel up.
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
// Noise of equal grain across and up the picture (no streaks): `size` is
// the feature size in pixels.
double Patch(double col, double y, double size, double seed, int octaves) {
    return RingFbm(col, y, W / size, 1.0 / size, seed, octaves);
}

// One range of hills or mountains: how it is coloured and lit.
struct Range {
    Col rock, rockLit, forest, snow;
    double haze = 0;      // share of the sky colour laid over it
    double timber = 0;    // share of the range's height the forest reaches
    double snowFrom = 2;  // share of the crest's height where snow starts (above 1: none)
    double snowPatch = 0; // how far (pixels) snow reaches below that in patches
    double aspen = 0;     // strength of the aspen belts in the forest
    Col aspenColour{156, 164, 72};
    double grain = 22; // rock facet size in pixels
};

struct Look {
    Col zenith, horizonSky, cloud, cloudShade;
    double cloudCover;
    Range far, mid, near;
    Col treeline;
    double treelineHeight, treelineDensity;
    Col groundFar, groundNear, groundDark, groundLight;
    double farScale, midScale, peaks, midLift, nearHeight;
};

Look LookOf(int area) {
    AreaStyle s = StyleOfArea(area);
    Look l;
    l.zenith = {52, 96, 170};
    l.horizonSky = {190, 212, 234};
    l.cloud = {250, 250, 252};
    l.cloudShade = {170, 178, 198};
    l.cloudCover = 0.45;
    l.far = {{84, 94, 122}, {160, 168, 190}, {60, 84, 92}, {240, 244, 250}};
    l.far.haze = 0.3;
    l.far.timber = 0;
    l.far.snowFrom = 0.72;
    l.far.snowPatch = 30;
    l.mid = {{76, 86, 92}, {130, 136, 134}, {36, 62, 58}, {226, 232, 240}};
    l.mid.haze = 0.25;
    l.mid.timber = 0.9;
    l.near = {{70, 84, 50}, {120, 130, 80}, {26, 50, 34}, {230, 236, 244}};
    l.near.haze = 0.08;
    l.near.timber = 0.4;
    l.treeline = Scale(C(s.needleDark), 1.4);
    l.treelineHeight = 14;
    l.treelineDensity = 0.5;
    l.groundFar = Blend(C(s.ground), {110, 130, 100}, 0.15);
    l.groundNear = C(s.ground);
    l.groundDark = C(s.groundDark);
    l.groundLight = C(s.groundLight);
    l.farScale = 2200;
    l.midScale = 1500;
    l.peaks = 110;
    l.midLift = 14;
    l.nearHeight = 22;
    switch (area) {
    case 1: // the valley: blue ranges far off, forested benches, green meadow
        l.far.snowFrom = 0.76;
        l.near = {{60, 92, 40}, {110, 146, 62}, {30, 62, 36}, {230, 236, 244}};
        l.near.timber = 0.15;
        l.treelineDensity = 0.35;
        l.nearHeight = 16;
        break;
    case 2: // sage foothills: dry tawny slopes, juniper dots, little snow
        l.zenith = {64, 110, 178};
        l.horizonSky = {214, 220, 222};
        l.cloudCover = 0.3;
        l.far = {{120, 110, 112}, {184, 170, 160}, {90, 96, 80}, {236, 236, 240}};
        l.far.haze = 0.45;
        l.far.snowFrom = 0.9;
        l.far.snowPatch = 18;
        l.mid = {{132, 112, 82}, {196, 172, 126}, {70, 80, 52}, {230, 230, 230}};
        l.mid.haze = 0.22;
        l.mid.timber = 0.25;
        l.near = {{140, 124, 78}, {204, 184, 124}, {88, 96, 60}, {230, 230, 230}};
        l.near.timber = 0.0;
        l.treelineHeight = 6;
        l.treelineDensity = 0.12;
        l.peaks = 80;
        l.midLift = 22;
        l.nearHeight = 34;
        break;
    case 3: // timbered slopes with belts of aspen under the peaks
        l.zenith = {46, 88, 158};
        l.cloudCover = 0.5;
        l.far.snowFrom = 0.68;
        l.mid.timber = 1.0;
        l.mid.aspen = 0.8;
        l.mid.forest = {28, 56, 44};
        l.near.forest = {22, 46, 32};
        l.near.timber = 1.0;
        l.near.aspen = 0.6;
        l.treelineHeight = 30;
        l.treelineDensity = 0.95;
        l.peaks = 130;
        l.midLift = 26;
        l.nearHeight = 30;
        break;
    case 4: // above the timberline: snowfields and rock, no trees
        l.zenith = {26, 66, 152};
        l.horizonSky = {176, 204, 236};
        l.cloudCover = 0.4;
        l.far = {{100, 108, 130}, {182, 190, 212}, {0, 0, 0}, {246, 248, 252}};
        l.far.haze = 0.3;
        l.far.snowFrom = 0.42;
        l.far.snowPatch = 40;
        l.mid = {{86, 88, 96}, {150, 152, 160}, {0, 0, 0}, {236, 240, 248}};
        l.mid.haze = 0.18;
        l.mid.snowFrom = 0.5;
        l.mid.snowPatch = 14;
        l.near = {{96, 96, 102}, {160, 160, 168}, {0, 0, 0}, {226, 232, 244}};
        l.near.haze = 0.05;
        l.near.snowFrom = 0.2;
        l.near.snowPatch = 10;
        l.far.timber = l.mid.timber = l.near.timber = 0;
        l.treelineHeight = 0;
        l.treelineDensity = 0;
        l.farScale = 1800;
        l.peaks = 170;
        l.midLift = 30;
        l.nearHeight = 18;
        l.groundFar = {200, 210, 228};
        break;
    case 5: // the range: a mown meadow under wooded hills
        l.cloudCover = 0.35;
        l.near.timber = 0.6;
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

// A pixel of a range whose crest stands `top` pixels above the horizon and
// whose crest climbs `slope` pixels per column: rock faces lit from the
// south-west sun, forest up to its timberline, snow above the snow line.
Col RangePixel(const Range& r, const Look& l, double col, double above, double top, double slope,
               double seed) {
    // Ribs and gullies: ridged noise gives sharp lit crests and dark clefts;
    // the crest's own slope turns whole faces towards or away from the sun.
    double n = Patch(col, above, r.grain, seed, 3);
    double fine = Patch(col, above, r.grain * 0.4, seed + 7, 3);
    double ridged = 1 - std::fabs(2 * n - 1);
    double face = std::clamp(slope * 0.6, -0.25, 0.25);
    double lit = std::clamp(0.5 - face + (ridged - 0.55) * 1.1 + (fine - 0.5) * 0.45, 0.0, 1.0);
    // Lower down the faces lie in the shade of the range in front.
    double depth = std::clamp((top - above) / std::max(8.0, top), 0.0, 1.0);
    Col c = Blend(r.rock, r.rockLit, lit * (1 - 0.35 * depth));

    // Forest up to a ragged timberline.
    if (r.timber > 0) {
        double edge = top * r.timber + (Patch(col, above, 9, seed + 20, 3) - 0.5) * 16;
        double woods = Smoothstep(edge + 3, edge - 3, above);
        if (woods > 0) {
            double tex = Patch(col, above, 2.2, seed + 30, 2);
            Col forest = Blend(Scale(r.forest, 0.78), Scale(r.forest, 1.18), tex * 0.6 + lit * 0.4);
            if (r.aspen > 0) {
                // Belts of aspen lying across the slope, lighter and golden.
                double belt = RingFbm(col, above, 24, 1 / 10.0, seed + 40, 2);
                double k = Smoothstep(0.58, 0.66, belt) * r.aspen;
                forest = Blend(forest, Scale(r.aspenColour, 0.8 + 0.4 * tex), k);
            }
            c = Blend(c, forest, woods);
        }
    }
    // Snow on the heights, and in patches below; steep ribs stay bare.
    if (r.snowFrom <= 1) {
        double patch = Patch(col, above, 40, seed + 50, 3);
        double reach = top * r.snowFrom + r.snowPatch * (patch - 0.5) * 2;
        double cover = Smoothstep(reach - 1.5, reach + 1.5, above);
        cover *= 1 - Smoothstep(0.9, 0.97, ridged) * 0.7;
        if (cover > 0) {
            // Snow shows its ribs only faintly.
            Col snow = Blend(Scale(r.snow, 0.74), r.snow, 0.62 + (lit - 0.5) * 0.3);
            c = Blend(c, snow, Smoothstep(0.3, 0.6, cover));
        }
    }
    return Blend(c, l.horizonSky, r.haze);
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

    // Crest heights of the three ranges in every column.
    std::vector<double> farH(W), midH(W), nearH(W), treeH(W);
    for (int col = 0; col < W; ++col) {
        double ridge = 1 - std::fabs(2 * RingFbm(col, 0, 11, 0, seed, 5) - 1);
        farH[col] = std::max(24.0, far[col] + l.peaks * (0.2 + 0.8 * ridge * ridge));
        midH[col] =
            std::min(farH[col] - 6,
                     std::max(10.0, mid[col] * 0.6 +
                                        l.midLift * (0.5 + RingFbm(col, 0, 16, 0, seed + 40, 4))));
        nearH[col] = l.nearHeight * (0.25 + RingFbm(col, 0, 26, 0, seed + 80, 3));
        nearH[col] = std::min(nearH[col], midH[col] - 3);
        treeH[col] = nearH[col] + TreelineHeight(col, l.treelineHeight, l.treelineDensity, seed);
    }
    // The crests smoothed over a stretch of columns: snow lines and shade
    // follow the lie of the range, not every notch of its crest.
    auto smoothed = [](const std::vector<double>& h, int half) {
        std::vector<double> out(W);
        double sum = 0;
        for (int k = -half; k <= half; ++k)
            sum += h[(k + W) % W];
        for (int col = 0; col < W; ++col) {
            out[col] = sum / (2 * half + 1);
            sum += h[(col + half + 1) % W] - h[(col - half + W) % W];
        }
        return out;
    };
    // Smoothed twice, so that their slope changes gradually too.
    const std::vector<double> farBody = smoothed(smoothed(farH, 32), 32),
                              midBody = smoothed(smoothed(midH, 20), 20),
                              nearBody = smoothed(smoothed(nearH, 16), 16);
    auto slopeOf = [](const std::vector<double>& h, int col) {
        return (h[(col + 12) % W] - h[(col + W - 12) % W]) / 24;
    };

    // The valley's stream: far enough out to wind across the meadow as a
    // thin bright ribbon rather than sweep past the hunter's feet.
    const double streamDir = relief.streamBearing[area], streamDist = 170;

    for (int col = 0; col < W; ++col) {
        double bearing = 2 * kPi * (W - col) / W;
        double fs = slopeOf(farBody, col) * 4, ms = slopeOf(midBody, col) * 4,
               ns = slopeOf(nearBody, col) * 4;
        // The range's backstop: an earth bank behind the targets.
        double b = std::fmod(bearing + 2 * kPi, 2 * kPi);
        bool towardsTargets = b < 1.3 || b > 2 * kPi - 1.8;
        double bank = 0;
        if (area == 5 && towardsTargets) {
            double edge =
                std::min(b < 1.3 ? 1.3 - b : 9.0, b > 2 * kPi - 1.8 ? b - (2 * kPi - 1.8) : 9.0);
            bank = 9 * Smoothstep(0.0, 0.08, edge);
        }
        for (int y = 0; y < H; ++y) {
            Col c;
            double above = horizon - y; // pixels above the horizon
            if (above > farH[col]) {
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
            } else if (above > midH[col]) {
                c = RangePixel(l.far, l, col, above, farBody[col], fs, seed + 300);
            } else if (above > std::max(treeH[col], bank)) {
                c = RangePixel(l.mid, l, col, above, midBody[col], ms, seed + 400);
            } else if (above > nearH[col] && above > bank) {
                // The tree line on the horizon.
                double tex = Patch(col, above, 2, seed + 500, 2);
                c = Blend(Scale(l.treeline, 0.75), l.treeline, tex);
                c = Blend(c, l.horizonSky, 0.08);
            } else if (above > 0) {
                if (above <= bank) {
                    double tex = Patch(col, above, 3, seed + 520, 3);
                    c = Blend({104, 82, 54}, {150, 124, 86}, tex * 0.7 + (above / 9) * 0.3);
                } else {
                    c = RangePixel(l.near, l, col, above, nearBody[col], ns, seed + 600);
                }
            } else {
                // Ground: distance from the projection, texture in ground units.
                double d = (kGroundY - horizon) * 30 / std::max(0.5, double(y - horizon));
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
                if (area == 2) { // grey-green sage scattered through the dry grass
                    double sage = g(3, seed + 60) * 0.6 + g(1.2, seed + 61) * 0.4;
                    c = Blend(c, Blend({96, 112, 84}, {150, 162, 130}, fine),
                              Smoothstep(0.6, 0.68, sage) * (1 - fade * 0.7));
                }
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
                    // The mown lane to the targets, a little paler than the
                    // meadow round it, and the gravel firing line at the foot.
                    if (towardsTargets && d > 36)
                        c = Blend(c, {150, 172, 92}, 0.18);
                    if (d < 36)
                        c = Blend({150, 140, 120}, {196, 186, 164}, fine);
                }
                if (area == 1) {
                    double off = std::cos(bearing - streamDir);
                    if (off > 0.02) {
                        double along = std::sin(bearing - streamDir) * d;
                        double centre = streamDist / off + 14 * std::sin(along / 45);
                        double dist = std::fabs(d - centre);
                        double halfWidth = 5.0 * (d / centre);
                        if (dist < halfWidth) {
                            double ripple = g(1.5, seed + 30);
                            c = Blend({70, 110, 150}, {196, 220, 236},
                                      ripple * 0.7 + (1 - far01) * 0.1);
                        } else if (dist < halfWidth + 2.5) {
                            // Willows crowd the banks.
                            c = Blend({44, 70, 40}, {96, 122, 76}, fine);
                        }
                    }
                }
                // Atmospheric haze near the horizon.
                c = Blend(c, l.horizonSky, std::clamp((d - 600) / 6000, 0.0, 0.1));
            }
            auto to8 = [](double v) { return std::uint8_t(std::clamp(v + 0.5, 0.0, 255.0)); };
            out.at(col, y) = {to8(c.r), to8(c.g), to8(c.b), 255};
        }
    }
    return out;
}

} // namespace art
