/*
 * Builds the map's terrain once and answers queries on it. The constructor lays the river, samples
 * the height at each cell centre, sorts the cells into bands by quantile and turns the bands into
 * rectangles. The steps must keep this order, since rawHeight reads the river and the bands come
 * from the sampled heights. Afterwards height computes its answer afresh from noise and river,
 * while band looks it up in the stored cells.
 */
#include "tools/assetgen/map/terrain.h"

#include "tools/assetgen/map/random.h"

#include <algorithm>
#include <cmath>

namespace assetgen {
namespace {

constexpr int kCells = 41; // centres 0, 250, ... 10000
constexpr std::uint64_t kSeed = 0xC0104AD0;
// Shares of the plane below each threshold: valley, foothills, forest; the rest is alpine.
constexpr double kBandQuantiles[3] = {0.36, 0.62, 0.85};

// The nearest point is a + t * (b - a), with t clamped so that points beyond an end measure to
// that end. From (14, 3) to the segment (0, 0) to (10, 0), t is 1.4, cut to 1, and the distance is
// 5. A segment of no length counts as the point a.
double SegmentDistance(MapPoint p, MapPoint a, MapPoint b, double* along) {
    double dx = b.x - a.x, dy = b.y - a.y;
    double len2 = dx * dx + dy * dy;
    double t = len2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / len2, 0.0, 1.0) : 0;
    if (along)
        *along = t;
    double cx = a.x + t * dx - p.x, cy = a.y + t * dy - p.y;
    return std::sqrt(cx * cx + cy * cy);
}

// Extents stop at the map's edge, so the outer cells are half as wide: cell 0 spans 0 to 125, cell
// 1 spans 125 to 375.
double CellExtentLow(int k) {
    return std::max(0.0, k * kCellSize - kCellSize / 2);
}
double CellExtentHigh(int k) {
    return std::min(kMapSize, k * kCellSize + kCellSize / 2);
}

} // namespace

Terrain::Terrain() {
    // The river comes down from the north-east high ground and leaves the
    // map to the south, meandering through the valley east of the centre.
    const MapPoint course[] = {{9700, 9900}, {8300, 8200}, {7100, 6900}, {6300, 5600},
                               {5900, 4300}, {5200, 2900}, {4700, 1500}, {4500, 0}};
    for (std::size_t s = 0; s + 1 < std::size(course); ++s) {
        MapPoint a = course[s], b = course[s + 1];
        double dx = b.x - a.x, dy = b.y - a.y, len = std::sqrt(dx * dx + dy * dy);
        double nx = -dy / len, ny = dx / len;
        for (int k = 0; k < 10; ++k) {
            double t = k / 10.0;
            // A sideways offset along the segment's unit normal; it is zero at k = 0 so that the
            // path still passes through each course point.
            double wiggle = 160 * std::sin((s * 10 + k) * 0.9) * (k == 0 ? 0 : 1);
            river_.push_back({a.x + dx * t + nx * wiggle, a.y + dy * t + ny * wiggle});
        }
    }
    river_.push_back(course[std::size(course) - 1]);

    // Band thresholds from the quantiles of the cell heights.
    std::vector<double> heights;
    for (int j = 0; j < kCells; ++j)
        for (int i = 0; i < kCells; ++i)
            heights.push_back(rawHeight(i * kCellSize, j * kCellSize));
    std::vector<double> sorted = heights;
    std::sort(sorted.begin(), sorted.end());
    // Of the 1681 sorted heights the first threshold is number 604, counted from 0, since 0.36 *
    // 1680 = 604.8 is cut to a whole number.
    for (int t = 0; t < 3; ++t)
        thresholds_[t] = sorted[std::size_t(kBandQuantiles[t] * (sorted.size() - 1))];
    cells_.resize(heights.size());
    for (std::size_t c = 0; c < heights.size(); ++c) {
        double h = heights[c];
        cells_[c] = h < thresholds_[0]   ? 46
                    : h < thresholds_[1] ? 47
                    : h < thresholds_[2] ? 48
                                         : 49;
    }
    // The river itself is always valley floor.
    for (int j = 0; j < kCells; ++j)
        for (int i = 0; i < kCells; ++i)
            if (riverDistance(i * kCellSize, j * kCellSize) < 200)
                cells_[std::size_t(j * kCells + i)] = 46;

    // Rectangles: runs of equal cells along each row, merged.
    for (int j = 0; j < kCells; ++j) {
        int i = 0;
        while (i < kCells) {
            int type = cells_[std::size_t(j * kCells + i)];
            int end = i;
            while (end + 1 < kCells && cells_[std::size_t(j * kCells + end + 1)] == type)
                ++end;
            // Type 46 needs no rectangle, because band falls back to it. A run over cells 2 to 4
            // spans x from 375 to 1125.
            if (type != 46)
                rects_.push_back({type, CellExtentLow(i), CellExtentLow(j), CellExtentHigh(end),
                                  CellExtentHigh(j)});
            i = end + 1;
        }
    }
}

