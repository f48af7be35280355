/*
 * Weighs a kill against the stored record of its species and returns the section it was offered to
 * if it was taken. The records are checked first and read afterwards, so the comparison does not
 * use a record that failed the digest.
 */
#include "trophies/room/trophy_offer.h"

#include "animals/animal.h"
#include "animals/animal_world.h"
#include "trophies/records/trophy_records.h"

const char* TrophySectionOfSpecies(std::int32_t species) {
    // These numbers are not the room's order: ram is 1 here but stands last there, so records are
    // addressed by section name.
    switch (species) {
    case 0:
        return "Bear";
    case 1:
        return "Ram";
    case 2:
        return "Elk";
    case 3:
        return "Moose";
    default:
        return nullptr;
    }
}

std::optional<std::string> OfferTrophy(GTrophyRecords& records, GAnimalWorld& animals,
                                       const GAnimal& kill, const std::string& hunterName,
                                       std::int64_t now) {
    records.ClearIfInvalid();
    const char* section = TrophySectionOfSpecies(kill.Species());
    if (section == nullptr) {
        records.RewriteCheck();
        return std::nullopt;
    }
    const GTrophyRecord stored = records.Read(section);
    const std::unique_ptr<GAnimal> storedTrophy =
        CreateAnimal(animals, nullptr, static_cast<std::uint32_t>(stored.info), stored.weight);
    // The weight is tested first, so an empty record is not compared with the kill.
    const bool taken = stored.weight == 0 || BetterTrophy(kill, *storedTrophy);
    if (!taken) {
        records.RewriteCheck();
        return std::nullopt;
    }
    // Store writes the digest too, so this path needs no RewriteCheck.
    records.Store(section, {hunterName, static_cast<std::int32_t>(now),
                            static_cast<std::int32_t>(kill.TrophyInfo()), kill.weight});
    return std::string(section);
}
