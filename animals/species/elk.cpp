/*
 * Gives the elk its terrain, lures and voice, and makes it keep to a herd. The herding rests on
 * NearestElk, which both HerdOffset and PickSpotDestination use: the first bends a walk, the
 * second shares a destination. The equipment bits set here are read back from the trophy word by
 * EquipmentText.
 */
#include "animals/species/elk.h"

#include "animals/animal_world.h"
#include "animals/senses/attraction.h"
#include "animals/species_visitor.h"
#include "ids/animal_sounds.h"
#include "ids/items.h"
#include "ids/map_items.h"
#include "plat/random.h"
#include "world/geometry/angles.h"
#include "world/map/hunting_map.h"

#include <cmath>

GElk::GElk(GAnimalWorld& w, GHuntingMap* m) : GSpeciesAnimal(w, m, ids::Species::Elk) {}

int GElk::VisitSpecies(GSpeciesVisitor& visitor) {
    return visitor.VisitElk(*this);
}

bool GElk::IsOwnSpot(std::int32_t type) const {
    return type >= map_item::FirstElkSpot && type <= map_item::LastElkSpot;
}

bool GElk::CanWalkOn(std::int32_t terrain) const {
    return terrain == map_item::LowGround || terrain == map_item::Foothills;
}

// Collects the current call counter, wind and scent on each call, and lets ElkAttraction weigh
// them against this elk's score.
std::uint32_t GElk::Attraction() const {
    ElkLure lure;
    lure.bullCall = world.Moods().Counter(GCall::ElkBull);
    lure.downwind = Downwind();
    lure.scentCarried = Carried(item_id::ElkScent);
    lure.scent = world.Moods().ElkScent();
    return ElkAttraction(Mood().attraction, score, lure);
}

std::uint32_t GElk::EquipmentBits() const {
    return (Carried(item_id::ElkBullCall) ? 1u : 0u) | (Carried(item_id::ElkCowCall) ? 2u : 0u) |
           (Carried(item_id::ElkScent) ? 4u : 0u);
}

// Scans all the map's animals and keeps the closest; on equal distances the earlier one stays. The
// result points into the map's list, so use it at once and don't store it.
const GElk* GElk::NearestElk() const {
    if (map == nullptr)
        return nullptr;
    const GElk* nearest = nullptr;
    double best = 0;
    for (const auto& other : map->Animals()) {
        // Only elk are of the elk species (a plain animal has its own number).
        if (other.get() == this || other->SpeciesOf() != ids::Species::Elk)
            continue;
        const auto* elk = static_cast<const GElk*>(other.get());
        const double d = Distance(elk->position, position);
        if (nearest == nullptr || d < best) {
            nearest = elk;
            best = d;
        }
    }
    return nearest;
}

GVector GElk::HerdOffset(const GVector& toDest) const {
    const GElk* other = NearestElk();
    if (other == nullptr)
        return {};
    const GVector towards = other->position - position;
    // Half a turn centred on the way ahead counts. If the nearest elk lies behind, there is no
    // pull, even when a farther one is ahead.
    if (std::fabs(AngleBetween(DirectionOf(towards), DirectionOf(toDest))) > 1.57079632675)
        return {};
    // The pull depends on the walk's length and not on the other elk's distance: a walk of 130
    // gives an offset of 100.
    return towards.Normalized().Scaled(toDest.Length() * 0.7692307692307692);
}

void GElk::PickSpotDestination() {
    const GElk* other = NearestElk();
    // The draw is made only when another elk exists, so a lone elk goes straight to the common
    // choice.
    if (other != nullptr && world.Random().Next() % 4 == 0) {
        destination = other->destination;
        return;
    }
    GAnimal::PickSpotDestination();
}

void GElk::Vocalize() {
    const bool even = world.Random().Next() % 2 == 0;
    PlaySoundAt(even ? animal_sound::ElkBugle2 : animal_sound::ElkBugle1, 0);
}

std::string GElk::EquipmentText(std::uint32_t word) const {
    // The order matches EquipmentBits: bits of 5 list the bull call and the scent.
    const std::uint32_t bits = (word >> 12) & 15;
    std::string text;
    if (bits & 1)
        text += "Elk bull call\n\r";
    if (bits & 2)
        text += "Elk cow call\n\r";
    if (bits & 4)
        text += "Elk scent\n\r";
    return text;
}
