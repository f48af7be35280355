// What the game needs of the map's content, checked on the records of a map
// file: terrain rectangles that do not overlap, moose ground (46) reachable
// by the animals' placement, walkable ground for every species that gets a
// share, enough spots for each species on its own ground, cover, one target range
// away from the start, and no run-time features in the file.
#pragma once

#include "tools/assetgen/map/map_file.h"

#include <string>
#include <vector>

namespace assetgen {

struct MapSummary {
    double share[4] = {0, 0, 0, 0}; // habitat shares of 46..49 as the game computes them
    int trees = 0, otherScenery = 0;
    int spots[4] = {0, 0, 0, 0}; // bear, ram, elk, moose
    int terrainRects = 0;
    int targetRanges = 0;
};

// The terrain band at a point from the records: the largest 46-49 type whose
// rectangle contains it (bounds inclusive), else 46.
int BandAt(const std::vector<MapRecord>& records, double x, double y);

MapSummary Summarise(const std::vector<MapRecord>& records);
// Every broken rule, in words; empty when the map is fit to play.
std::vector<std::string> MapProblems(const std::vector<MapRecord>& records);

} // namespace assetgen
