#include "tools/assetgen/art/animals/vital_zones.h"

namespace art {

namespace {

enum Row { Standing, Walk13, Walk2, Walk57, Walk6, Walk04, Run6, RunOther, RowCount };

// Columns bear, ram, elk, moose.
constexpr Zone kZones[RowCount][4] = {
    {{66, 10, 91, 36}, {61, 41, 90, 66}, {78, 72, 109, 97}, {83, 41, 121, 75}},
    {{37, 25, 58, 50}, {47, 51, 64, 77}, {39, 92, 53, 112}, {40, 64, 53, 81}},
    {{34, 29, 59, 48}, {32, 47, 43, 58}, {48, 92, 62, 106}, {44, 68, 62, 79}},
    {{67, 32, 83, 63}, {41, 50, 54, 65}, {55, 84, 65, 98}, {55, 56, 65, 78}},
    {{35, 24, 63, 44}, {44, 59, 64, 71}, {46, 84, 67, 96}, {31, 51, 52, 63}},
    {{88, 20, 116, 45}, {63, 42, 89, 67}, {75, 71, 106, 95}, {85, 44, 125, 79}},
    {{26, 33, 61, 49}, {45, 58, 59, 71}, {40, 76, 66, 93}, {35, 53, 51, 63}},
    {{51, 19, 79, 49}, {45, 48, 54, 58}, {55, 84, 65, 98}, {53, 55, 66, 74}},
};

Zone At(Row r, Species s) {
    return kZones[r][int(s)];
}

} // namespace

std::optional<Zone> PrimaryZone(Species s, int set) {
    switch (set) {
    case 1:
    case 4:
    case 5:
        return At(Standing, s);
    case 2: // drawn running away: the view the game shows it for most
        return At(Run6, s);
    case 3:
        return At(RunOther, s);
    case 6:
        return At(Walk04, s);
    case 7:
        return At(Walk6, s);
    case 8:
        return At(Walk57, s);
    case 9:
        return At(Walk2, s);
    case 10:
        return At(Walk13, s);
    default:
        return std::nullopt;
    }
}

std::vector<Zone> ZonesOfSet(Species s, int set) {
    std::vector<Zone> zones;
    if (auto z = PrimaryZone(s, set))
        zones.push_back(*z);
    if (set >= 7 && set <= 10)
        zones.push_back(At(Standing, s));
    if (set == 2)
        zones.push_back(At(RunOther, s));
    return zones;
}

} // namespace art
