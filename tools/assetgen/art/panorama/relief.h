// The land round a hunting area as the panoramas need it: a height field
// over the map plane and, for each area, the place the far view is taken
// from. With the generated map's terrain the far mountains stand where the
// map's high ground is.
#pragma once

#include <functional>
#include <vector>

namespace art {

struct Relief {
    // Height 0 (valley floor) to 1 (highest peaks) at a map point; the map is
    // 10000 x 10000 units, x east and y north.
    std::function<double(double, double)> height;
    // Where each area's panorama is seen from (areas 1-5).
    double vantageX[6] = {}, vantageY[6] = {};
    // Bearing (radians, anticlockwise from east) from each vantage towards
    // the nearest reach of the river: the valley's stream is drawn there.
    double streamBearing[6] = {4.0, 4.0, 4.0, 4.0, 4.0, 4.0};
};

// The map's own terrain when the generator has it, otherwise a stand-in field.
Relief MapRelief();

// Height above the horizon, in panorama pixels, of the skyline seen from the
// area's vantage in each of the 2560 columns, for land between the two
// distances (map units).
std::vector<double> Skyline(const Relief& relief, int area, double nearDistance, double farDistance,
                            double relief_scale);

} // namespace art
