/*
 * Links an animal to the scoring and sense functions by handing them its species, score and
 * surroundings. Score and weight are drawn once in the constructor; the later answers on text,
 * remark, code and detection derive from that score. Mood values are looked up anew on each call,
 * so a change in the species' record takes effect at once.
 */
#include "animals/species/species_animal.h"

#include "animals/animal_world.h"
#include "animals/picture/vital_zone.h"
#include "animals/scoring/score_code.h"
#include "animals/scoring/score_text.h"
#include "animals/scoring/trophy_draw.h"
#include "animals/scoring/trophy_remark.h"
#include "animals/senses/attraction.h"
#include "animals/senses/detection.h"
#include "engine/hunt/hunt_settings.h"
#include "world/geometry/angles.h"
#include "world/hunter/hunter.h"
#include "world/map/hunting_map.h"

#include <algorithm>

GSpeciesAnimal::GSpeciesAnimal(GAnimalWorld& w, GHuntingMap* m, ids::Species s)
    : GAnimal(w, m), species(s) {
    // Building an animal advances the world's random sequence, unless the largest-animals setting
    // is on.
    const TrophyDraw d = DrawTrophy(s, w.Random(), w.Settings().largestAnimals != 0);
    score = d.score;
    weight = d.weight;
}

std::string GSpeciesAnimal::ScoreText(int weaponIndex) const {
    // The leading :: is needed: inside the class the plain name finds this one-argument method and
    // hides the free function.
    return ::ScoreText(score, weaponIndex);
}

std::int32_t GSpeciesAnimal::TrophyRemark() const {
    return TrophyRemarkFor(species, score);
}

std::int32_t GSpeciesAnimal::ScoreCode() const {
    return ScoreCodeOf(species, score);
}

const GMood& GSpeciesAnimal::Mood() const {
    return world.Moods().Of(species);
}

// The plain case, without lures; elk and moose override it and start from the same mood value.
std::uint32_t GSpeciesAnimal::Attraction() const {
    return Mood().attraction;
}

std::uint32_t GSpeciesAnimal::Wariness() const {
    return Mood().wariness;
}

std::uint32_t GSpeciesAnimal::DetectionValue() const {
    const GHunter* hunter = Hunter();
    // With no hunter the cover counts as 0, which gives the full addition for worn-off scent.
    return ::DetectionValue(species, score, Mood().wariness, DistanceToHunter(),
                            hunter != nullptr ? hunter->CoverStrength() : 0);
}

std::optional<vital_zone::Zone> GSpeciesAnimal::VitalZone(std::int32_t action, std::int32_t view,
                                                          std::int32_t kind) const {
    return VitalZoneOf(species, action, view, kind);
}

bool GSpeciesAnimal::Carried(std::int32_t item) const {
    const auto& items = world.Settings().carriedItems;
    return std::find(items.begin(), items.end(), item) != items.end();
}

bool GSpeciesAnimal::Downwind() const {
    if (map == nullptr)
        return false;
    const GPoint hunter = HunterPosition();
    // The offset runs from hunter to animal. Swapping the two would flip the cosine's sign and
    // report animals upwind instead.
    return DownwindOfHunter(map->windDirection == world::kNoOctant, map->wind.x, map->wind.y,
                            position.x - hunter.x, position.y - hunter.y);
}
