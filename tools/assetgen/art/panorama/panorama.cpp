/*
 * Paints one area's panorama from back to front, in passes. An area number first selects a sky and
 * a farthest-first list of ridges whose crests are heights in pixels above the horizon, one per
 * column. A pass over every pixel then paints sky, ridge or ground and records in a shared land
 * map what stands there. The later passes read that map and paint over the picture: the ragged
 * foot of the nearest range, the forests, and last the things on the ground. Colours stay in
 * floating point until the end, when they become RGBA.
 */
#include "tools/assetgen/art/panorama/panorama.h"

#include "tools/assetgen/art/panorama/forest.h"
#include "tools/assetgen/art/panorama/ground.h"
#include "tools/assetgen/art/panorama/ridges.h"

#include <algorithm>
#include <cmath>

namespace art {

namespace {

using pano::Blend;
using pano::Col;
using pano::Ridge;
using pano::RingFbm;
using pano::W;

// The order of `ridges` matters: the index of a ridge is also its number in the land map, and the
// search for the ridge in front starts at the last one.
struct Look {
    pano::SkyLook sky;
    std::vector<Ridge> ridges; // farthest first
};

// Rolling crest: `base` plus `rise` times smooth noise with `cycles` hills
// round the circle.
std::vector<double> Rolling(double base, double rise, double cycles, double seed, int octaves = 4) {
    // The noise depends on the column alone and closes on itself, so the crest has no seam where
    // the last column meets the first. Each octave doubles the cycles: 13 cycles with four octaves
    // add detail at 26, 52 and 104. The result lies between `base` and `base + rise`.
    std::vector<double> h(W);
    for (int col = 0; col < W; ++col)
        h[col] = base + rise * RingFbm(col, 0, cycles, 0, seed, octaves);
    return h;
}
// Craggy crest: sharp peaks from ridged noise.
std::vector<double> Craggy(double base, double rise, double cycles, double seed, double sharp) {
    std::vector<double> h(W);
    for (int col = 0; col < W; ++col) {
        // Folding the noise about its middle makes a sharp peak wherever it crosses 0.5 (r = 1)
        // and a valley where it nears 0 or 1 (r = 0). The power then shapes the flanks: at r = 0.5
        // a `sharp` of 2.4 leaves about 0.19 of the rise, narrow peaks between broad lows, while
        // 0.9 leaves about 0.54, rounded hills.
        double r = 1 - std::fabs(2 * RingFbm(col, 0, cycles, 0, seed, 5) - 1);
        h[col] = base + rise * std::pow(r, sharp);
    }
    return h;
}
void Below(std::vector<double>& h, const std::vector<double>& behind, double gap) {
    // Only ever lowers `h`, so the crest keeps its own shape until it comes within `gap` of the
    // range behind and then runs parallel to it. The range behind must have its heights already,
    // and `h` must be cut before it goes to SetCrest or Wood, which derive the smoothed body from
    // it.
    for (int col = 0; col < W; ++col)
        h[col] = std::min(h[col], behind[col] - gap);
}
void SetCrest(Ridge& r, std::vector<double> crest, int smooth) {
    // The body is smoothed from the crest before the crest is moved away; the other way round it
    // would be made from an emptied vector.
    r.body = pano::Smoothed(crest, smooth);
    r.crest = std::move(crest);
}
// A wood covering a range to its crest, `broadleaf` the share of round
// crowns among its conifers.
void Wood(Ridge& r, std::vector<double> land, double broadleaf, int smooth) {
    // Smoothed before the move, as in SetCrest. A range that goes through SetCrest can still carry
    // timber and forest colours, but its `wooded` flag stays at the default.
    r.body = pano::Smoothed(land, smooth);
    r.crest = std::move(land);
    r.wooded = true;
    r.broadleaf = broadleaf;
}
void Rock(Ridge& r, Col shade, Col mid, Col lit) {
    r.rockShade = shade;
    r.rockMid = mid;
    r.rockLit = lit;
}

// The far ranges: the skyline of the map's own high ground, with peaks.
std::vector<double> FarCrest(const Relief& relief, int area, double scale, double peaks,
                             double seed) {
    // Area 5 has no skyline of its own here and borrows that of area 1.
    std::vector<double> far = Skyline(relief, area == 5 ? 1 : area, 2500, 16000, scale);
    for (int col = 0; col < W; ++col) {
        double ridge = 1 - std::fabs(2 * RingFbm(col, 0, 11, 0, seed, 5) - 1);
        // The added height runs from a fifth of `peaks` to all of it, so 80 gives 16 to 80 pixels.
        // Squaring `ridge` keeps the high values to narrow summits. The floor of 24 pixels keeps
        // the range in sight where the map's own skyline is low or flat.
        far[col] = std::max(24.0, far[col] + peaks * (0.2 + 0.8 * ridge * ridge));
    }
    return far;
}

// Sets a common sky first, then lets the area's branch override parts of it and fill in the
// ranges. Whatever a branch leaves alone keeps the default of Ridge or SkyLook. Within a branch
// the ranges are built from the back forwards, since each crest is cut to fit below the one behind
// it. Any number other than 1 to 4 gets the look of the range.
Look LookOf(int area, const Relief& relief) {
    Look l;
    const double seed = area * 11.3;
    l.sky.seed = seed;
    l.sky.zenith = {50, 96, 172};
    l.sky.horizon = {194, 214, 234};
    l.sky.cloudLit = {252, 252, 250};
    l.sky.cloudShade = {150, 162, 188};
    l.sky.cover = 0.42;
    Ridge far, mid, near, hills; // hills: between mid and near where an area has them
    // Each range has its own offset from the area's seed, so that ranges do not repeat one
    // another's pattern.
    hills.seed = seed + 500;
    far.seed = seed + 300;
    mid.seed = seed + 400;
    near.seed = seed + 600;
    switch (area) {
    case 1: { // the valley: blue snowy ranges far off, wooded benches, the meadow
        SetCrest(far, FarCrest(relief, area, 1600, 80, seed), 32);
        Rock(far, {64, 72, 104}, {106, 108, 128}, {154, 144, 138});
        far.snowLine = 0.84;
        far.couloirs = 0.45;
        far.timber = 0.5;
        far.trees = 0.8;
        far.forestShade = {34, 58, 64};
        far.forestLit = {62, 88, 86};
        far.haze = 0.2;
        far.baseHaze = 0.2;
        far.grain = 30;
        std::vector<double> m = Rolling(34, 60, 13, seed + 40);
        Wood(mid, m, 0.1, 20);
        Rock(mid, {60, 76, 70}, {98, 112, 96}, {140, 150, 124});
        mid.timber = 1;
        mid.trees = 1.5;
        mid.forestShade = {22, 56, 36};
        mid.forestLit = {72, 112, 70};
        mid.rocky = 0.3;
        mid.haze = 0.14;
        mid.baseHaze = 0.1;
        std::vector<double> n = Rolling(6, 30, 28, seed + 80);
        // Reads the crest of `mid`, so the call that fills it has to come first. Here `mid` rolls
        // between 34 and 94 pixels and `near` between 6 and 36, so the cut bites only where a low
        // stretch of `mid` meets a swell of `near`.
        Below(n, mid.crest, 4);
        Wood(near, n, 0.45, 16);
        near.trees = 1.6;
        near.timber = 1; // the wood reaches down to the meadow
        Rock(near, {70, 96, 44}, {100, 128, 54}, {140, 160, 76});
        near.slopeShade = {62, 98, 40};
        near.slopeLit = {132, 156, 70};
        near.slopeCover = 2;
        near.forestShade = {30, 60, 34};
        near.forestLit = {96, 128, 62};
        near.rocky = 0.1;
        near.haze = 0.04;
        near.baseHaze = 0.0;
        break;
    }
    case 2: { // sage foothills: tawny slopes, rimrock, junipers, little snow
        l.sky.zenith = {58, 106, 180};
        l.sky.horizon = {204, 216, 226};
        l.sky.cover = 0.34;
        SetCrest(far, FarCrest(relief, area, 1700, 110, seed), 32);
        Rock(far, {84, 92, 122}, {122, 126, 148}, {166, 164, 172});
        far.snowLine = 0.8;
        far.couloirs = 0.3;
        far.timber = 0.4;
        far.trees = 0.7;
        far.forestShade = {74, 86, 112};
        far.forestLit = {94, 106, 126};
        far.haze = 0.28;
        far.baseHaze = 0.18;
        // Foothills: separate rounded hills, not bands.
        std::vector<double> m = Craggy(20, 80, 7, seed + 40, 0.9);
        SetCrest(mid, m, 20);
        Rock(mid, {126, 96, 72}, {178, 142, 104}, {224, 200, 160});
        mid.slopeCover = 2;
        mid.rimrock = 5;
        mid.slopeShade = {160, 128, 88};
        mid.slopeLit = {206, 178, 128};
        mid.scrub = 0;
        mid.scrubColour = {52, 66, 44};
        mid.mottle = 0.1;
        mid.timber = 0.6;
        mid.stand = 0.06;
        mid.broadleaf = 1;
        mid.trees = 0.7;
        mid.forestShade = {70, 78, 62};
        mid.forestLit = {112, 114, 84};
        mid.rocky = 0.3;
        mid.grain = 18;
        mid.haze = 0.1;
        mid.baseHaze = 0.1;
        // Nearer foothills overlapping in front of the far ones.
        std::vector<double> hl = Craggy(6, 56, 11, seed + 60, 1.1);
        // This area has four ranges, and the cuts chain: where `mid` stands 50 pixels high,
        // `hills` reaches at most 44 and `near` at most 40.
        Below(hl, mid.crest, 6);
        SetCrest(hills, hl, 16);
        Rock(hills, {130, 100, 74}, {176, 144, 106}, {220, 198, 156});
        hills.slopeCover = 2;
        hills.rimrock = 4;
        hills.slopeShade = {132, 106, 70};
        hills.slopeLit = {190, 164, 106};
        hills.scrub = 0;
        hills.scrubColour = {54, 70, 44};
        hills.mottle = 0.1;
        // Pinyon and juniper dot the foothills, thickest low down.
        hills.timber = 0.7;
        hills.stand = 0.09;
        hills.broadleaf = 1;
        hills.trees = 0.9;
        hills.forestShade = {50, 62, 40};
        hills.forestLit = {96, 104, 66};
        hills.rocky = 0.3;
        hills.grain = 16;
        hills.haze = 0.04;
        hills.baseHaze = 0.08;
        std::vector<double> n = Rolling(4, 14, 17, seed + 80, 3);
        // `hl` still holds its heights because SetCrest took a copy of it.
        Below(n, hl, 4);
        SetCrest(near, n, 16);
        Rock(near, {134, 104, 78}, {180, 148, 110}, {222, 200, 160});
        near.slopeCover = 2;
        near.slopeShade = {140, 124, 80};
        near.slopeLit = {204, 186, 128};
        near.scrub = 0;
        near.mottle = 0.16;
        near.scrubColour = {120, 126, 92};
        // Single junipers out on the bench.
        near.timber = 1;
        near.stand = 0.05;
        near.broadleaf = 1;
        near.trees = 1.1;
        near.forestShade = {46, 60, 38};
        near.forestLit = {90, 102, 64};
        near.rocky = 0.15;
        near.haze = 0.04;
        break;
    }
    case 3: { // timbered mid-slopes: dark forest, aspen belts, a timberline under the peaks
        l.sky.zenith = {44, 88, 162};
        l.sky.horizon = {184, 206, 230};
        l.sky.cover = 0.5;
        SetCrest(far, FarCrest(relief, area, 2200, 150, seed), 32);
        Rock(far, {70, 78, 104}, {112, 114, 132}, {160, 156, 160});
        far.snowLine = 0.76;
        far.couloirs = 0.4;
        far.timber = 0.34;
        far.forestShade = {40, 62, 70};
        far.forestLit = {72, 94, 96};
        far.haze = 0.2;
        far.baseHaze = 0.18;
        std::vector<double> m = Craggy(34, 84, 12, seed + 40, 1.8);
        SetCrest(mid, m, 20);
        Rock(mid, {62, 64, 70}, {118, 116, 112}, {188, 184, 174});
        mid.timber = 0.78;
        mid.aspen = 0.6;
        mid.forestShade = {20, 50, 32};
        mid.forestLit = {60, 92, 62};
        mid.aspenShade = {140, 100, 26};
        mid.aspenLit = {244, 206, 64};
        mid.haze = 0.12;
        mid.baseHaze = 0.16;
        mid.grain = 24;
        std::vector<double> n = Rolling(12, 22, 19, seed + 80);
        Below(n, mid.crest, 6);
        Wood(near, n, 0.1, 16);
        near.trees = 1.8;
        mid.trees = 1.3;
        Rock(near, {54, 58, 52}, {96, 98, 88}, {146, 144, 130});
        near.timber = 1;
        near.aspen = 0.7;
        near.forestShade = {16, 38, 26};
        near.forestLit = {52, 86, 54};
        near.aspenShade = {152, 118, 34};
        near.aspenLit = {236, 196, 70};
        near.haze = 0.04;
        near.baseHaze = 0.03;
        break;
    }
    case 4: { // winter high country above the timberline: snowfields and rock
        l.sky.zenith = {30, 70, 158};
        l.sky.horizon = {198, 216, 240};
        l.sky.cloudShade = {168, 180, 204};
        l.sky.cover = 0.3;
        SetCrest(far, FarCrest(relief, area, 1800, 150, seed), 32);
        Rock(far, {70, 78, 106}, {110, 114, 136}, {156, 154, 162});
        far.snowLine = 0.55;
        far.ribs = 0.15;
        // Dark timber on the far range's lower slopes, below its timberline.
        far.timber = 0.5;
        far.trees = 0.8;
        far.forestShade = {30, 46, 56};
        far.forestLit = {52, 72, 78};
        far.couloirs = 0.5;
        far.haze = 0.2;
        far.baseHaze = 0.16;
        far.grain = 34;
        // The highest exponent of all the areas: crests may reach 160 pixels, but most of the
        // width stays near the base of 30, which leaves separate horns instead of a wall.
        std::vector<double> m = Craggy(30, 130, 11, seed + 40, 2.4);
        SetCrest(mid, m, 20);
        Rock(mid, {62, 62, 72}, {104, 102, 108}, {164, 160, 158});
        mid.snowLine = 0.3;
        mid.ribs = 0.12;
        mid.timber = 0.5;
        mid.trees = 1.6;
        mid.forestShade = {18, 38, 34};
        mid.forestLit = {44, 70, 60};
        mid.couloirs = 0.45;
        mid.haze = 0.06;
        mid.baseHaze = 0.04;
        mid.grain = 20;
        std::vector<double> n = Rolling(4, 30, 17, seed + 80);
        Below(n, mid.crest, 4);
        SetCrest(near, n, 16);
        near.snowShade = {166, 180, 214};

        Rock(near, {68, 68, 74}, {114, 112, 116}, {168, 166, 168});
        near.snowLine = 0;
        near.rocky = 0.2;
        near.grain = 14;
        near.haze = 0.03;
        break;
    }
    default: { // the range: a meadow under wooded hills, the valley's peaks beyond
        l.sky.cover = 0.3;
        {
            // One summit stands above the rest of the range beyond the
            // targets' side of the meadow.
            std::vector<double> f = FarCrest(relief, area, 1300, 70, seed);
            for (int col = 0; col < W; ++col) {
                double dx = (col - 1250) / 150.0;
                // A bell curve centred on column 1250. It adds 56 to 84 pixels at the middle, the
                // noise roughening its outline, and little more than one pixel 300 columns away.
                // It has died out long before the picture's edges, so it needs no wrapping. It is
                // added before SetCrest so that the body includes the summit.
                f[col] +=
                    70 * std::exp(-dx * dx) * (0.8 + 0.4 * RingFbm(col, 0, 40, 0, seed + 9, 2));
            }
            SetCrest(far, f, 32);
        }
        Rock(far, {72, 82, 112}, {114, 120, 144}, {160, 160, 168});
        far.snowLine = 0.8;
        far.couloirs = 0.3;
        far.timber = 0.5;
        far.trees = 0.9;
        far.forestShade = {40, 60, 70};
        far.forestLit = {92, 118, 108};
        far.haze = 0.22;
        far.baseHaze = 0.06;
        std::vector<double> m = Rolling(20, 28, 12, seed + 40);
        SetCrest(mid, m, 20);
        Rock(mid, {60, 76, 60}, {98, 112, 86}, {140, 150, 116});
        mid.timber = 1;
        mid.aspen = 0.5;
        mid.forestShade = {26, 56, 40};
        mid.forestLit = {62, 96, 60};
        mid.aspenShade = {62, 100, 36};
        mid.aspenLit = {132, 166, 66};
        mid.haze = 0.14;
        mid.baseHaze = 0.12;
        std::vector<double> n = Rolling(3, 10, 20, seed + 80);
        Below(n, mid.crest, 4);
        Wood(near, n, 0.3, 16);
        near.trees = 1.8;
        mid.trees = 1.3;
        Rock(near, {60, 80, 40}, {90, 112, 50}, {130, 150, 70});
        near.timber = 1;
        near.aspen = 0.6;
        near.forestShade = {20, 46, 28};
        near.forestLit = {58, 94, 52};
        near.aspenShade = {64, 104, 36};
        near.aspenLit = {146, 178, 72};
        near.haze = 0.04;
        near.baseHaze = 0.02;
        break;
    }
    }
    // Each range stands clear above the one in front of it.
    for (int col = 0; col < W; ++col)
        far.crest[col] = std::max(far.crest[col], mid.crest[col] + 14);
    // The loop above may have raised the crest after SetCrest smoothed it, so the body is made
    // again to match. The width of 32 is the one each area passes for its far range.
    far.body = pano::Smoothed(far.crest, 32);
    l.ridges = {std::move(far), std::move(mid)};
    // An empty crest marks an area without middle hills. Leaving that ridge out matters, as later
    // code reads a crest value for every column of every ridge in the list.
    if (!hills.crest.empty())
        l.ridges.push_back(std::move(hills));
    l.ridges.push_back(std::move(near));
    return l;
}

} // namespace

// Rows count from the top, so a larger number means a lower horizon and less ground: 530 leaves
// 270 of the 800 rows for it, 440 leaves 360.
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

// `sky` may be null. Otherwise it is resized to one flag per pixel, in the land map's order, and
// ends up true only where open sky shows, with no cloud, ridge or forest tree over it.
assetgen::RgbaImage DrawPanorama(int area, const Relief& relief, std::vector<bool>* sky) {
    Look l = LookOf(area, relief);
    // Waits until LookOf is done, because the far crest can still change at its end.
    for (Ridge& r : l.ridges)
        pano::FindPeaks(r);
    const int horizon = HorizonOf(area);
    const pano::Sun sun;
    pano::GroundSetting ground;
    ground.area = area;
    ground.horizon = horizon;
    ground.seed = area * 11.3;
    // Area 5 borrows the stream of area 1, as it does the skyline. Any other number is used as the
    // index directly, so it must lie within the relief's table.
    ground.streamBearing = relief.streamBearing[area == 5 ? 1 : area];

    pano::Picture picture(std::size_t(W) * pano::H);
    if (sky)
        sky->assign(std::size_t(W) * pano::H, false);
    const int ranges = int(l.ridges.size());
    pano::LandMap land(ranges, horizon);
    std::vector<Col> air(W);
    for (int col = 0; col < W; ++col) {
        // The air over the ranges: the sky's low colour with little of the
        // sun's warm glow in it, so the ranges' feet fade blue, not tan.
        const Col haze = Blend(pano::HazeColour(l.sky, sun, col), l.sky.horizon, 0.75);
        // Kept for each column so that the forests, painted later, fade into the same air as the
        // slopes they stand on.
        air[col] = haze;
        for (int y = 0; y < pano::H; ++y) {
            Col c;
            const std::size_t at = land.at(col, y);
            if (y < horizon) {
                // The row just over the horizon counts as 1, not 0, so a crest of 40 covers the 40
                // rows directly above the ground.
                double above = horizon - y;
                int front = -1;
                // Goes from the nearest range to the farthest and stops at the first that reaches
                // this height. With crests of 20, 60 and 120 from near to far, a pixel 40 above
                // the horizon belongs to the middle one.
                for (int i = ranges - 1; i >= 0 && front < 0; --i)
                    if (above <= l.ridges[std::size_t(i)].crest[col])
                        front = i;
                bool cloud = false;
                // The map holds -1 for sky, the ridge's index for a range, and the number of
                // ranges for ground, so a larger value is nearer to the viewer.
                land.front[at] = std::int8_t(front);
                c = front >= 0 ? pano::RidgePixel(l.ridges[std::size_t(front)], sun, col, above,
                                                  haze, &land.sample[at])
                               : pano::SkyPixel(l.sky, sun, col, y, horizon, &cloud);
                if (sky && front < 0 && !cloud)
                    (*sky)[at] = true;
            } else {
                land.front[at] = std::int8_t(ranges);
                c = pano::GroundPixel(ground, sun, col, y, haze);
            }
            pano::At(picture, col, y) = c;
        }
    }
    // Where the nearest range meets the ground its foot is ragged: brush
    // and the swells of the ground hide a pixel or three of it. A wood's
    // foot is broken by its own trees instead.
    for (int col = 0; col < W; ++col) {
        // The row just above the horizon tells what the nearest range has at its foot in this
        // column.
        if (land.sample[land.at(col, horizon - 1)].forest > 0)
            continue;
        // Noise in 0 to 1 gives a reach of -1 to 3 rows: 0.5 gives 1, 0.7 gives 2, and below 0.45
        // the reach is 0 or less, so the loop does nothing and the edge stays where it was. The
        // grain of about 5 columns makes neighbouring columns move together in small tufts.
        int reach = int(std::floor(4 * pano::Patch(col, 0, 5, ground.seed + 700, 2) - 0.8));
        Col foot = pano::At(picture, col, horizon - 1);
        for (int y = horizon; y < horizon + reach; ++y)
            pano::At(picture, col, y) = foot;
    }
    // Needs the finished land map and the colours of all slopes. Going from far to near lets the
    // trees of a nearer range cover those behind it, and `i` must be the same index the map
    // stores.
    for (int i = 0; i < ranges; ++i)
        pano::PaintForest(l.ridges[std::size_t(i)], i, sun, air, land, picture);
    if (sky) // the trees standing against the sky are not dithered like it
        for (std::size_t i = 0; i < sky->size(); ++i)
            if (land.treed[i])
                (*sky)[i] = false;
    // Comes after the ranges and forests so that bushes and rocks rising past the horizon cover
    // them.
    pano::PaintGroundObjects(ground, sun, l.sky, picture);

    // Blending and scaling may leave fractions or values outside 0 to 255. ToRgba rounds and
    // clamps them here, once, so no rounding builds up between the passes.
    assetgen::RgbaImage out(W, pano::H);
    for (int y = 0; y < pano::H; ++y)
        for (int col = 0; col < W; ++col)
            out.at(col, y) = pano::ToRgba(pano::At(picture, col, y));
    return out;
}

} // namespace art
