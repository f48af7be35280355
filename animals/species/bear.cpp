/*
 * Gives the bear's own answers where the shared animal code asks for spots, terrain, equipment and
 * voice. EquipmentBits and EquipmentText are two ends of one encoding: the bits pass through the
 * trophy word and come back as text, so their meanings must change together.
 */
#include "animals/species/bear.h"

#include "animals/animal_world.h"
#include "animals/species_visitor.h"
#include "engine/hunt/hunt_settings.h"
#include "ids/animal_sounds.h"
#include "ids/items.h"
#include "ids/map_items.h"
#include "plat/random.h"

GBear::GBear(GAnimalWorld& w, GHuntingMap* m) : GSpeciesAnimal(w, m, ids::Species::Bear) {}

int GBear::VisitSpecies(GSpeciesVisitor& visitor) {
    return visitor.VisitBear(*this);
}

bool GBear::IsOwnSpot(std::int32_t type) const {
    return (type >= map_item::FirstBearSpot && type <= map_item::LastBearSpot) ||
           type == map_item::BearBait;
}

bool GBear::CanWalkOn(std::int32_t terrain) const {
    return terrain != map_item::HighGround;
}

std::uint32_t GBear::EquipmentBits() const {
    // Bait is a hunt option and not a carried item, hence the different test.
    return (world.Settings().baitOption != 0 ? 1u : 0u) |
           (Carried(item_id::BearPredatorCall) ? 2u : 0u);
}

void GBear::Vocalize() {
    const bool even = world.Random().Next() % 2 == 0;
    PlaySoundAt(even ? animal_sound::BearGrunt2 : animal_sound::BearGrunt1, 0);
}

std::string GBear::EquipmentText(std::uint32_t word) const {
    // Bits 12-15 hold the equipment, so a word with 0x3000 set lists both the bait and the call.
    const std::uint32_t bits = (word >> 12) & 15;
    std::string text;
    if (bits & 1)
        text += "Bear bait\n\r";
    if (bits & 2)
        text += "Bear predator call\n\r";
    return text;
}
