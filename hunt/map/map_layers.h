#pragma once
// What the overhead map draws from the hunting map, and what it asks of it:
// the terrain layer (terrain cells and trees, into the map picture), the
// feature and animal layers (onto the screen), the information picture of
// the hunter's spot, the hunting area of that spot and the walk up into a
// tree stand before a hunt.

#include "plat/geometry.h"

#include <cstdint>

namespace plat {
class Random;
}
class GHuntingMap;
class GMapAnimal;
class GOverheadIcons;
class GSurface;

namespace map_view {

// Draws a terrain cell for every 500-unit sample point, centred on it with a
// jitter of up to 5 pixels, then every tree, into the 374 x 374 map picture.
void BuildTerrainLayer(const GHuntingMap& map, GOverheadIcons& icons, GSurface* picture,
                       plat::Random& random);

// Baits, stands, the target range, markers and, with the map's showTracks,
// track marks, centred on their screen points.
void DrawFeatureLayer(const GHuntingMap& map, GOverheadIcons& icons, GSurface* onto);

// Whether the map shows the animal: every animal while only showAllAnimals
// is set; with showAnimals, only those within the hunter's sighting range.
bool AnimalShown(const GHuntingMap& map, const GMapAnimal& animal);
void DrawAnimalLayer(const GHuntingMap& map, GOverheadIcons& icons, GSurface* onto);

// The frameId of the information picture for the hunter's spot.
std::int32_t InformationFrameAt(const GHuntingMap& map, bool standRefused, bool baitRefused);

// The hunting area of the hunter's spot (5 near the target range).
std::int32_t AreaAtHunter(const GHuntingMap& map);

// Puts the hunter on the first tree stand of the features; false when the
// map has none.
bool MoveHunterToStand(GHuntingMap& map);

} // namespace map_view
