#pragma once
// The heart-lung rectangle of what an animal shows: the rectangle of the
// frame set on screen, so that a standing elk seen from behind is struck in
// the heart where its rear picture has it. A dead animal has none, and a
// resting one only while it shows a resting set.

#include "ids/species.h"
#include "ids/vital_zones.h"

#include <cstdint>
#include <optional>

std::optional<vital_zone::Zone> VitalZoneOf(ids::Species species, std::int32_t action,
                                            std::int32_t view, std::int32_t animKind);
