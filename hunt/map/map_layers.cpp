/*
 * Draws the overhead map in layers and works out what it tells about the hunter's surroundings.
 * The terrain layer goes onto a separate picture in the picture's own coordinates, while features
 * and animals are drawn in screen coordinates and clipped to the map rectangle. Map item types and
 * species are first turned into icon sets, with -1 for a feature that has no icon. The information
 * and area functions gather facts from the map and leave the choice to the map rules. Apart from
 * MoveHunterToStand, which changes the hunter, the functions only read the map.
 */
#include "hunt/map/map_layers.h"

#include "animals/animal.h"
#include "engine/graphics/sprite.h"
#include "hunt/map/map_rules.h"
#include "hunt/map/overhead_icons.h"
#include "ids/map_items.h"
#include "ids/overhead_sets.h"
#include "plat/random.h"
#include "world/hunter/hunter.h"
#include "world/map/hunting_map.h"

namespace map_view {
namespace {

constexpr int kCellStep = 500;
constexpr int kJitter = 10; // r mod 10 - 5: up to 5 pixels either way
constexpr double kDeadAnimalNear = 100;

// A map point on the map picture (not on the screen).
plat::Point OnPicture(const GPoint& p) {
    // MapToScreen includes the map's place on the screen, so its top-left corner is taken off
    // again for drawing into the picture.
    const plat::Point s = MapToScreen(p);
    return {s.x - kMapRect.left, s.y - kMapRect.top};
}

std::int32_t SpeciesSet(ids::Species species) {
    switch (species) {
    case ids::Species::Bear:
        return overhead_set::Bear;
    case ids::Species::Ram:
        return overhead_set::Ram;
    case ids::Species::Elk:
        return overhead_set::Elk;
    case ids::Species::Moose:
        return overhead_set::Moose;
    }
    // Reached only by a value outside the four species, which then gets the bear's set.
    return overhead_set::Bear;
}

std::int32_t DeadPicture(ids::Species species) {
    switch (species) {
    case ids::Species::Bear:
        return information_frame::DeadBear;
    case ids::Species::Ram:
        return information_frame::DeadRam;
    case ids::Species::Elk:
        return information_frame::DeadElk;
    case ids::Species::Moose:
        return information_frame::DeadMoose;
    }
    return 0;
}

std::int32_t FeatureSet(std::int32_t type, bool showTracks) {
    switch (type) {
    case map_item::TargetRange:
        return overhead_set::TargetRange;
    case map_item::BearBait:
        return overhead_set::BearBait;
    case map_item::TreeStand:
        return overhead_set::TreeStand;
    case map_item::Marker:
        return overhead_set::Marker;
    case map_item::TrackMark:
        // Track marks are the one feature with a switch of their own; -1 makes the caller pass
        // over the item.
        return showTracks ? overhead_set::TrackMark : -1;
    default:
        return -1;
    }
}

} // namespace

void BuildTerrainLayer(const GHuntingMap& map, GOverheadIcons& icons, GSurface* picture,
                       plat::Random& random) {
    if (picture == nullptr)
        return;
    for (int x = 0; x < GHuntingMap::kExtent; x += kCellStep) {
        for (int y = 0; y < GHuntingMap::kExtent; y += kCellStep) {
            std::int32_t first = 0;
            switch (map.TerrainAt(GPoint(x, y))) {
            case map_item::Foothills:
                first = overhead_set::Terrain47;
                break;
            case map_item::Timber:
                first = overhead_set::Terrain48;
                break;
            case map_item::HighGround:
                first = overhead_set::Terrain49;
                break;
            default:
                // This goes on to the next cell, so terrain without a picture draws nothing and
                // uses up no random numbers.
                continue;
            }
            // The three random numbers are taken in separate statements, which fixes their order:
            // picture, x shift, y shift. Changing the order would give a different map from the
            // same random sequence.
            const std::int32_t set = first + random.Next() % 3;
            const int r1 = random.Next() % kJitter;
            const int r2 = random.Next() % kJitter;
            // The cell is centred on its sample point, whatever its hotspot.
            const plat::Point size = icons.FrameSize(set);
            GSprite* cell = icons.Icon(set);
            int hotX = 0, hotY = 0;
            if (cell != nullptr)
                cell->GetHotspot(&hotX, &hotY);
            const int px = static_cast<int>(x * kPixelsPerUnit) + r1 - 5;
            // Map y grows upwards and picture y downwards, so y = 0 lands on the bottom edge
            // before the shift.
            const int py = static_cast<int>(kMapPixels - y * kPixelsPerUnit) + r2 - 5;
            // Half the size is taken off and the hotspot added: for px 100, width 40 and hotspot
            // 10 the point is 90, so the picture runs from 80 to 120.
            icons.Draw(set, 0, {px - size.x / 2 + hotX, py - size.y / 2 + hotY}, picture);
        }
    }
    for (const auto& item : map.Scenery()) {
        if (item->type < map_item::FirstTree || item->type > 3)
            continue;
        // Set numbers run downwards as the tree type rises, so type 2 uses the set two below that
        // of type 0.
        icons.Draw(overhead_set::TreesOfType0 - item->type, 0, OnPicture(item->centre), picture);
    }
}

void DrawFeatureLayer(const GHuntingMap& map, GOverheadIcons& icons, GSurface* onto) {
    for (const auto& item : map.Features()) {
        const std::int32_t set = FeatureSet(item->type, map.showTracks);
        if (set >= 0)
            icons.Draw(set, 0, MapToScreen(item->centre), onto, &kMapRect);
    }
}

// The range test applies whenever showAnimals is set, even if showAllAnimals is set too;
// showAllAnimals decides only when showAnimals is off.
bool AnimalShown(const GHuntingMap& map, const GMapAnimal& animal) {
    if (!map.showAnimals)
        return map.showAllAnimals;
    const GHunter* hunter = map.Hunter();
    if (hunter == nullptr)
        return false;
    // The range depends on the terrain at both ends and on whether the hunter is in a tree stand;
    // an animal exactly at the range is not shown.
    const int range = SightingRange(map.TerrainAt(hunter->position), map.TerrainAt(animal.position),
                                    hunter->InTreeStand() != 0);
    return Distance(animal.position, hunter->position) < range;
}

void DrawAnimalLayer(const GHuntingMap& map, GOverheadIcons& icons, GSurface* onto) {
    if (!map.showAllAnimals && !map.showAnimals)
        return;
    for (const auto& animal : map.Animals())
        if (AnimalShown(map, *animal))
            icons.Draw(SpeciesSet(animal->SpeciesOf()), 0, MapToScreen(animal->position), onto,
                       &kMapRect);
}

std::int32_t InformationFrameAt(const GHuntingMap& map, bool standRefused, bool baitRefused) {
    InformationFacts facts;
    facts.showAnimals = map.showAnimals;
    facts.standRefused = standRefused;
    facts.baitRefused = baitRefused;
    const GHunter* hunter = map.Hunter();
    if (hunter != nullptr) {
        // The cast gives null both for no animal and for an object of another type, so one test
        // covers the two.
        const auto* nearest = dynamic_cast<const GAnimal*>(map.NearestAnimal());
        if (nearest != nullptr && nearest->IsDeadAndSettled() &&
            Distance(nearest->position, hunter->position) < kDeadAnimalNear)
            facts.deadAnimalPicture = DeadPicture(nearest->SpeciesOf());
        facts.hunterTerrain = map.TerrainAt(hunter->position);
    }
    // Asked for even without a hunter, when the terrain and dead animal facts keep their defaults.
    facts.closestFeature = map.ClosestFeatureType();
    return InformationFrame(facts);
}

std::int32_t AreaAtHunter(const GHuntingMap& map) {
    const GHunter* hunter = map.Hunter();
    // Without a hunter the terrain counts as low ground.
    const std::int32_t terrain =
        hunter != nullptr ? map.TerrainAt(hunter->position) : map_item::LowGround;
    return AreaFor(map.ClosestFeatureType(), terrain);
}

bool MoveHunterToStand(GHuntingMap& map) {
    GHunter* hunter = map.Hunter();
    if (hunter == nullptr)
        return false;
    // The first tree stand in the list's order is taken, not the nearest; with none the hunter
    // stays put and the result is false.
    for (const auto& item : map.Features())
        if (item->type == map_item::TreeStand) {
            hunter->position = item->centre;
            // The destination moves along with the position, so no earlier destination is left to
            // draw the hunter away from the stand.
            hunter->destination = item->centre;
            return true;
        }
    return false;
}

} // namespace map_view