double Terrain::rawHeight(double x, double y) const {
    double u = x / kMapSize, v = y / kMapSize;
    double noise = FractalNoise(u * 5.0, v * 5.0, kSeed, 5);
    // Folding the noise about 0.5 gives 1 at that value and 0 at either extreme, so crests follow
    // the line where the noise crosses 0.5.
    double ridges = 1 - std::abs(2 * FractalNoise(u * 3.0 + 11, v * 3.0 + 5, kSeed + 1, 4) - 1);
    double slope = 0.38 * v + 0.30 * (1 - u) - 0.15 * (u * (1 - v));
    // 1 on the river and about 0.37 at a distance of 1700, so the valley lowers the ground by 0.6
    // and 0.22 there.
    double valley = std::exp(-std::pow(riverDistance(x, y) / 1700.0, 2));
    return slope + 1.3 * noise + 0.45 * ridges - 0.6 * valley;
}

double Terrain::height(double x, double y) const {
    // The margins leave room below the first threshold and above the last; raw heights beyond them
    // flatten to 0 or 1.
    double lo = thresholds_[0] - 0.35, hi = thresholds_[2] + 0.25;
    return std::clamp((rawHeight(x, y) - lo) / (hi - lo), 0.0, 1.0);
}

double Terrain::riverDistance(double x, double y) const {
    double best = 1e18;
    for (std::size_t s = 0; s + 1 < river_.size(); ++s)
        best = std::min(best, SegmentDistance({x, y}, river_[s], river_[s + 1], nullptr));
    return best;
}

double Terrain::riverWidth(double x, double y) const {
    // Narrow near the source in the north-east, broad where it leaves in the south.
    double downstream = std::clamp((9900 - y) / 9900.0, 0.0, 1.0);
    // Gives 12 from y = 9900 upwards, 32 at y = 4950 and 52 at y = 0; x plays no part.
    return 12 + 40 * downstream;
}

int Terrain::cellBand(int i, int j) const {
    return cells_[std::size_t(j * kCells + i)];
}

int Terrain::band(double x, double y) const {
    int best = 46;
    // The index of the nearest cell centre. Its neighbours are tested as well because adjoining
    // cells share their edge: x = 375 belongs to cells 1 and 2, and the higher band wins.
    int i0 = int(std::floor((x + kCellSize / 2) / kCellSize));
    int j0 = int(std::floor((y + kCellSize / 2) / kCellSize));
    for (int j = j0 - 1; j <= j0 + 1; ++j)
        for (int i = i0 - 1; i <= i0 + 1; ++i) {
            if (i < 0 || j < 0 || i >= kCells || j >= kCells)
                continue;
            if (x >= CellExtentLow(i) && x <= CellExtentHigh(i) && y >= CellExtentLow(j) &&
                y <= CellExtentHigh(j))
                best = std::max(best, cellBand(i, j));
        }
    return best;
}

const Terrain& ColoradoTerrain() {
    static const Terrain terrain;
    return terrain;
}

} // namespace assetgen
