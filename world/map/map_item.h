#pragma once
// GMapItem: one item of the hunting map — scenery and features stand at their
// centre, terrain areas cover their rectangle. The types are those of
// ids/map_items.h.

#include "world/geometry/item.h"
#include "world/geometry/rect.h"

#include <cstdint>

class GMapItem : public GItem {
public:
    std::int32_t type = 0;
    GRect area;
};

namespace world {

constexpr bool IsTree(std::int32_t type) {
    return type >= 0 && type <= 4;
}

} // namespace world
