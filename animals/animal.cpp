/*
 * Drives one animal through its frame and describes it to the rest of the game as a trophy word, a
 * trophy text and a kill sighting. Update reads the map's clock into now once, and the steps after
 * it work from that reading. Questions about the hunter go through Hunter and HunterPosition,
 * which have an answer even without a map. The factory at the end works the other way round,
 * picking the class from a trophy word and then laying the stored score and weight over the drawn
 * ones.
 */
#include "animals/animal.h"

#include "animals/animal_host.h"
#include "animals/animal_world.h"
#include "animals/scoring/score_code.h"
#include "animals/scoring/trophy_text.h"
#include "animals/scoring/trophy_word.h"
#include "animals/species/bear.h"
#include "animals/species/elk.h"
#include "animals/species/moose.h"
#include "animals/species/ram.h"
#include "engine/graphics/scaled_sprite.h"
#include "engine/hunt/hunt_settings.h"
#include "engine/hunt/kill_sighting.h"
#include "ids/items.h"
#include "ids/map_items.h"
#include "world/geometry/angles.h"
#include "world/hunter/hunter.h"
#include "world/map/hunting_map.h"

#include <algorithm>
#include <cmath>

GAnimal::GAnimal(GAnimalWorld& w, GHuntingMap* m) : map(m), world(w) {}

GAnimal::~GAnimal() {
    // While a sprite exists this reaches the host's background list through world, so the world
    // must outlive the animal. In a destructor the call binds to this class's RemoveSprite, not to
    // an override further down.
    RemoveSprite();
}

void GAnimal::Update() {
    now = map != nullptr ? map->Clock() : 0;
    // Die only sets nextAction and Act later makes action follow, so both are tested to keep a
    // dying animal from thinking in between.
    if (action != animal_action::Dead && nextAction != animal_action::Dead) {
        Think();
        // An animal that has just bled out does not sense any more (a flight
        // now would take back its death).
        if (nextAction != animal_action::Dead)
            Sense();
    }
    // These run for a dead animal too: Act turns the requested death into the Dead action, and
    // Show keeps the body in view.
    Act();
    Show();
}

const GHunter* GAnimal::Hunter() const {
    return map != nullptr ? map->Hunter() : nullptr;
}

GPoint GAnimal::HunterPosition() const {
    const GHunter* h = Hunter();
    return h != nullptr ? h->position : GHunter::kStart;
}

double GAnimal::DistanceToHunter() const {
    return Distance(position, HunterPosition());
}

double GAnimal::CentredCosine() const {
    const GHunter* h = Hunter();
    // -5 lies below any cosine, so it cannot be mistaken for a real direction.
    if (h == nullptr || DistanceToHunter() > kNearDistance)
        return -5;
    const GVector facing = OctantVector(h->facingOctant);
    const GVector toAnimal = position - h->position;
    const double lengths = facing.Length() * toAnimal.Length();
    if (lengths == 0)
        return -5;
    // Gives 1 straight ahead, 0 at a right angle and -1 behind. Facing (1, 0) with the animal at
    // offset (3, 4) gives 3 / 5 = 0.6.
    return (facing.x * toAnimal.x + facing.y * toAnimal.y) / lengths;
}

bool GAnimal::WalkableAt(const GPoint& point) const {
    return CanWalkOn(map != nullptr ? map->TerrainAt(point) : map_item::LowGround);
}

bool GAnimal::ShotWithBow() const {
    return world.Settings().currentWeapon == weapon_id::Bow;
}

int GAnimal::VisitSpecies(GSpeciesVisitor&) {
    return 0;
}

std::string GAnimal::ScoreText(int) const {
    return {};
}

std::uint32_t GAnimal::TrophyInfo() const {
    // Weapon, stand and carried items are read at the moment of the call, so the word describes
    // the hunt only while those settings still stand.
    const GHuntSettings& s = world.Settings();
    TrophyWordParts p;
    p.species = Species();
    p.weaponIndex = WeaponIndexOf(s.currentWeapon);
    p.treeStand = s.treeStandOption != 0;
    p.cheated = s.cheated != 0;
    p.coverScent = std::find(s.carriedItems.begin(), s.carriedItems.end(), item_id::CoverScent) !=
                   s.carriedItems.end();
    p.alteredMap = map != nullptr && map->alteredMap;
    p.equipmentBits = EquipmentBits();
    p.scoreCode = ScoreCode();
    return TrophyWord(p);
}

std::string GAnimal::TrophyText(std::uint32_t word, const TrophyCard& card) const {
    TrophyCard c = card;
    // The weapon comes from the stored word, not from the current settings, which may have changed
    // since the kill.
    c.scoreLine = ScoreText(WeaponIndexOfWord(word));
    c.weight = weight;
    return ::TrophyText(word, c);
}

GKillSighting GAnimal::Sighting() const {
    GKillSighting s;
    s.deathFinished = IsDeadAndSettled();
    s.seenDying = SeenDying();
    s.animalX = position.x;
    s.animalY = position.y;
    const GPoint h = HunterPosition();
    s.hunterX = h.x;
    s.hunterY = h.y;
    const GHunter* hunter = Hunter();
    s.hunterFacing = DirectionOf(OctantVector(hunter ? hunter->facingOctant : world::kNoOctant));
    return s;
}

std::unique_ptr<GAnimal> CreateAnimal(GAnimalWorld& world, GHuntingMap* map, std::uint32_t word,
                                      std::int32_t weight) {
    std::unique_ptr<GAnimal> animal;
    switch (SpeciesOfWord(word)) {
    case 0:
        animal = std::make_unique<GBear>(world, map);
        break;
    case 1:
        animal = std::make_unique<GRam>(world, map);
        break;
    case 2:
        animal = std::make_unique<GElk>(world, map);
        break;
    case 3:
        animal = std::make_unique<GMoose>(world, map);
        break;
    default:
        animal = std::make_unique<GAnimal>(world, map);
        break;
    }
    // This must follow construction, or the constructor's own values would replace the stored
    // ones.
    if (WordHasScore(word) && animal->Species() != GAnimal::kPlainSpecies)
        animal->score = ScoreOfWord(animal->SpeciesOf(), word);
    if (weight > 0)
        animal->weight = weight;
    return animal;
}

bool BetterTrophy(const GAnimal& a, const GAnimal& b) {
    if (a.Species() != b.Species() || a.Species() == GAnimal::kPlainSpecies)
        return false;
    // Bears at 20.9 and 20.1 both count as 20, so neither is better; for the other species 20.9
    // wins. Equal scores give false both ways.
    if (a.SpeciesOf() == ids::Species::Bear)
        return static_cast<int>(a.score) > static_cast<int>(b.score);
    return a.score > b.score;
}
