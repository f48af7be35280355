/*
 * Gives the moose its ground, scent lure, equipment, voice and reaction to a vital hit. Attraction
 * starts from the mood record and passes wind and scent strength on to MooseAttraction.
 * EquipmentText decodes the same two bits that EquipmentBits sets.
 */
#include "animals/species/moose.h"

#include "animals/animal_world.h"
#include "animals/senses/attraction.h"
#include "animals/species_visitor.h"
#include "ids/animal_sounds.h"
#include "ids/items.h"
#include "ids/map_items.h"
#include "plat/mul_div.h"
#include "plat/random.h"

GMoose::GMoose(GAnimalWorld& w, GHuntingMap* m) : GSpeciesAnimal(w, m, ids::Species::Moose) {}

int GMoose::VisitSpecies(GSpeciesVisitor& visitor) {
    return visitor.VisitMoose(*this);
}

bool GMoose::IsOwnSpot(std::int32_t type) const {
    return type >= map_item::FirstMooseSpot && type <= map_item::LastMooseSpot;
}

bool GMoose::CanWalkOn(std::int32_t terrain) const {
    return terrain == map_item::LowGround;
}

std::uint32_t GMoose::Attraction() const {
    // Whether the scent is carried isn't asked here; a strength of 0 gives the ratio 100/100 and
    // so no gain.
    return MooseAttraction(Mood().attraction, Downwind(), world.Moods().MooseScent());
}

std::uint32_t GMoose::EquipmentBits() const {
    return (Carried(item_id::MooseCall) ? 1u : 0u) | (Carried(item_id::MooseScent) ? 2u : 0u);
}

void GMoose::OnVitalHit() {
    // The bow's 15 raises the range to 25-34 percent: a health of 200 with 25 left drops to 50.
    const int left = 10 + world.Random().Next() % 10 + (ShotWithBow() ? 15 : 0);
    health = static_cast<std::uint32_t>(plat::MulDiv(static_cast<std::int32_t>(health), left, 100));
}

void GMoose::Vocalize() {
    // Drawn once before the loop, so the count stays fixed while the grunts are started.
    const int grunts = 1 + world.Random().Next() % 4;
    for (int i = 0; i < grunts; ++i)
        PlaySoundAt(animal_sound::MooseGrunt, 0);
}

std::string GMoose::EquipmentText(std::uint32_t word) const {
    const std::uint32_t bits = (word >> 12) & 15;
    std::string text;
    if (bits & 1)
        text += "Moose call\n\r";
    if (bits & 2)
        text += "Moose scent\n\r";
    return text;
}
