// The solid things of the scenery, painted pixel by pixel as lit forms:
// rocks, the outcrop, the stump and the fallen log.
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

assetgen::RgbaImage DrawStump(const AreaStyle& s) {
    // A sawn stump: the trunk flaring into its roots, furrowed bark, the cut
    // face seen from a little above, pale with rings.
    constexpr int kW = 150, kH = 104;
    PixelSprite sp(kW, kH);
    const bool broken = s.area == 3; // the forest's stumps are trees snapped by the wind
    const double cx = kW / 2.0, base = kH, R = broken ? 28 : 25, topY = broken ? 10 : 34,
                 faceRy = 8;
    auto jagged = [&](double x) { // the splintered top of a broken trunk: a few long
                                  // splinters of uneven height, lower on the far side
        double u = (x - cx) / R;
        double n = ValueNoise({x / 3.5, 1.0, 5.1}) * 0.55 + ValueNoise({x / 10.0, 2.0, 5.2}) * 0.45;
        return topY + 30 * (1 - std::pow(n, 1.8)) + 8 * (u + 1);
    };
    auto halfWidth = [&](double y) {
        double down = std::clamp((y - (base - 34)) / 34, 0.0, 1.0);
        return R + 18 * down * down;
    };
    // Roots: lobes running out along the ground on both sides.
    const double roots[][3] = {{-1, 50, 24}, {1, 46, 22}, {-1, 26, 32}, {1, 30, 30}, {1, 58, 12}};
    for (const auto& r : roots) {
        double reach = r[1], height = r[2];
        for (int x = 0; x < kW; ++x) {
            double t = (x + 0.5 - cx) * r[0] / (R + reach); // 0 at the trunk's axis, 1 at the tip
            if (t < 0.2 || t > 1)
                continue;
            double h = height * std::pow(1 - (t - 0.2) / 0.8, 1.4);
            for (int y = int(base - h); y < int(base); ++y) {
                double v = (base - y) / std::max(1.0, h); // 0 ground .. 1 top of the root
                double lit = 0.2 + 0.8 * Lambert(-r[0] * 0.3, -(v - 0.3), 0.7);
                double furrow =
                    std::fabs(ValueNoise({x * 0.12, y * 0.5, r[1]}) - 0.5) < 0.05 ? 0.6 : 0;
                sp.set(x, y, BarkTone(s, lit, furrow));
            }
        }
    }
    // The trunk.
    for (int y = int(topY); y < int(base); ++y) {
        double hw = halfWidth(y);
        for (int x = int(cx - hw); x <= int(cx + hw); ++x) {
            double u = (x + 0.5 - cx) / hw;
            if (std::fabs(u) > 1 || (broken && y < jagged(x)))
                continue;
            if (broken && y < jagged(x) + 7) { // pale splintered wood along the break
                sp.set(x, y, Scale(Col{196, 168, 122}, 0.7 + 0.4 * (1 - std::fabs(u))));
                continue;
            }
            double lit = 0.1 + 0.95 * Lambert(u, 0, std::sqrt(1 - u * u));
            double grain = ValueNoise({(x - cx) * 0.32 + u * 3, y * 0.05, 7.7});
            double furrow = std::fabs(grain - 0.5) < 0.07 ? 0.75 : 0;
            double plate = ValueNoise({x * 0.2, y * 0.12, 3.3});
            sp.set(x, y, BarkTone(s, lit * (0.8 + 0.4 * plate), furrow));
        }
    }
    // Moss on the shaded side in the damp areas.
    if (s.area == 1 || s.area == 3)
        for (int y = int(topY + 8); y < int(base); ++y)
            for (int x = int(cx); x <= int(cx + halfWidth(y)); ++x)
                if (sp.opaque(x, y) && ValueNoise({x / 4.0, y / 4.0, 5.5}) > (broken ? 0.52 : 0.64))
                    sp.set(x, y,
                           Tone({34, 56, 20}, {70, 100, 36}, {122, 146, 60},
                                ValueNoise({x / 1.5, y / 1.5, 5.6})));
    // The cut face, with a lip of bark round it.
    if (!broken)
        for (int y = int(topY - faceRy); y <= int(topY + faceRy); ++y)
            for (int x = int(cx - R); x <= int(cx + R); ++x) {
                double u = (x + 0.5 - cx) / R, v = (y + 0.5 - topY) / faceRy;
                double r = std::sqrt(u * u + v * v);
                if (r > 1)
                    continue;
                double a = std::atan2(v, u);
                Col c = EndGrain(r, a, s, 0.7 - u * 0.2);
                sp.set(x, y, c);
            }
    if (s.snow > 0) {
        // A cap of snow heaped on the face: domed, lumpy, hanging a little
        // over the rim, lit on the left, blue on the right and under its
        // overhanging front edge.
        const double capR = R + 1, heap = 6;
        for (int y = int(topY - faceRy - heap - 2); y <= int(topY + faceRy + 2); ++y)
            for (int x = int(cx - capR); x <= int(cx + capR); ++x) {
                double u = (x + 0.5 - cx) / capR;
                // The snow lies heaped on the face's near-left part; its
                // far right is blown bare and shows the cut wood.
                if (std::fabs(u) > 1 || u > 0.45 + 0.25 * ValueNoise({x / 7.0, 2.0, 8.7}))
                    continue;
                double across = std::sqrt(1 - u * u);
                // Lumpy and a little dipped in the middle, where it settled.
                double lump = 0.7 + 0.6 * ValueNoise({x / 6.0, 3.0, 8.8}) - 0.25 * across * across;
                double capTop = topY - faceRy * across - heap * across * lump;
                // The front of the cut edge stays bare under the snow's lip,
                // except where the snow slumps over the rim in tongues.
                double slump = std::max(0.0, ValueNoise({x / 5.0, 4.0, 8.9}) - 0.5) * 12;
                double front = topY + (faceRy - 2.5) * across + slump * across;
                if (y + 0.5 < capTop || y + 0.5 > front)
                    continue;
                double k = (y + 0.5 - capTop) / std::max(1.0, front - capTop);
                double lit = 0.9 - u * 0.4 - k * 0.35;
                sp.set(x, y, front - (y + 0.5) < 1.6 ? kSnowShade : Snow(lit));
            }
    }
    if (s.snow > 0) {
        // Drifts banked against the roots on both sides, deeper on the
        // windward left, the trunk rising out of them.
        SnowMound(sp, cx - 34, base, 30, 16, 1.3);
        SnowMound(sp, cx + 30, base, 24, 10, 2.1);
        SnowMound(sp, cx - 4, base, 22, 7, 3.7);
    }
    Foot(sp, 20, kW - 20, base, s, 13);
    assetgen::RgbaImage img = sp.image();
    FinishEdges(img);
    // Painted large for its detail, shown at a stump's height beside the
    // animals: knee-high, not chest-high.
    return Shrink(img, 0.7);
}

