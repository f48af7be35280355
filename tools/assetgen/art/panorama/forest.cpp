#include "tools/assetgen/art/panorama/forest.h"

#include <algorithm>
#include <cmath>

namespace art::pano {

namespace {

// Where one tree may paint: never over a nearer range, and on the ground
// only for the nearest range's trees, and never below the tree's own foot.
struct Canvas {
    LandMap& land;
    Picture& picture;
    int index;
    bool put(int x, int y, int footY, Col c) const {
        if (y < 0 || y >= H || y > footY)
            return false;
        if (y < land.horizon ? land.front[land.at(x, y)] > index : index != land.ranges - 1)
            return false;
        At(picture, x, y) = c;
        land.treed[land.at(x, y)] = true;
        return true;
    }
};

struct TreeLook {
    double cx, footY, h, w;
    double lit;  // the land's light where the tree stands
    double tone; // the tree's own and its stand's offset
    double haze; // share of the air over it
    bool snowy;
    double seed;
};

// A spruce or fir: a narrow spire of branch tiers, each tier wider at its
// foot than at its top so that the outline is toothed, the sunward half lit.
void Spruce(const Canvas& cv, const Ridge& r, const TreeLook& t, double side, Col air) {
    const double tipY = t.footY - t.h;
    const int tiers = std::max(2, int(std::round(t.h / 2.6)));
    const double phase = CellHash(int(t.seed), 6, 9) * 0.4;
    const Col mid = Blend(r.forestShade, r.forestLit, 0.5);
    for (int y = int(std::floor(tipY)); y <= int(std::floor(t.footY)); ++y) {
        double down = std::clamp((y + 0.5 - tipY) / t.h, 0.0, 1.0); // 0 tip .. 1 foot
        double tier = std::fmod(down * tiers + phase, 1.0);         // 0 top .. 1 foot of a tier
        double half = t.w / 2 * std::pow(down, 0.85) * (0.62 + 0.38 * tier);
        if (down * t.h < 1.2)
            half = 0.5; // the leader at the very top
        for (int x = int(std::floor(t.cx - half)); x <= int(std::floor(t.cx + half)); ++x) {
            double dx = x + 0.5 - t.cx;
            if (std::fabs(dx) > half + 0.01)
                continue;
            // The sun catches the upper, outer needles of each tier on the
            // sunward side; inside and down the crown it is dark.
            double out = std::fabs(dx) / std::max(0.5, half);
            bool sunward = dx * side < 0;
            double v = t.lit * 0.4 + 0.34 + t.tone - down * 0.3 +
                       (sunward ? (tier < 0.55 ? 0.2 : 0.06) * (0.4 + out) : -0.14 * out);
            Col c = Tone(r.forestShade, mid, r.forestLit, Posterise(v, 3, 0.5));
            if (t.snowy && tier < 0.45 && (sunward || out < 0.4))
                c = Blend(r.snowShade, r.snowLit, t.lit * 0.7);
            cv.put(x, y, int(std::floor(t.footY)), Blend(c, air, t.haze));
        }
    }
}

// A round broadleaf crown of a few lobes, lit on its upper sunward side and
// shaded underneath, on a short pale trunk where the crown is big enough.
void RoundCrown(const Canvas& cv, const TreeLook& t, Tones k, double side, Col air,
                bool paleTrunk) {
    const double rad = t.w / 2;
    const double cy = t.footY - t.h + rad;
    struct Lobe {
        double x, y, r;
    };
    Lobe lobes[3] = {{0, 0, rad}, {0, 0, 0}, {0, 0, 0}};
    int n = 1;
    for (int i = 1; i < 3; ++i) {
        double a = CellHash(int(t.seed), i, 21), b = CellHash(int(t.seed), i, 22);
        if (rad < 1.6 && i > 1)
            break;
        lobes[n++] = {(a - 0.5) * rad * 1.4, (b - 0.2) * rad * 0.7, rad * (0.55 + 0.3 * b)};
    }
    const int footY = int(std::floor(t.footY));
    if (paleTrunk && rad >= 1.8) {
        // The white bark, shaded on the side away from the sun, with the
        // dark scars low down.
        const Col bark = Blend({222, 218, 204}, air, t.haze),
                  shade = Blend({150, 146, 140}, air, t.haze);
        const int x = int(std::floor(t.cx));
        for (int y = int(std::floor(cy + rad * 0.7)); y <= footY; ++y) {
            bool scar = CellHash(x, y, int(t.seed)) < 0.18;
            cv.put(x, y, footY, scar ? shade : bark);
            if (rad >= 3)
                cv.put(x + (side > 0 ? 1 : -1), y, footY, shade);
        }
    }
    const int y0 = int(std::floor(cy - rad * 1.3)), y1 = int(std::ceil(cy + rad * 1.3));
    const int x0 = int(std::floor(t.cx - rad * 1.8)), x1 = int(std::ceil(t.cx + rad * 1.8));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            double px = x + 0.5 - t.cx, py = y + 0.5 - cy;
            bool inside = false;
            double lobeUp = 0;
            for (int i = 0; i < n && !inside; ++i) {
                double dx = px - lobes[i].x, dy = py - lobes[i].y;
                if (dx * dx + dy * dy * 1.25 < lobes[i].r * lobes[i].r) {
                    inside = true;
                    lobeUp = -dy / lobes[i].r;
                }
            }
            if (!inside)
                continue;
            double v = 0.42 + t.tone + lobeUp * 0.3 - (px / rad) * side * 0.35 - (py / rad) * 0.2 +
                       (t.lit - 0.5) * 0.4;
            Col c = Tone(k.shade, k.mid, k.lit, Posterise(v, 3, 0.5));
            cv.put(x, y, footY, Blend(c, air, t.haze));
        }
}

// The ground's shadow of a tree standing out on the meadow.
void FootShadow(Picture& picture, const LandMap& land, double cx, int footY, double w,
                double side) {
    for (int y = footY + 1; y <= footY + 1 && y < H; ++y)
        for (int x = int(std::floor(cx - w * 0.4 - side * w * 0.5));
             x <= int(std::floor(cx + w * 0.4 - side * w * 0.5)); ++x)
            if (y >= land.horizon)
                At(picture, x, y) = Scale(At(picture, x, y), 0.72);
}

} // namespace

