#pragma once
// Offering a kill to the trophy records: the stored trophy of the kill's
// species is rebuilt from its record and the kill is kept when the species
// has no trophy yet or the kill is the better one. Either way the digest is
// written again.

#include <cstdint>
#include <optional>
#include <string>

class GAnimal;
class GAnimalWorld;
class GTrophyRecords;

// The section of a species number (0 bear, 1 ram, 2 elk, 3 moose); null for
// any other.
const char* TrophySectionOfSpecies(std::int32_t species);

// The section the kill was recorded in, or none when it was not taken.
std::optional<std::string> OfferTrophy(GTrophyRecords& records, GAnimalWorld& animals,
                                       const GAnimal& kill, const std::string& hunterName,
                                       std::int64_t now);