assetgen::RgbaImage DrawLog(const AreaStyle& s) {
    // A fallen trunk lying on the ground, its sawn end towards the left,
    // broken off at the right, with a few snapped branch stubs.
    constexpr int kW = 360, kH = 84;
    PixelSprite sp(kW, kH);
    const double base = kH - 2, xL = 22, xR = 336;
    auto radius = [&](double x) { return 25 - 9 * (x - xL) / (xR - xL); };
    auto axis = [&](double x) { return base - radius(x) - (x - xL) * 0.025; };
    // Branch stubs behind and above the trunk.
    const double stubs[][3] = {{96, -0.9, 26}, {170, -2.3, 20}, {236, -1.1, 30}, {298, -2.0, 16}};
    for (const auto& st : stubs) {
        double x0 = st[0], y0 = axis(x0) - radius(x0) * 0.6, a = st[1], len = st[2];
        for (double t = 0; t <= len; t += 0.5) {
            double w = 4.5 - 2 * t / len;
            double px = x0 + std::cos(a) * t, py = y0 + std::sin(a) * t;
            for (double o = -w; o <= w; o += 0.5) {
                double qx = px - std::sin(a) * o, qy = py + std::cos(a) * o;
                double lit = 0.25 + 0.7 * Lambert(-std::sin(a) * o / w, std::cos(a) * o / w, 0.6);
                sp.set(int(qx), int(qy), BarkTone(s, lit, 0));
            }
        }
    }
    for (int x = int(xL); x < int(xR) + 14; ++x) {
        double r = radius(std::min<double>(x, xR)), yc = axis(std::min<double>(x, xR));
        for (int y = int(yc - r); y <= int(yc + r); ++y) {
            double v = (y + 0.5 - yc) / r;
            if (std::fabs(v) > 1)
                continue;
            // The broken end: splinters of different lengths.
            double splinter = xR + 12 * ValueNoise({v * 4, 2.2, 1.1}) - 6;
            if (x > splinter)
                continue;
            double lit = 0.08 + 0.95 * Lambert(0, v, std::sqrt(1 - v * v));
            double grain = ValueNoise({x * 0.045, (y - yc) * 0.3 + v * 2, 9.9});
            // Fewer furrows than the bark's grain would give, so the log's
            // round form reads from its light: lit along the top, deep under.
            double furrow = std::fabs(grain - 0.5) < 0.035 ? 0.6 : 0;
            Col c = BarkTone(s, lit * 1.08 - 0.04, furrow);
            if (x > splinter - 4) // bare wood where the bark tore away
                c = Scale(Col{188, 156, 110}, 0.6 + 0.5 * lit);
            // Moss in the damp areas: in long cushions along the top, where
            // rain lies, and down in the furrows of the bark.
            // The cushions' edges break up, spilling down the sides here
            // and there, never cut off square.
            bool onTop =
                v < -0.45 + 0.4 * ValueNoise({x / 5.0, 1.0, 6.2}) &&
                ValueNoise({x / 26.0, 2.0, 6.1}) + 0.25 * ValueNoise({x / 3.0, y / 3.0, 6.4}) >
                    0.62;
            bool inFurrow = furrow > 0 && ValueNoise({x / 10.0, y / 5.0, 6.3}) > 0.5;
            if ((s.area == 1 || s.area == 3) && (onTop || inFurrow))
                c = Tone({34, 56, 20}, {70, 100, 36}, {126, 150, 62},
                         Posterise(lit * (0.8 + 0.4 * CellHash(x, y, 61)), 4, 0.5));
            sp.set(x, y, c);
        }
    }
    // Snow heaped along the log's top in drifts with bare bark between:
    // rounded over the top, draped down its sides where it lies deep, and
    // blue at its lower edge where it turns away from the light.
    if (s.snow > 0)
        for (int x = int(xL) + 2; x < int(xR) - 2; ++x) {
            double r = radius(x), yc = axis(x);
            double d = 13 * std::max(0.0, ValueNoise({x / 30.0, 2.0, 6.7}) * 1.3 - 0.32) +
                       2 * ValueNoise({x / 7.0, 3.0, 6.8});
            if (d < 0.8)
                continue;
            // Thin at a drift's ends, draping lower down the sides where deep.
            double top = yc - r - d * 0.6, low = yc - r + r * 0.55 * std::min(1.0, d / 9);
            for (int y = int(top); y < int(low); ++y) {
                double k = (y + 0.5 - top) / std::max(1.0, low - top);
                Col c = k < 0.45 ? kSnowLit : k < 0.8 ? kSnowMid : kSnowShade;
                sp.set(x, y, c);
            }
        }
    // The sawn end, an ellipse of end grain facing the viewer's left.
    {
        double r = radius(xL), yc = axis(xL), rx = r * 0.42;
        for (int y = int(yc - r); y <= int(yc + r); ++y)
            for (int x = int(xL - rx); x <= int(xL + rx); ++x) {
                double u = (x + 0.5 - xL) / rx, v = (y + 0.5 - yc) / r;
                double rr = std::sqrt(u * u + v * v);
                if (rr <= 1)
                    sp.set(x, y, EndGrain(rr, std::atan2(v, u), s, 0.8 - v * 0.2));
            }
    }
    if (s.snow > 0) {
        // The log lies sunk in the snow: drifts banked against it in
        // mounds of their own heights, higher where the wind piled them.
        // Right under the log the snow lies in its shade, blue; the mounds'
        // right-hand slopes turn from the light; their fronts fall away
        // towards us, lit, and their feet thin out into the snowfield.
        auto crest = [&](double x) {
            double cxl = std::clamp<double>(x, xL, xR);
            double out = x < xL + 16 ? xL + 16 - x : x > xR - 16 ? x - xR + 16 : 0;
            double mound =
                ValueNoise({x / 38.0, 4.0, 6.9}) * 0.75 + ValueNoise({x / 11.0, 5.0, 7.1}) * 0.25;
            return axis(cxl) + radius(cxl) * (0.85 - 0.95 * mound) + out * out * 0.06;
        };
        for (int x = int(xL) - 14; x < int(xR) + 16; ++x) {
            const double top = crest(x), slope = crest(x + 2) - crest(x - 2);
            const double foot = kH - 1 - 3 * ValueNoise({x / 9.0, 6.0, 7.3});
            for (int y = int(top); y < kH; ++y) {
                if (y + 0.5 > foot + 1 && CellHash(x, y, 69) < 0.6)
                    continue;
                const double below = y + 0.5 - top; // pixels under the crest
                const bool underLog = sp.opaque(x, int(top) - 1) && below < 3.5;
                Col c = underLog                   ? kSnowShade
                        : below < 2.5              ? (slope > 0.8 ? kSnowShade : kSnowLit)
                        : slope > 1.4 && below < 6 ? kSnowShade
                        : below < 7                ? kSnowMid
                                                   : kSnowLit;
                if (y + 0.5 > foot - 1)
                    c = kSnowMid;
                sp.set(x, y, c);
            }
        }
    } else {
        Foot(sp, 14, kW - 16, kH, s, 14);
    }
    assetgen::RgbaImage img = sp.image();
    FinishEdges(img);
    // Painted large for its detail, shown at a fallen trunk's size beside
    // the animals: a little longer than an elk, not three times it.
    return Shrink(img, 0.66);
}

} // namespace art
