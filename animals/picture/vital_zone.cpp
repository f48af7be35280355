/*
 * Looks the zone up by species and displayed frame set alone, ignoring the view, after ruling out
 * dead animals and resting ones not yet shown resting.
 */
#include "animals/picture/vital_zone.h"

#include "animals/picture/views.h"

std::optional<vital_zone::Zone> VitalZoneOf(ids::Species species, std::int32_t action,
                                            std::int32_t /*view*/, std::int32_t animKind) {
    if (action == animal_action::Dead)
        return std::nullopt;
    if (action == animal_action::Resting && !animal_set::IsResting(animKind))
        return std::nullopt;
    return vital_zone::OfSet(species, animKind);
}
