/*
 * Turns map positions and terrain codes into what the overhead map shows and does. All functions
 * here are free of state: the same arguments give the same answer, and nothing is drawn or stored.
 * Drawing and dragging use the two conversions in opposite directions, while the information
 * picture and the hunting area both start from the closest feature and the hunter's terrain.
 * Unknown codes get a default answer, not a failure.
 */
#include "hunt/map/map_rules.h"

#include "ids/areas.h"
#include "ids/map_items.h"
#include "ids/overhead_sets.h"

#include <cmath>

namespace map_view {

// The casts cut fractions off. The point (5000, 5000) gives 29 + 187 = 216 and 28 + 187 = 215. A y
// of 0 lands on 402, the bottom edge of kMapRect.
plat::Point MapToScreen(const GPoint& point) {
    return {kMapRect.left + static_cast<int>(point.x * kMapPixels * 0.0001),
            kMapRect.top + static_cast<int>(kMapPixels - point.y * kMapPixels * 0.0001)};
}

// Undoes MapToScreen to within a pixel, about 27 units: (216, 215) gives 187 pixels both ways, so
// about (5000, 5000).
GPoint ScreenToMap(plat::Point point) {
    return {(point.x - kMapRect.left) * kUnitsPerPixel,
            (kMapRect.top + kMapPixels - point.y) * kUnitsPerPixel};
}

int SightingRange(std::int32_t hunterTerrain, std::int32_t animalTerrain, bool inTreeStand) {
    // Rows: the hunter's terrain 46-49; columns: the animal's.
    static constexpr int kRange[4][4] = {{500, 500, 500, 500},
                                         {1000, 500, 500, 500},
                                         {1500, 1000, 500, 500},
                                         {2000, 1500, 1000, 500}};
    // A code outside the terrain range counts as the first terrain, which keeps the table index
    // within 0 to 3.
    auto index = [](std::int32_t terrain) {
        if (terrain < map_item::FirstTerrain || terrain > map_item::LastTerrain)
            return 0;
        return static_cast<int>(terrain - map_item::FirstTerrain);
    };
    // Looking down pays: hunter on 49 and animal on 46 gives 2000, or 2200 from a stand; the
    // reverse gives 500, or 550.
    const int range = kRange[index(hunterTerrain)][index(animalTerrain)];
    return inTreeStand ? static_cast<int>(std::lround(range * 110 / 100.0)) : range;
}

std::int32_t InformationFrame(const InformationFacts& facts) {
    namespace f = information_frame;
    using namespace map_item;
    // The order of these tests is the priority: a refused stand hides a dead animal, and a dead
    // animal hides the closest feature.
    if (facts.showAnimals)
        return f::ShowAnimalsActive;
    if (facts.standRefused)
        return f::NoPlaceForStand;
    if (facts.baitRefused)
        return f::NoPlaceForBait;
    if (facts.deadAnimalPicture != 0)
        return facts.deadAnimalPicture;
    switch (facts.closestFeature) {
    case 13:
        return f::BearClawMarks;
    case 14:
        return f::BearDigging;
    case 17:
        return f::RamBedding;
    case 21:
        return f::ElkRub;
    case 22:
    case 26:
        return f::HoofPrints;
    case 23:
        return f::ElkWallow;
    case 24:
    case 27:
        return f::Droppings;
    case 25:
        return f::MooseBrowse;
    case TargetRange:
        return f::TargetRangeNear;
    case BearBait:
        return f::BearBaitNear;
    case TreeStand:
        return f::TreeStandNear;
    case TrackMark:
        return facts.hunterTerrain == Timber || facts.hunterTerrain == HighGround
                   ? f::TracksOnHighGround
                   : f::TrackMarkElsewhere;
    default:
        return f::NothingOfNote;
    }
}

std::int32_t AreaFor(std::int32_t closestFeature, std::int32_t terrain) {
    // The range wins over the terrain, whatever ground it lies on.
    if (closestFeature == map_item::TargetRange)
        return area_id::TargetRange;
    switch (terrain) {
    case map_item::Foothills:
        return area_id::Foothills;
    case map_item::Timber:
        return area_id::MidSlopes;
    case map_item::HighGround:
        return area_id::HighCountry;
    default:
        return area_id::Valley;
    }
}

} // namespace map_view
