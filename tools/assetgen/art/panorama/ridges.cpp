#include "tools/assetgen/art/panorama/ridges.h"

#include <algorithm>

namespace art::pano {

namespace {

double BearingOf(int col) {
    return 2 * kPi * (W - col) / W;
}

// The faces of a range: two sets of spurs running down from the crest, one
// slanting left and one right, so that ribs and gullies fall the way water
// runs. High values are ribs standing out, low values gullies.
double Spurs(const Ridge& r, double col, double above) {
    double a = Patch(col + above * 0.7, above, r.grain * 1.6, r.seed, 2);
    double b = Patch(col - above * 0.7, above, r.grain * 2, r.seed + 5, 2);
    double ribs = std::max(1 - std::fabs(2 * a - 1), 1 - std::fabs(2 * b - 1));
    if (r.rocky >= 1)
        return ribs;
    double rolls = Patch(col, above * 1.5, r.grain * 2.5, r.seed + 9, 2);
    return ribs * r.rocky + rolls * (1 - r.rocky);
}

// Summits: columns higher than every other within `reach`, and standing
// at least `rise` above the lower of the saddles beside them.
std::vector<int> Summits(const std::vector<double>& h, int reach) {
    std::vector<int> out;
    for (int col = 0; col < W; ++col) {
        bool top = true;
        for (int k = -reach; k <= reach && top; ++k)
            if (k != 0 && (h[Wrap(col + k)] > h[col] || (h[Wrap(col + k)] == h[col] && k < 0)))
                top = false;
        if (top)
            out.push_back(col);
    }
    return out;
}

// Which face of the range a pixel lies on: each summit sends a rib down,
// each saddle a gully; between them a face turned left or right. z is 1 on
// a rib and 0 in a gully; gx is +1 on faces turned left, -1 on faces
// turned right.
struct Face {
    double z = 0.5, gx = 0;
};
Face FaceAt(const Ridge& r, int scale, double col, double above) {
    const std::vector<int>& peaks = r.peaks[scale];
    const std::vector<int>& saddles = r.saddles[scale];
    const std::size_t n = peaks.size();
    if (n < 2)
        return {};
    // Ribs and gullies wander and slant, each its own way, as they run down.
    double amp = scale == 0 ? 14 : scale == 1 ? 10 : 6;
    auto wander = [&](double x, double salt) {
        double fall = std::clamp((r.crest[Wrap(int(std::floor(x)))] - above) / 30, 0.0, 1.0);
        return (RingFbm(Wrap(int(std::floor(x))) * 8.0, above, 3, 1 / 26.0, r.seed + salt, 2) -
                0.5) *
               2 * amp * fall;
    };
    auto slant = [&](double x, int salt) {
        int at = Wrap(int(std::floor(x)));
        double k = (CellHash(at, scale, int(r.seed) + salt) - 0.5) * (scale == 0 ? 1.2 : 2.0);
        return k * std::max(0.0, r.crest[at] - above);
    };
    auto rib = [&](double x) { return x + wander(x, 1) + slant(x, 1); };
    // The summit at or left of the column; then the interval between two
    // ribs (not summits) that holds the column, since the ribs slant.
    auto it = std::upper_bound(peaks.begin(), peaks.end(), int(col));
    long i = it == peaks.begin() ? long(n) - 1 : long(it - peaks.begin()) - 1;
    for (int step = -1; step <= 1; ++step) {
        std::size_t k = std::size_t((i + step + long(n)) % long(n));
        double left = peaks[k], right = peaks[(k + 1) % n], saddle = saddles[k];
        // Unwrap round the column.
        while (left > col + W / 2)
            left -= W;
        while (left < col - W / 2)
            left += W;
        while (right <= left)
            right += W;
        while (right > left + W)
            right -= W;
        while (saddle < left)
            saddle += W;
        while (saddle >= left + W)
            saddle -= W;
        double xl = rib(left), xr = rib(right);
        if (step != 1 && col >= xr)
            continue;
        if (step != -1 && col < xl)
            continue;
        double xg = std::clamp(saddle + wander(saddle, 2) + slant(saddle, 2) * 0.5, xl + 2, xr - 2);
        if (col < xg) {
            double t = std::clamp((col - xl) / std::max(1.0, xg - xl), 0.0, 1.0);
            return {1 - t, -1};
        }
        double t = std::clamp((xr - col) / std::max(1.0, xr - xg), 0.0, 1.0);
        return {1 - t, 1};
    }
    return {};
}

} // namespace

void FindPeaks(Ridge& r) {
    const std::vector<double>* heights[3] = {&r.body, &r.crest, &r.crest};
    const std::vector<double> coarse = Smoothed(r.crest, 6);
    heights[0] = &coarse;
    const int reach[3] = {60, 14, 5};
    for (int s = 0; s < 3; ++s) {
        const std::vector<double>& h = *heights[s];
        r.peaks[s] = Summits(h, reach[s]);
        r.saddles[s].clear();
        for (std::size_t i = 0; i < r.peaks[s].size(); ++i) {
            int a = r.peaks[s][i], b = r.peaks[s][(i + 1) % r.peaks[s].size()];
            if (b <= a)
                b += W;
            int low = a;
            for (int x = a; x <= b; ++x)
                if (h[Wrap(x)] < h[Wrap(low)])
                    low = x;
            r.saddles[s].push_back(low);
        }
    }
}

double Sun::side(int col) const {
    return std::sin(bearing - BearingOf(col));
}
double Sun::front(int col) const {
    return -std::cos(bearing - BearingOf(col));
}

std::vector<double> Smoothed(const std::vector<double>& h, int half) {
    std::vector<double> cur = h;
    for (int pass = 0; pass < 2; ++pass) {
        std::vector<double> out(W);
        double sum = 0;
        for (int k = -half; k <= half; ++k)
            sum += cur[Wrap(k)];
        for (int col = 0; col < W; ++col) {
            out[col] = sum / (2 * half + 1);
            sum += cur[Wrap(col + half + 1)] - cur[Wrap(col - half)];
        }
        cur = std::move(out);
    }
    return cur;
}

double AspenEdge(const Ridge& r) {
    return 0.66 - r.aspen * 0.06;
}

double AspenGrove(const Ridge& r, double col, double above) {
    // Groves gather low on the slopes and along the forest's edges, in
    // clumps of every size, narrower than they are tall.
    double depth = std::clamp(
        (r.crest[Wrap(int(col))] - above) / std::max(2.0, r.crest[Wrap(int(col))]), 0.0, 1.0);
    return RingFbm(col, above, W / 50.0, 1 / 40.0, r.seed + 40, 3) + 0.08 * depth;
}

Col RidgePixel(const Ridge& r, const Sun& sun, int col, double above, Col haze,
               RidgeSample* sample) {
    const double crest = std::max(2.0, r.crest[col]), top = std::max(2.0, r.body[col]);
    const double side = sun.side(col), front = sun.front(col);
    double z, gx;
    double rib = 0;     // 1 on the crest of a small rib
    bool gully = false; // on the bed of a gully, where the water and the snow run down
    bool fineGully = false;
    double facet = 0; // the small facets of a rock face: -1 turned away .. 1 towards
    const bool faces = r.rocky >= 0.6 && !r.peaks[0].empty();
    if (faces) {
        // Mountain faces: ribs from the summits, gullies from the saddles,
        // the big peaks' faces split into facets by the crest's notches.
        Face big = FaceAt(r, 0, col, above), small = FaceAt(r, 1, col, above);
        z = 0.7 * big.z + 0.3 * small.z;
        rib = small.z;
        gully = (big.z < 0.045 || small.z < 0.035) && above < crest - 4;
        // The finest gullies score the bare rock, shading its lower side.
        Face grain = FaceAt(r, 2, col, above);
        if (grain.z < 0.1 && above < crest - 3)
            fineGully = true;
        facet = grain.gx * 0.5 + (grain.z - 0.5) * 0.3;
        gx = 0.72 * big.gx + 0.28 * small.gx;
        if (r.rocky < 1) {
            double rolls = Spurs(r, col, above);
            z = z * r.rocky + rolls * (1 - r.rocky);
            gx = gx * r.rocky + (Spurs(r, col + 1.5, above) - Spurs(r, col - 1.5, above)) / 3 *
                                    r.grain * (1 - r.rocky);
        }
    } else {
        z = Spurs(r, col, above);
        gx = (Spurs(r, col + 1.5, above) - Spurs(r, col - 1.5, above)) / 3 * r.grain;
    }
    const double slope = (r.body[Wrap(col + 8)] - r.body[Wrap(col - 8)]) / 16;
    const double depth = std::clamp((crest - above) / crest, 0.0, 1.0);
    // Faces turned towards the sun are lit, the foot of a range lies in the
    // shade of the one in front; looking into the sun every face is dark.
    // The light changes only slowly across a face, so each face reads as
    // one broad plane of colour.
    const double form = 0.45 + (1 - r.rocky) * 0.9; // rolling hills show their form by the crest
    const double drift = Patch(col, above, 46, r.seed + 11, 2) - 0.5;
    // Rolling hills are lit by the lie of the land, not by small ribs.
    double lit = 0.52 + side * (gx * (faces ? 0.4 : 0.12) + std::clamp(slope, -0.8, 0.8) * form) +
                 front * 0.14 - 0.1 * depth + (z - 0.55) * (faces ? 0.16 + 0.2 * r.rocky : 0.05) +
                 drift * (faces ? 0.14 : 0.06) + facet * side * 0.22;
    Col c = Tone(r.rockShade, r.rockMid, r.rockLit, Posterise(lit, 3, 0.5));
    // The rock's own grain: runnels and ledges down the fall line of each
    // face, darker in the runnels, catching the light between.
    const double fall = faces ? Patch(col - gx * above * 0.6, above * 0.2, 6, r.seed + 80, 2) : 0.5;
    if (faces) {
        if (fall > 0.64)
            c = Blend(c, r.rockShade, 0.4);
        else if (fall < 0.3 && lit > 0.55)
            c = Blend(c, r.rockLit, 0.4);
    }
    if (gully)
        c = Scale(r.rockShade, 0.85);
    else if (fineGully)
        c = Blend(c, r.rockShade, 0.6);

    // Edges of cover and snow wander in broad lobes, not in grains.
    const double lobe = Patch(col, above, 22, r.seed + 20, 2) - 0.5;
    if (r.slopeCover > 0) {
        double coverTop = top * r.slopeCover + (0.5 - z) * top * 0.3 + lobe * 14;
        if (above < coverTop) {
            c = Tone(r.slopeShade, Blend(r.slopeShade, r.slopeLit, 0.55), r.slopeLit,
                     Posterise(faces ? lit * 0.9 + 0.08 : lit * 1.4 - 0.2, 3, 0.5));
            // Scrub gathers in the draws, where the water runs, in small
            // dark clumps.
            double draw = 1 - z;
            int bx = int(std::floor(col / 2.0)), by = int(std::floor(above / 2.0));
            if (r.scrub > 0 && CellHash(bx, by, int(r.seed) + 5) < r.scrub * 3 * (draw - 0.35))
                c = Blend(r.scrubColour, c, lit > 0.55 ? 0.25 : 0.0);
            if (r.rimrock > 0) {
                // Rain has cut rills down the dry slopes, running down the
                // fall line: each a shaded trough with a lit lip on the
                // sunward side, with bare ground showing along it.
                double fallDir = slope > 0 ? 0.5 : -0.5;
                double down = crest - above;
                double rill =
                    Patch(col + down * fallDir, above * 0.07, r.grain * 0.8, r.seed + 120, 2);
                double line = 1 - std::fabs(2 * rill - 1);
                // Some slopes are cut deep, others hardly at all.
                double reach = Smoothstep(2, 10, down) *
                               Smoothstep(0.3, 0.7, Patch(col, above, 70, r.seed + 121, 2));
                if (line > 1 - 0.07 * reach)
                    c = Scale(r.slopeShade, 0.82);
                else if (line > 1 - 0.13 * reach && side * fallDir > 0)
                    c = Blend(c, r.slopeLit, 0.5);
            }
            if (r.mottle > 0) {
                // Grass and sage in a fine mottle over the slope.
                double tuft = CellHash(int(std::floor(col / 2.0)), int(std::floor(above / 1.5)),
                                       int(r.seed) + 122);
                if (tuft < r.mottle * Patch(col, above, 14, r.seed + 123, 2))
                    c = Blend(c, r.scrubColour, 0.45);
            }
        }
    }
    if (r.rimrock > 0) {
        // Cliffs of sandstone along the crest where it runs level, broken
        // into stretches: each face lit or shaded by the way the crest
        // turns, cut by dark joints, with talus shading the slope below.
        double level = std::fabs(r.crest[Wrap(col + 4)] - r.crest[Wrap(col - 4)]) / 8;
        double run = Patch(col, 0, 60, r.seed + 70, 2);
        double thick = r.rimrock * 2.2 * Smoothstep(0.5, 0.62, run) *
                       (0.7 + 0.6 * Patch(col, 0, 12, r.seed + 72, 1)) *
                       std::clamp(1.4 - level * 2.5, 0.0, 1.0);
        double down = crest - above;
        if (thick >= 2 && down < thick) {
            bool joint = false;
            double face = 0.5 + side * 0.25 + (Patch(col, 0, 18, r.seed + 73, 1) - 0.5) * 0.5 -
                          (down / thick) * 0.15;
            c = joint ? Scale(r.rockShade, 0.8)
                      : Tone(r.rockShade, r.rockMid, r.rockLit, Posterise(face, 3, 0.5));
        } else if (thick >= 2 && down < thick + 2) {
            c = Blend(c, Scale(r.rockShade, 0.8), 0.6);
        }
    }
    bool forested = false;
    if (r.timber > 0 || r.wooded) {
        // Forest up to a ragged timberline that runs higher up the gullies;
        // above it single trees and small clumps climb on, fewer the higher
        // they go. The trees themselves are drawn later, over the dark floor
        // of the forest between them.
        double forestTop = r.timber >= 1 || r.wooded
                               ? crest + 1
                               : top * r.timber + (0.55 - z) * top * 0.35 + lobe * top * 0.12;
        double outliers = r.timber >= 1 || r.wooded ? 0 : top * 0.22;
        if (sample)
            sample->forest = float(above < forestTop ? forestTop - above
                                   : outliers > 0    ? -(above - forestTop) / outliers
                                                     : -2.0);
        if (above < forestTop && r.stand >= 0.5) { // open woodland shows the ground between
            forested = true;
            double stand = Patch(col, above, 22 * r.trees, r.seed + 90, 2) - 0.5;
            c = Scale(
                Blend(r.forestShade, r.forestLit, std::clamp(lit * 0.3 + stand * 0.3, 0.0, 0.4)),
                0.82);
        }
    }
    if (r.snowLine <= 1) {
        // Snow above the snow line, lower on the faces turned from the sun
        // and far down the gullies; the sharpest ribs and the rock beds
        // where the face is steep stay bare.
        double hollow = 1 - z;
        double litFace = std::clamp(0.5 + side * gx * 0.5, 0.0, 1.0);
        double reach = top * r.snowLine + lobe * top * 0.14 - hollow * hollow * r.couloirs * top -
                       (0.5 - litFace) * top * 0.18 - (fall - 0.5) * top * 0.3;
        // Ribs are scoured bare: narrow near the summits, broadening into
        // buttresses lower down, with the snow lying in the gullies between.
        // Below the summits the small ribs stand out as dark rock between
        // the snow-filled gullies, the more so the steeper the range.
        double ribLine =
            faces ? 0.92 - 0.22 * depth * (1 - r.ribs) + lobe * 0.12 + (fall - 0.5) * 0.2 : 0.95;
        bool bareRib =
            (z > ribLine || (rib > 0.9 - r.ribs * depth * 0.45 + (fall - 0.5) * 0.3 && z > 0.3)) &&
            above < crest - 6;
        // Under the steep stretches of the crest the faces are too steep to
        // hold snow: there the rock shows, the shoulders stay white.
        double steep = std::fabs(r.crest[Wrap(col + 5)] - r.crest[Wrap(col - 5)]) / 10;
        bool cliff =
            faces && depth < 0.55 && above < crest - 3 && steep > 1.05 + lobe * 0.8 + depth * 0.8;
        if (sample)
            sample->snowy = above > reach;
        // The trees carry the snow; the forest floor stays a dark mass.
        if (!forested && above > reach && !bareRib && !cliff) {
            // Rolling snow shows its form in broad lit and shaded swells.
            double t = Posterise(faces ? lit * 0.95 + 0.14 : lit * 1.5 - 0.22, 3, 0.5);
            c = Tone(r.snowShade, Blend(r.snowShade, r.snowLit, 0.62), r.snowLit, t);
            if (gully)
                c = Blend(r.snowShade, r.rockShade, 0.25); // the gully's shaded bed
        }
    }
    // The sunlit lip of the crest, where the grass or rock meets the sky.
    if (crest - above < 1.2 && r.crest[Wrap(col - 1)] <= crest + 1 && lit > 0.35)
        c = Scale(c, 1.12);
    double k = r.haze + r.baseHaze * depth * depth;
    if (sample) {
        sample->lit = float(std::clamp(lit, 0.0, 1.0));
        sample->haze = float(k);
        sample->depth = float(depth);
    }
    return Blend(c, haze, k);
}

Col HazeColour(const SkyLook& s, const Sun& sun, int col) {
    double off = std::fabs(std::remainder(BearingOf(col) - sun.bearing, 2 * kPi));
    double glow = std::pow(std::max(0.0, 1 - off / 1.6), 2);
    return Blend(s.horizon, {250, 244, 226}, glow * 0.22);
}

Col SkyPixel(const SkyLook& s, const Sun& sun, int col, int y, int horizonY, bool* onCloud) {
    if (onCloud)
        *onCloud = false;
    double t = std::pow(std::clamp(y / double(horizonY), 0.0, 1.0), 1.7);
    Col c = Blend(s.zenith, HazeColour(s, sun, col), t);
    double above = horizonY - y;
    // Fair-weather cumulus in two layers: flat grey-blue bases, heaped
    // tops lit white, smaller and flatter towards the horizon.
    for (int layer = 0; layer < 2; ++layer) {
        double base = horizonY * (layer == 0 ? 0.5 : 0.78) +
                      (RingFbm(col, 0, 6, 0, s.seed + 230 + layer, 2) - 0.5) * 40;
        double thick = layer == 0 ? 80 : 40;
        double rise = (above - base) / thick; // 0 at the base, 1 a cloud's height up
        if (rise < 0 || rise > 1.6)
            continue;
        double cycles = layer == 0 ? 15 : 26;
        double n =
            RingFbm(col, above * 0.8, cycles, 1 / (thick * 0.45), s.seed + 200 + layer * 40, 5);
        // The layer breaks up along the sky into separate clouds.
        double breaks = RingFbm(col, 0, layer == 0 ? 9 : 14, 0, s.seed + 260 + layer, 2);
        double cover =
            n - (1 - s.cover * (layer == 0 ? 1.25 : 1.0) * (0.5 + breaks)) - rise * 0.14 -
            Smoothstep(0.9, 1.6, rise) * 0.4; // heaped tops, rounded off below the layer's ceiling
        if (cover <= 0)
            continue;
        // The light from the cloud's broad heaps only, not its ragged edge.
        double body =
            RingFbm(col, above * 0.8, cycles, 1 / (thick * 0.45), s.seed + 200 + layer * 40, 3);
        double upper = RingFbm(col, (above + 5) * 0.8, cycles, 1 / (thick * 0.45),
                               s.seed + 200 + layer * 40, 3);
        // Lit where the cloud thins above (its sunward top), shaded low down.
        double light = 0.12 + 0.8 * std::min(1.0, rise * 1.2) + (body - upper) * 4;
        double tone = Posterise(light, 3, 0.5);
        Col cloud = Tone(s.cloudShade, Blend(s.cloudShade, s.cloudLit, 0.6), s.cloudLit, tone);
        double k = std::clamp(cover * 14, 0.0, 1.0);
        c = Blend(c, Blend(cloud, HazeColour(s, sun, col), t * 0.3), k);
        if (onCloud && k > 0.5)
            *onCloud = true;
    }
    if (s.streaks > 0) {
        // High thin cloud drawn out in long wisps by the wind aloft.
        double wisp = RingFbm(col + y * 3, y, 5, 1 / 6.0, s.seed + 300, 4);
        double mask = RingFbm(col, y, 3, 1 / 80.0, s.seed + 310, 2);
        double k =
            Smoothstep(0.6, 0.75, wisp) * Smoothstep(0.45, 0.65, mask) * s.streaks * (1 - t * 0.6);
        c = Blend(c, s.cloudLit, k * 0.8);
    }
    return c;
}

} // namespace art::pano
