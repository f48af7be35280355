// The rectangle, in unscaled and unmirrored frame pixels, where the game
// looks for the heart and lungs in each frame set of a species: the shared
// table of ids/vital_zones.h, which the game's hit test reads too.
#pragma once

#include "ids/vital_zones.h"
#include "tools/assetgen/art/animals/animal_kinds.h"

#include <optional>

namespace art {

struct Zone {
    int left = 0, top = 0, right = 0, bottom = 0; // right and bottom exclusive
    double centreX() const { return (left + right) / 2.0; }
    double centreY() const { return (top + bottom) / 2.0; }
    bool operator==(const Zone&) const = default;
};

// The zone the set's pictures are drawn for; none for the dying set. Every
// frame of a set puts the heart and lungs there, because it is the one the
// game tests whichever action (standing or walking) the set is shown for.
std::optional<Zone> ZoneOfSet(Species s, int set);

} // namespace art
