#pragma once
// GSpeciesAnimal: what the four species share beyond GAnimal — a trophy score
// and weight drawn at birth, the mood record of the species, the score line
// and trophy remark, the detection formula and the picture files.

#include "animals/animal.h"

struct GMood;

class GSpeciesAnimal : public GAnimal {
public:
    GSpeciesAnimal(GAnimalWorld& world, GHuntingMap* map, ids::Species species);

    std::int32_t Species() const override { return ids::SpeciesIndex(species); }
    std::string ScoreText(int weaponIndex) const override;
    std::int32_t TrophyRemark() const override;
    std::int32_t ScoreCode() const override;
    std::uint32_t Attraction() const override;
    std::uint32_t Wariness() const override;
    std::uint32_t DetectionValue() const override;
    std::optional<vital_zone::Zone> VitalZone(std::int32_t action, std::int32_t view,
                                              std::int32_t kind) const override;

protected:
    const GMood& Mood() const;
    // The item is among the hunt's carried items.
    bool Carried(std::int32_t item) const;
    // The wind carries the hunter's scent to this animal.
    bool Downwind() const;

private:
    ids::Species species;
};
