#pragma once
// The four species, numbered as the trophy word, the trophy room, the overhead
// map and the species loader number them.

#include <array>
#include <cstdint>

namespace ids {

enum class Species : std::int32_t { Bear = 0, Ram = 1, Elk = 2, Moose = 3 };

inline constexpr int kSpeciesCount = 4;

// Every species in species-number order.
inline constexpr std::array<Species, kSpeciesCount> kAllSpecies = {Species::Bear, Species::Ram,
                                                                   Species::Elk, Species::Moose};

constexpr int SpeciesIndex(Species s) {
    return static_cast<int>(s);
}

} // namespace ids
