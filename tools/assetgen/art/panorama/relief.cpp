/*
 * Supplies the land shape behind the panoramas. MapRelief fills a Relief with a height function, a
 * vantage per area and a stream bearing, from the generated terrain or from a noise field,
 * depending on the build. Skyline then walks outwards from one vantage along each column's bearing
 * and keeps the highest angle it meets.
 */
#include "tools/assetgen/art/panorama/relief.h"

#include "tools/assetgen/art/render/model_renderer.h"

#include <algorithm>
#include <cmath>

#ifdef KVRN_ART_WITH_MAP
#include "tools/assetgen/map/terrain.h"
#endif

namespace art {

namespace {

constexpr int kWidth = 2560;

#ifndef KVRN_ART_WITH_MAP
// A mountain range rising to the north and west, a valley to the south-east.
double StandInHeight(double x, double y) {
    // Rises from 0 at the south-east corner (10000, 0) to 1 at the north-west corner (0, 10000);
    // the clamp cuts off both ends.
    double base = std::clamp((y - x * 0.4) / 9000 + 0.35, 0.0, 1.0);
    double ridges =
        ValueNoise({x / 1800, y / 1800, 0.5}) * 0.35 + ValueNoise({x / 700, y / 700, 3.5}) * 0.15;
    return std::clamp(base * 0.7 + ridges, 0.0, 1.0);
}
#endif

} // namespace

Relief MapRelief() {
    Relief r;
#ifdef KVRN_ART_WITH_MAP
    const assetgen::Terrain& t = assetgen::ColoradoTerrain();
    // Captures the terrain by reference, so it must outlive every copy of the Relief. Points off
    // the map take the height of the nearest edge.
    r.height = [&t](double x, double y) {
        return t.height(std::clamp(x, 0.0, 10000.0), std::clamp(y, 0.0, 10000.0));
    };
    // Each area is seen from the middle of its band: the cell of that band
    // nearest to the band's centre of mass.
    for (int area = 1; area <= 4; ++area) {
        double sx = 0, sy = 0;
        int n = 0;
        for (double y = 250; y < 10000; y += 250)
            for (double x = 250; x < 10000; x += 250)
                if (t.band(x, y) == 45 + area) {
                    sx += x;
                    sy += y;
                    ++n;
                }
        // The mean of a curved band can fall outside it, hence the second pass for the nearest
        // cell that belongs. A band with no cells keeps the map centre, 5000, 5000.
        double cx = n ? sx / n : 5000, cy = n ? sy / n : 5000, best = 1e30;
        r.vantageX[area] = cx;
        r.vantageY[area] = cy;
        for (double y = 250; y < 10000; y += 250)
            for (double x = 250; x < 10000; x += 250)
                if (t.band(x, y) == 45 + area) {
                    double d = std::hypot(x - cx, y - cy);
                    if (d < best) {
                        best = d;
                        r.vantageX[area] = x;
                        r.vantageY[area] = y;
                    }
                }
    }
    // Needs the vantages from the loop above. An empty river path leaves the default bearing.
    for (int area = 1; area <= 4; ++area) {
        double best = 1e30;
        for (const assetgen::MapPoint& p : t.riverPath()) {
            double dx = p.x - r.vantageX[area], dy = p.y - r.vantageY[area];
            if (dx * dx + dy * dy < best) {
                best = dx * dx + dy * dy;
                r.streamBearing[area] = std::atan2(dy, dx);
            }
        }
    }
#else
    r.height = StandInHeight;
    const double vx[5] = {7000, 5500, 4200, 2500, 6000}, vy[5] = {2000, 4500, 6500, 8500, 3500};
    for (int area = 1; area <= 4; ++area) {
        r.vantageX[area] = vx[area - 1];
        r.vantageY[area] = vy[area - 1];
    }
#endif
    // Area 5 shares area 1's view, so this must follow the code that sets area 1.
    r.vantageX[5] = r.vantageX[1];
    r.vantageY[5] = r.vantageY[1];
    r.streamBearing[5] = r.streamBearing[1];
    return r;
}

std::vector<double> Skyline(const Relief& relief, int area, double nearDistance, double farDistance,
                            double reliefScale) {
    std::vector<double> sky(kWidth, 0.0);
    double vx = relief.vantageX[area], vy = relief.vantageY[area];
    double h0 = relief.height(vx, vy);
    // Pixels per radian of the panorama.
    const double f = kWidth / (2 * kPi);
    for (int col = 0; col < kWidth; ++col) {
        // Bearings fall as columns rise: column 0 gives a full turn (east), 640 gives three
        // quarters (south).
        double bearing = 2 * kPi * (kWidth - col) / kWidth;
        double c = std::cos(bearing), s = std::sin(bearing), best = 0;
        // Steps grow by 4%, finer near the viewer. nearDistance must be above 0, or d would never
        // advance.
        for (double d = nearDistance; d <= farDistance; d *= 1.04) {
            double x = vx + c * d, y = vy + s * d;
            // Beyond the map the land keeps rising into the distant ranges.
            double beyond = std::max({0.0, -x, x - 10000, -y, y - 10000}) / 6000;
            // A point 3000 units past the edge gains 0.5 * 0.6 = 0.3.
            double h = relief.height(x, y) + beyond * 0.6;
            // The squared term sinks distant land: 15 units at d 5000, 60 at 10000.
            double rise = (h - h0) * reliefScale - d * d * 0.0000006;
            // Starting from 0 keeps the skyline from dropping below the horizon. A rise equal to d
            // is 45 degrees, or 320 pixels.
            best = std::max(best, std::atan2(rise, d) * f);
        }
        sky[col] = best;
    }
    return sky;
}

} // namespace art
