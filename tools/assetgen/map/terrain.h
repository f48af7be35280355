// The mountain area of the map: a height field over the 10000 x 10000 plane
// (x east, y north), a river valley, and the four terrain bands the map file
// stores as rectangles: 46 valley floor, 47 foothills, 48 forest, 49 alpine.
//
// The panoramas use the same field so that the far mountains agree with the map.
#pragma once

#include <vector>

namespace assetgen {

inline constexpr double kMapSize = 10000.0;
inline constexpr double kCellSize = 250.0; // terrain cells, centred on multiples of 250

struct TerrainRect {
    int type = 46;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

struct MapPoint {
    double x = 0, y = 0;
};

class Terrain {
public:
    Terrain();

    // Continuous height, 0 (lowest) to 1 (highest).
    double height(double x, double y) const;
    // Distance to the river's middle line.
    double riverDistance(double x, double y) const;
    // Half width of the river water at that point (0 where it is a brook).
    double riverWidth(double x, double y) const;
    const std::vector<MapPoint>& riverPath() const { return river_; }

    // The band the map file gives this point: the largest type among the
    // rectangles containing it (bounds inclusive), 46 where none does.
    int band(double x, double y) const;
    // The 47-49 rectangles, non-overlapping, as written into the map file.
    const std::vector<TerrainRect>& rectangles() const { return rects_; }
    // Height limits between the bands: below the first is 46, and so on.
    double threshold(int i) const { return thresholds_[i]; }

private:
    int cellBand(int i, int j) const;
    double rawHeight(double x, double y) const;

    std::vector<MapPoint> river_;
    double thresholds_[3] = {0, 0, 0};
    std::vector<int> cells_; // band of each cell, (kCells x kCells)
    std::vector<TerrainRect> rects_;
};

// The one terrain of the game's map, built once.
const Terrain& ColoradoTerrain();

} // namespace assetgen
