#pragma once
// GMoods: how the four species feel about the hunter, for the whole game run.
// Each species has a mood record (a floor that stays 0, attraction A and
// wariness W, both held up to 1000); beside them the strengths of the calls
// the hunter has used (10 per use, fading one a second) and of the scents he
// has put out (30 when fresh, fading one a minute of game time).
//
// The hunting map runs Step once per frame; the hunter's noise and shots, and
// the calls and scents of the hunting view, feed it.

#include "ids/species.h"

#include <array>
#include <cstdint>

struct GMood {
    std::uint32_t floor = 0;
    std::uint32_t attraction = 0;
    std::uint32_t wariness = 0;
};

// The hunter's calls, each with its own strength counter.
enum class GCall { BearPredator, ElkBull, ElkCow, Moose };

class GMoods {
public:
    static constexpr std::int32_t kCallUse = 10;
    static constexpr std::int32_t kFreshScent = 30;

    // The record of the game run.
    static GMoods& Get();

    GMood& Of(ids::Species species) { return moods[ids::SpeciesIndex(species)]; }
    const GMood& Of(ids::Species species) const { return moods[ids::SpeciesIndex(species)]; }

    // One frame of the moods: once a game second (clock beyond the last step
    // by more than 1000) the calls fade, the moods drift back and wariness
    // settles on the hunter's visibility; with the exposure switch set every
    // species is held at full attraction and no wariness.
    void Step(std::uint32_t clock, std::int32_t visibility, bool exposureSwitch);

    // Walking, handling the weapon: bear and moose n / 2, elk n, ram 2n.
    void HunterNoise(std::int32_t n);
    // A shot: bear, elk and moose 2n, ram n.
    void ShotNoise(std::int32_t n);

    void AddCall(GCall call) { Counter(call) += kCallUse; }
    std::int32_t& Counter(GCall call) { return calls[static_cast<int>(call)]; }
    std::int32_t Counter(GCall call) const { return calls[static_cast<int>(call)]; }
    // A new hunt starts with no call in the air.
    void ClearCalls() { calls = {}; }

    void PutOutElkScent() { elkScent = kFreshScent; }
    void PutOutMooseScent() { mooseScent = kFreshScent; }
    std::int32_t ElkScent() const { return elkScent; }
    std::int32_t MooseScent() const { return mooseScent; }

    // A hunt's clock starts again from its first value: the times of the last
    // step and of the scents' last decrease start again with it (the moods
    // and strengths themselves are kept).
    void RestartClock(std::uint32_t clock);
    // Everything back to its state at the start of the game run.
    void Reset() { *this = GMoods(); }

private:
    void FadeScent(std::int32_t& strength, std::uint32_t& lastDecrease, std::uint32_t clock);
    void BearStep(std::uint32_t vis);
    void MooseStep(std::uint32_t vis, std::uint32_t clock);
    void ElkStep(std::uint32_t vis, std::uint32_t clock);
    void RamStep(std::uint32_t vis);

    std::array<GMood, ids::kSpeciesCount> moods{};
    std::array<std::int32_t, 4> calls{};
    std::int32_t elkScent = 0;
    std::int32_t mooseScent = 0;
    std::uint32_t elkScentTime = 0;
    std::uint32_t mooseScentTime = 0;
    std::uint32_t lastStep = 0;
};
