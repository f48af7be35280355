/*
 * Looks up a frame set's zone in the shared table and copies it into the generator's type.
 */
#include "tools/assetgen/art/animals/vital_zones.h"

namespace art {

// The species crosses by its number, so both enums must keep the same order.
std::optional<Zone> ZoneOfSet(Species s, int set) {
    auto z = vital_zone::OfSet(static_cast<ids::Species>(static_cast<int>(s)), set);
    if (!z)
        return std::nullopt;
    return Zone{z->left, z->top, z->right, z->bottom};
}

} // namespace art