namespace {

// One tree of the range standing at `foot` pixels over the horizon (below
// it: out on the ground in front of the wood).
struct Planter {
    const Ridge& r;
    const Sun& sun;
    const std::vector<Col>& haze;
    LandMap& land;
    Picture& picture;
    int index;

    void tree(double cx, double foot, const RidgeSample& at, double grow, int i, int row,
              int salt) const {
        const Canvas cv{land, picture, index};
        const double size = r.trees;
        const int col = Wrap(int(std::floor(cx)));
        const double side = sun.side(col);
        const double stand = Patch(cx, foot, 26 * size, r.seed + 90, 2) - 0.5;
        // The wood steps back up the slope in rows of stands, each lighter
        // and hazier than the one in front of it.
        const double step =
            std::floor((foot + (Patch(cx, 0, 30, r.seed + 96, 2) - 0.5) * 10 * size) / (9 * size));
        TreeLook t;
        t.cx = cx;
        t.footY = land.horizon - foot + 0.5;
        t.lit = at.lit;
        t.tone = stand * 0.3 + (CellHash(i, row, salt + 3) - 0.5) * 0.12 +
                 (r.wooded ? std::fmod(std::fabs(step), 2.0) * 0.08 : 0);
        // The rows farther up the slope lie farther off: a little hazier.
        t.haze = std::clamp(at.haze + (r.wooded ? 0.1 : 0.04) * (1 - at.depth) +
                                (r.wooded ? std::max(0.0, step) * 0.025 : 0),
                            0.0, 0.9);
        t.snowy = at.snowy && r.snowLine <= 0.6; // only winter snow stays on the crowns
        t.seed = CellHash(i, row, salt + 4) * 100000;
        const Col air = haze[col];
        const double hp = CellHash(i, row, salt + 5);
        const double grove =
            r.aspen > 0 ? AspenGrove(r, cx, std::max(0.0, foot)) - AspenEdge(r) : -1;
        const bool aspen =
            grove > (hp - 0.5) * 0.04 && at.forest > 2 && CellHash(i, row, salt + 2) < 0.8;
        const bool broad =
            !aspen && r.broadleaf > 0 &&
            (r.stand < 0.5 || CellHash(i, row, salt + 6) <
                                  r.broadleaf * 2 * Patch(cx, foot, 30 * size, r.seed + 95, 2));
        if (aspen || broad) {
            // Broadleaf crowns come in clumps of every size: bigger where
            // the grove or the clump is thick.
            double thick = aspen ? std::clamp(grove * 8, 0.0, 1.0) : 0.5;
            t.w = size * (3.2 + 1.8 * hp) * (0.85 + 0.5 * thick) * grow;
            // Aspen stand tall on their white trunks; other broadleaves
            // are crowns almost to the ground.
            t.h = t.w * (aspen ? 1.5 + 0.5 * CellHash(i, row, salt + 7)
                               : 1.1 + 0.3 * CellHash(i, row, salt + 7));
            Tones k;
            if (aspen) {
                // Whole groves turn at their own pace: some gone orange,
                // some still yellow-green.
                const bool autumn = r.aspenLit.r > r.aspenLit.g;
                double turn =
                    Patch(cx, foot, 40, r.seed + 43, 1) + (CellHash(i, row, salt + 8) - 0.5) * 0.3;
                Col lit = !autumn       ? r.aspenLit
                          : turn < 0.4  ? Blend(r.aspenLit, {236, 150, 40}, 0.4)
                          : turn > 0.62 ? Blend(r.aspenLit, {170, 180, 60}, 0.4)
                                        : r.aspenLit;
                // The shaded underside stays warm: the leaves glow with the light
                // through them.
                k = {Blend(r.aspenShade, lit, 0.3), Blend(r.aspenShade, lit, 0.7), lit};
                t.haze *= 0.6; // the gold carries through the air
            } else {
                // Leafy green in a wood; pinyon and juniper in open woodland
                // keep their own dark olive.
                Col lit = r.stand < 0.5 ? r.forestLit : Blend(r.forestLit, {150, 170, 80}, 0.45);
                k = {Blend(r.forestShade, lit, 0.2), Blend(r.forestShade, lit, 0.6), lit};
            }
            // The aspens' pale trunks show under their crowns.
            RoundCrown(cv, t, k, side, air, aspen);
        } else {
            // Old stands rise above young ones along the wood, and here and
            // there a tall spruce stands up out of the canopy.
            double age = 0.75 + 0.6 * Patch(cx, 0, 90, r.seed + 97, 2);
            double emergent = CellHash(i, row, salt + 9) < 0.05 ? 1.5 : 1.0;
            t.h =
                size * (6.5 + 4 * hp) * (1 + stand * 0.5) * grow * (r.wooded ? age : 1) * emergent;
            t.w = t.h * (0.52 + 0.12 * CellHash(i, row, salt + 7));
            Spruce(cv, r, t, side, air);
        }
        if (foot < 1 && index == land.ranges - 1)
            FootShadow(picture, land, cx, int(std::floor(t.footY)), t.w, side);
    }
};

} // namespace

