// The rectangles, in unscaled and unmirrored frame pixels, where the game
// looks for the heart and lungs of each species in each frame set.
#pragma once

#include "tools/assetgen/art/animals/animal_kinds.h"

#include <optional>
#include <vector>

namespace art {

struct Zone {
    int left = 0, top = 0, right = 0, bottom = 0;
    double centreX() const { return (left + right) / 2.0; }
    double centreY() const { return (top + bottom) / 2.0; }
    bool operator==(const Zone&) const = default;
};

// The zone the set's picture is drawn for: where its heart-lung area lies.
std::optional<Zone> PrimaryZone(Species s, int set);
// Every zone the game may test in frames of this set (for example the
// standing zone in the front and rear walking sets, which also show a
// standing animal).
std::vector<Zone> ZonesOfSet(Species s, int set);

} // namespace art
