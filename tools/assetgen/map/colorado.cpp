/*
 * Turns a terrain into the list of records that make up one map. The terrain's rectangles go in
 * first, then the animal spots, one target range, and the scenery in three passes that each work
 * around what is already decided. Terrain bands 46 to 49, from valley floor to alpine ground,
 * steer nearly every choice. Random numbers come from three generators with fixed seeds, and
 * within each one the order of draws matters: an added or removed draw changes everything drawn
 * after it.
 */
#include "tools/assetgen/map/colorado.h"

#include "tools/assetgen/map/random.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

bool BearWalks(int band) {
    return band >= 46 && band <= 48;
}
bool RamWalks(int band) {
    return band == 48 || band == 49;
}
bool ElkWalks(int band) {
    return band == 46 || band == 47;
}
bool MooseWalks(int band) {
    return band == 46;
}

namespace {

constexpr std::uint64_t kSeed = 0x5EEDC010;
// A multiple of 4, so each species gets 15 spots of each of its four spot types.
constexpr int kSpotsPerSpecies = 60;
constexpr double kGrid = 100.0;

// The extra 12 keeps things off the bank as well as out of the river itself.
bool InWater(const Terrain& t, double x, double y) {
    return t.riverDistance(x, y) < t.riverWidth(x, y) + 12;
}

MapRecord Point(int type, double x, double y) {
    return {type, float(x), float(y), 0, 0};
}

// A random point of the plane (kept off the edges) that satisfies `ok`.
template <class Ok> MapPoint Pick(Random& rng, const Terrain& t, Ok ok) {
    // Water is tested before ok, so a condition that draws random numbers uses them up only on dry
    // points. Each rejected try also advances the shared generator.
    for (int tries = 0; tries < 100000; ++tries) {
        double x = rng.uniform(300, 9700), y = rng.uniform(300, 9700);
        if (!InWater(t, x, y) && ok(x, y))
            return {x, y};
    }
    // After 100000 misses the middle of the range is returned without being checked against ok.
    return {5000, 5000};
}

std::vector<MapPoint> Spots(Random& rng, const Terrain& t, int species) {
    std::vector<MapPoint> out;
    // Elk gather: their spots lie around a few herd grounds.
    std::vector<MapPoint> herds;
    if (species == 2)
        for (int h = 0; h < 4; ++h)
            herds.push_back(Pick(rng, t, [&](double x, double y) {
                return ElkWalks(t.band(x, y)) && t.band(x, y) == 47;
            }));
    while (int(out.size()) < kSpotsPerSpecies) {
        MapPoint p;
        switch (species) {
        case 0: // bear: valley to forest, mostly in the trees
            p = Pick(rng, t, [&](double x, double y) {
                int b = t.band(x, y);
                // The roll is made only for band 46, where about 30% of candidates pass; bands 47
                // and 48 pass at once.
                return BearWalks(b) && (b != 46 || rng.uniform() < 0.3);
            });
            break;
        case 1: // ram: the alpine ground, a few on the high forest's edge
            p = Pick(rng, t, [&](double x, double y) {
                int b = t.band(x, y);
                return b == 49 || (b == 48 && t.height(x, y) > 0.7 && rng.uniform() < 0.2);
            });
            break;
        case 2: { // elk: near a herd ground
            // Spots take the herd grounds in turn, so spots 0, 4, 8 and so on share ground 0. The
            // caller numbers spot types with the same i % 4, so all spots around one ground get
            // the same type.
            const MapPoint& h = herds[out.size() % herds.size()];
            p = Pick(rng, t, [&](double x, double y) {
                double dx = x - h.x, dy = y - h.y;
                return dx * dx + dy * dy < 1200.0 * 1200.0 && ElkWalks(t.band(x, y));
            });
            break;
        }
        default: // moose: the valley floor, mostly near the water
            p = Pick(rng, t, [&](double x, double y) {
                return MooseWalks(t.band(x, y)) &&
                       (t.riverDistance(x, y) < 900 || rng.uniform() < 0.3);
            });
            break;
        }
        out.push_back(p);
    }
    return out;
}

// Picks a value with a chance proportional to its weight, using a single draw. Weights need not
// add up to 1, but the list must not be empty. With weights 5, 3, 2 and a roll of 0.6, r starts at
// 6, misses the 5, drops to 1 and falls under the 3, so the second value is returned.
int Choose(Random& rng, std::initializer_list<std::pair<int, double>> weights) {
    double total = 0;
    for (auto& w : weights)
        total += w.second;
    double r = rng.uniform() * total;
    for (auto& w : weights) {
        if (r < w.second)
            return w.first;
        r -= w.second;
    }
    // Rounding in the subtractions can leave r no smaller than the last weight; the first value
    // then stands in.
    return weights.begin()->first;
}

} // namespace

