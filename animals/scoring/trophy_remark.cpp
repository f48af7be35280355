/*
 * Sorts a score into one of four bands by three limits of its species. The lowest and highest
 * remarks are common to the species, while the two between are the species' own.
 */
#include "animals/scoring/trophy_remark.h"

#include "ids/animal_sounds.h"

namespace {

// Scores from which the second, third and last remark apply.
struct RemarkSteps {
    double notBad, topNotch, monster;
    std::int32_t notBadRemark, topNotchRemark;
};

RemarkSteps StepsOf(ids::Species species) {
    using namespace trophy_remark;
    switch (species) {
    case ids::Species::Bear:
        return {13, 15, 19, NotBadBear, TopNotchBear};
    case ids::Species::Ram:
        return {75, 125, 175, NotBadRam, TopNotchRam};
    case ids::Species::Elk:
        return {200, 300, 400, NotBadElk, TopNotchElk};
    case ids::Species::Moose:
        break;
    }
    return {100, 125, 175, NotBadMoose, TopNotchMoose};
}

} // namespace

std::int32_t TrophyRemarkFor(ids::Species species, double score) {
    const RemarkSteps steps = StepsOf(species);
    // The limits must ascend, as the first one above the score decides. A score equal to a limit
    // belongs to the higher band: a ram of 125 is already top notch.
    if (score < steps.notBad)
        return trophy_remark::SmallSide;
    if (score < steps.topNotch)
        return steps.notBadRemark;
    if (score < steps.monster)
        return steps.topNotchRemark;
    return trophy_remark::RealMonster;
}