void PaintForest(const Ridge& r, int index, const Sun& sun, const std::vector<Col>& haze,
                 LandMap& land, Picture& picture) {
    if (r.timber <= 0 && !r.wooded)
        return;
    const Planter plant{r, sun, haze, land, picture, index};
    const double size = r.trees;
    const double rowStep = 4.0 * size;
    const int slots = int(std::round(W / (3.2 * size)));
    const double slot = double(W) / slots;
    const double tallest = size * 12;
    double highest = 0;
    for (double v : r.crest)
        highest = std::max(highest, v);
    const int s = int(r.seed * 31);
    const int firstRow = int(std::ceil((highest + 2) / rowStep));
    // Farther rows up the slope first, the nearer rows over their feet.
    for (int row = firstRow; row >= 0; --row) {
        for (int i = 0; i < slots; ++i) {
            double cx = (i + CellHash(i, row, s)) * slot;
            double foot = (row + (CellHash(i, row, s + 1) - 0.5) * 0.8) * rowStep;
            int fy = int(std::floor(land.horizon - foot));
            int col = Wrap(int(std::floor(cx)));
            if (fy < 0 || fy >= land.horizon)
                continue;
            RidgeSample at;
            int front = land.front[land.at(col, fy)];
            if (front == index) {
                at = land.sample[land.at(col, fy)];
            } else if (front > index && front < land.ranges) {
                // Behind the crest of a nearer range: the tree's top may
                // still show over it.
                int topY = int(std::floor(land.horizon - foot - tallest));
                if (topY < 0 || land.front[land.at(col, topY)] > index)
                    continue;
                RidgePixel(r, sun, col, foot, haze[col], &at);
            } else {
                continue;
            }
            double pick = CellHash(i, row, s + 2);
            if (at.forest <= -1)
                continue;
            if (at.forest <= 0) {
                // Above the timberline: single trees and small clumps,
                // thinning out as they climb.
                double climb = 1 + at.forest;
                if (pick > 0.3 * climb * climb || Patch(cx, foot, 14, r.seed + 72, 1) < 0.45)
                    continue;
            } else if (pick >
                       (r.stand >= 0.5
                            ? r.stand
                            : r.stand * 3.5 *
                                  Smoothstep(0.45, 0.8, Patch(cx, foot, 80, r.seed + 98, 2)))) {
                // (Open woodland gathers in patches, with bare slopes between.)
                continue;
            }
            plant.tree(cx, foot, at, 1, i, row, s);
            // Aspen groves are close-set: a second crown between the rows.
            if (r.aspen > 0 && at.forest > 4 &&
                AspenGrove(r, cx + slot / 2, foot + rowStep / 2) > AspenEdge(r) + 0.02)
                plant.tree(cx + slot / 2, foot + rowStep / 2, at, 1, i, row, s + 50);
        }
    }
    if (!r.wooded || index != land.ranges - 1)
        return;
    // The wood's edge on the ground: single trees and little groups stand
    // out in front of it, more in some stretches than in others.
    for (int band = 1; band <= 5; ++band) // the farther ones first
        for (int i = 0; i < slots; ++i) {
            double out = 1 + CellHash(i, -1, s + 1) * 5; // pixels in front of the wood
            if (int(out) != band)
                continue;
            double cx = (i + CellHash(i, -1, s)) * slot;
            int col = Wrap(int(std::floor(cx)));
            std::size_t edgeAt = land.at(col, land.horizon - 1);
            if (land.front[edgeAt] != index || land.sample[edgeAt].forest <= 0)
                continue;
            double edge = Patch(cx, 0, 36, r.seed + 74, 2);
            if (CellHash(i, -1, s + 2) > (0.8 - out * 0.1) * Smoothstep(0.35, 0.6, edge))
                continue;
            plant.tree(cx, -out, land.sample[edgeAt], 1 + out * 0.04, i, -1, s);
        }
}

} // namespace art::pano