std::vector<MapRecord> BuildColoradoMap(const Terrain& t) {
    using namespace maptype;
    std::vector<MapRecord> records;
    for (const TerrainRect& r : t.rectangles())
        records.push_back({r.type, float(r.x1), float(r.y1), float(r.x2), float(r.y2)});

    Random rng(kSeed);
    std::vector<MapPoint> spots[4];
    for (int s = 0; s < 4; ++s)
        spots[s] = Spots(rng, t, s);
    // The order must match the species numbers in Spots, and each base type must be followed by
    // three more of its kind.
    const int base[4] = {kBearSpot, kRamSpot, kElkSpot, kMooseSpot};
    for (int i = 0; i < kSpotsPerSpecies; ++i)
        for (int s = 0; s < 4; ++s)
            records.push_back(
                Point(base[s] + i % 4, spots[s][std::size_t(i)].x, spots[s][std::size_t(i)].y));

    // The target range: open low ground a short walk from the start.
    MapPoint range{0, 0};
    // Searches in steps of about 5 degrees around (5000, 5000), at distances from 1100 to 1296
    // that repeat every 50 steps. A found x is at least 3704, so 0 can mark "not found yet".
    for (int k = 0; k < 720 && range.x == 0; ++k) {
        double angle = 0.7 + k * 0.0873, d = 1100 + 4 * (k % 50);
        double x = 5000 + d * std::cos(angle), y = 5000 + d * std::sin(angle);
        if (t.band(x, y) <= 47 && t.riverDistance(x, y) > 300)
            range = {x, y};
    }
    records.push_back(Point(kTargetRange, range.x, range.y));

    // Scenery on a jittered grid: density and kind follow the band, with
    // groves and clearings from a noise field.
    const double treeChance[4] = {0.10, 0.33, 0.62, 0.10};
    const double otherChance[4] = {0.045, 0.06, 0.05, 0.12};
    for (int j = 0; j < int(kMapSize / kGrid); ++j)
        for (int i = 0; i < int(kMapSize / kGrid); ++i) {
            // Jitter of 45 in a half cell of 50 keeps each point in its own cell, so neighbours
            // stay at least 10 apart.
            double x = (i + 0.5) * kGrid + rng.uniform(-45, 45);
            double y = (j + 0.5) * kGrid + rng.uniform(-45, 45);
            double treeRoll = rng.uniform(), otherRoll = rng.uniform();
            if (InWater(t, x, y))
                continue;
            double rx = x - range.x, ry = y - range.y;
            if (rx * rx + ry * ry < 250.0 * 250.0)
                continue; // the range is kept clear
            int band = t.band(x, y);
            // Index into the two chance tables, which hold entries for bands 46 to 49 only.
            int b = band - 46;
            double grove = FractalNoise(x / 900.0, y / 900.0, kSeed + 3, 3);
            // Near water the chance of non-tree scenery triples, in band 46 from 0.045 to 0.135.
            bool nearWater = t.riverDistance(x, y) < 350;
            // Noise scales the base chance: in band 48 a grove value of 0.5 leaves 0.62 as it is,
            // while 0 cuts it to 0.124.
            if (treeRoll < treeChance[b] * (0.2 + 1.6 * grove)) {
                int type = kSpruce;
                switch (band) {
                case 46:
                    type = Choose(rng, {{kAspen, 5}, {kSpruce, 3}, {kPine, 2}});
                    break;
                case 47:
                    type = Choose(rng, {{kPine, 11}, {kAspen, 6}, {kFir, 2}, {kSnag, 1}});
                    break;
                case 48:
                    type = Choose(rng, {{kSpruce, 10}, {kFir, 8}, {kAspen, 1}, {kSnag, 1}});
                    break;
                default:
                    type = Choose(rng, {{kSnag, 1}, {kSpruce, 1}});
                    break;
                }
                records.push_back(Point(type, x, y));
            } else if (otherRoll < otherChance[b] * (nearWater ? 3 : 1)) {
                int type = kBoulder;
                if (nearWater && band == 46)
                    type = Choose(rng, {{kWillow, 3}, {kWillow2, 3}, {kShrub, 1}, {kBoulder, 1}});
                else
                    switch (band) {
                    case 46:
                        type = Choose(rng, {{kShrub, 4}, {kBoulder, 2}, {kLog, 1}});
                        break;
                    case 47:
                        type = Choose(rng, {{kBoulder, 3}, {kShrub, 3}, {kLog, 1}, {kStump, 1}});
                        break;
                    case 48:
                        type = Choose(
                            rng,
                            {{kLog, 4}, {kStump, 2}, {kStump2, 1}, {kBoulder, 2}, {kShrub, 1}});
                        break;
                    default:
                        type = Choose(rng, {{kBoulder, 4}, {kOutcrop, 4}, {kShrub, 1}});
                        break;
                    }
                records.push_back(Point(type, x, y));
            }
        }

    // Above the timberline the grid leaves wide bare stretches. A second
    // pass of rocks and shrubs fills them, so that nearly wherever a hunt
    // starts up there something stands within its view; it draws on its own
    // random sequence, so the rest of the map stays as it was.
    Random high(kSeed + 49);
    for (int j = 0; j < int(kMapSize / kGrid); ++j)
        for (int i = 0; i < int(kMapSize / kGrid); ++i) {
            double x = (i + 0.5) * kGrid + high.uniform(-45, 45);
            double y = (j + 0.5) * kGrid + high.uniform(-45, 45);
            double roll = high.uniform();
            if (t.band(x, y) != 49 || InWater(t, x, y) || roll >= 0.22)
                continue;
            double rx = x - range.x, ry = y - range.y;
            if (rx * rx + ry * ry < 250.0 * 250.0)
                continue;
            records.push_back(
                Point(Choose(high, {{kBoulder, 4}, {kOutcrop, 3}, {kShrub, 2}}), x, y));
        }

    // Then every place up there still bare gets a rock, an outcrop or a
    // stunted tree of its own: a hunt builds only what lies within 150, and
    // from any point of a 75-unit lattice something stands within 90.
    constexpr double kFill = 75, kReach = 90, kCell = 150;
    std::vector<std::vector<MapPoint>> cells(std::size_t(kMapSize / kCell + 1) *
                                             std::size_t(kMapSize / kCell + 1));
    // Equals the row length used to size cells, so every index from cellOf fits.
    const int side = int(kMapSize / kCell) + 1;
    auto cellOf = [&](double x, double y) {
        int cx = std::clamp(int(x / kCell), 0, side - 1),
            cy = std::clamp(int(y / kCell), 0, side - 1);
        return std::size_t(cy) * std::size_t(side) + std::size_t(cx);
    };
    // Only scenery counts as cover, not animal spots or the range. This relies on the scenery
    // types forming one run from kSpruce to kWillow2.
    for (const MapRecord& r : records)
        if (r.type >= kSpruce && r.type <= kWillow2)
            cells[cellOf(r.a, r.b)].push_back({r.a, r.b});
    auto covered = [&](double x, double y) {
        // Buckets are 150 wide and the reach is 90, so the 3 by 3 block around a point holds
        // everything that could cover it.
        int cx = int(x / kCell), cy = int(y / kCell);
        for (int j = cy - 1; j <= cy + 1; ++j)
            for (int i = cx - 1; i <= cx + 1; ++i) {
                if (i < 0 || j < 0 || i >= side || j >= side)
                    continue;
                for (const MapPoint& p : cells[std::size_t(j) * std::size_t(side) + std::size_t(i)])
                    if (std::hypot(p.x - x, p.y - y) <= kReach)
                        return true;
            }
        return false;
    };
    Random fill(kSeed + 149);
    for (double y = kFill / 2; y < kMapSize; y += kFill)
        for (double x = kFill / 2; x < kMapSize; x += kFill) {
            // Jitter and type are drawn before any test, so each lattice point uses the same
            // number of draws whether or not it is filled.
            double jx = fill.uniform(-20, 20), jy = fill.uniform(-20, 20);
            int type = Choose(fill, {{kBoulder, 4}, {kOutcrop, 3}, {kShrub, 2}, {kSnag, 1}});
            if (t.band(x, y) != 49 || covered(x, y))
                continue;
            // The shift is at most about 28, so a new piece still covers the lattice point it was
            // placed for.
            double px = x + jx, py = y + jy;
            if (InWater(t, px, py) || std::hypot(px - range.x, py - range.y) < 250)
                continue;
            records.push_back(Point(type, px, py));
            // Registered at once so that later lattice points see it: an unshifted piece is 75
            // from the next point, within reach, and that point is skipped.
            cells[cellOf(px, py)].push_back({px, py});
        }
    return records;
}

} // namespace assetgen
