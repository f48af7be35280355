/*
 * Gives the ram its terrain, its reaction to a vital hit, its flight to high ground and its hoof
 * sounds. The sound state lives in soundId: MovementSound switches the loop to match the current
 * action and then sets its volume, and StopSounds ends it.
 */
#include "animals/species/ram.h"

#include "animals/animal_world.h"
#include "animals/species_visitor.h"
#include "engine/sound/dx_sound.h"
#include "ids/animal_sounds.h"
#include "ids/map_items.h"
#include "plat/audio.h"
#include "plat/random.h"
#include "world/map/hunting_map.h"

#include <algorithm>

namespace {
// At 500 units this gives -3000, or 30 decibels quieter.
constexpr double kStepsFalloff = -6; // hundredths of a decibel per map unit
constexpr double kFarthestSteps = 2000;
} // namespace

GRam::GRam(GAnimalWorld& w, GHuntingMap* m) : GSpeciesAnimal(w, m, ids::Species::Ram) {}

int GRam::VisitSpecies(GSpeciesVisitor& visitor) {
    return visitor.VisitRam(*this);
}

bool GRam::IsOwnSpot(std::int32_t type) const {
    return type >= map_item::FirstRamSpot && type <= map_item::LastRamSpot;
}

bool GRam::CanWalkOn(std::int32_t terrain) const {
    return terrain == map_item::Timber || terrain == map_item::HighGround;
}

void GRam::OnVitalHit() {
    // Health is replaced and not scaled, so 0 to 4 remain however healthy the ram was; with the
    // bow, 15 to 19.
    health = static_cast<std::uint32_t>(world.Random().Next() % 5);
    if (ShotWithBow())
        health += 15;
}

void GRam::MovementSound(GDXSound* sound) {
    auto stop = [&] {
        if (soundId != 0 && sound != nullptr)
            sound->Stop(soundId);
    };
    auto loop = [&](std::int32_t id) {
        // A loop already running is left alone, or it would start afresh on each call.
        if (soundId == id)
            return;
        stop();
        // Cleared before the start, so a sound that fails to play leaves 0 and the next call tries
        // again.
        soundId = 0;
        if (PlaySoundAt(id, plat::kPlayLooping))
            soundId = id;
    };
    if (action == animal_action::Walking) {
        loop(animal_sound::RamWalking);
    } else if (action == animal_action::Running) {
        loop(animal_sound::RamRunning);
    } else {
        stop();
        soundId = 0;
    }
    // Set on each call, even for an unchanged loop, because the distance to the hunter changes.
    if (soundId != 0 && sound != nullptr)
        sound->SetVolume(soundId,
                         static_cast<std::int32_t>(std::min(DistanceToHunter(), kFarthestSteps) *
                                                   kStepsFalloff));
}

void GRam::StopSounds(GDXSound* sound) {
    if (soundId != 0 && sound != nullptr)
        sound->Stop(soundId);
    soundId = 0;
}

void GRam::PickDestinationAway() {
    // Takes the first pick on high ground. After ten misses the last pick stands, and without a
    // map the first one does.
    for (int i = 0; i < 10; ++i) {
        GAnimal::PickDestinationAway();
        if (map == nullptr || map->TerrainAt(destination) == map_item::HighGround)
            break;
    }
}
