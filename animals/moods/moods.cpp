#include "animals/moods/moods.h"

#include <algorithm>

namespace {

constexpr std::uint32_t kMoodMax = 1000;
constexpr std::uint32_t kStepInterval = 1000;   // game milliseconds between mood steps
constexpr std::uint32_t kScentInterval = 60000; // a scent fades one point a game minute
constexpr std::int32_t kCallMax = 80;

// Two to four uses of a call in a row draw the species closer; overuse makes
// it warier instead.
void CallStep(GMood& m, std::int32_t counter) {
    if (counter >= 20 && counter <= 40)
        m.attraction += 5;
    else if (counter >= 60)
        m.wariness += 10;
}

void Clamp(GMood& m, std::uint32_t vis) {
    m.attraction = std::clamp(m.attraction, m.floor, std::max(m.floor, kMoodMax));
    if (m.wariness < vis)
        m.wariness = vis;
    if (m.wariness > kMoodMax)
        m.wariness = kMoodMax;
}

// Both values drift down by `by` while they stand above `above` and at or
// above their lower bound; never below 0 (the ram's step of 2 from 1 would
// otherwise wrap round to the largest wariness).
void Drift(GMood& m, std::uint32_t vis, std::uint32_t by, std::uint32_t above) {
    if (m.wariness >= vis && m.wariness > above)
        m.wariness -= std::min(m.wariness, by);
    if (m.attraction >= m.floor && m.attraction > above)
        m.attraction -= std::min(m.attraction, by);
}

void FadeCall(std::int32_t& counter) {
    if (counter > 0)
        --counter;
    counter = std::min(counter, kCallMax);
}

} // namespace

GMoods& GMoods::Get() {
    static GMoods moods;
    return moods;
}

void GMoods::HunterNoise(std::int32_t n) {
    Of(ids::Species::Bear).wariness += n / 2;
    Of(ids::Species::Moose).wariness += n / 2;
    Of(ids::Species::Elk).wariness += n;
    Of(ids::Species::Ram).wariness += 2 * n;
}

void GMoods::ShotNoise(std::int32_t n) {
    Of(ids::Species::Bear).wariness += 2 * n;
    Of(ids::Species::Elk).wariness += 2 * n;
    Of(ids::Species::Moose).wariness += 2 * n;
    Of(ids::Species::Ram).wariness += n;
}

void GMoods::RestartClock(std::uint32_t clock) {
    lastStep = clock;
    elkScentTime = clock;
    mooseScentTime = clock;
}

void GMoods::FadeScent(std::int32_t& strength, std::uint32_t& lastDecrease, std::uint32_t clock) {
    if (clock <= lastDecrease + kScentInterval)
        return;
    if (strength > 0)
        --strength;
    lastDecrease = clock;
}

void GMoods::BearStep(std::uint32_t vis) {
    GMood& m = Of(ids::Species::Bear);
    CallStep(m, Counter(GCall::BearPredator));
    Drift(m, vis, 3, 2);
    Clamp(m, vis);
    FadeCall(Counter(GCall::BearPredator));
}

void GMoods::MooseStep(std::uint32_t vis, std::uint32_t clock) {
    FadeScent(mooseScent, mooseScentTime, clock);
    GMood& m = Of(ids::Species::Moose);
    CallStep(m, Counter(GCall::Moose));
    Drift(m, vis, 3, 2);
    Clamp(m, vis);
    FadeCall(Counter(GCall::Moose));
}

void GMoods::ElkStep(std::uint32_t vis, std::uint32_t clock) {
    FadeScent(elkScent, elkScentTime, clock);
    GMood& m = Of(ids::Species::Elk);
    CallStep(m, Counter(GCall::ElkBull));
    CallStep(m, Counter(GCall::ElkCow));
    Drift(m, vis, 1, 0);
    Clamp(m, vis);
    FadeCall(Counter(GCall::ElkCow));
    FadeCall(Counter(GCall::ElkBull));
}

void GMoods::RamStep(std::uint32_t vis) {
    GMood& m = Of(ids::Species::Ram);
    Clamp(m, vis);
    Drift(m, vis, 2, 0);
}

void GMoods::Step(std::uint32_t clock, std::int32_t visibility, bool exposureSwitch) {
    if (clock > lastStep + kStepInterval) {
        lastStep = clock;
        // A hunter less visible than not at all (many hunts begun in a tree
        // stand) counts as invisible, not as the largest unsigned visibility,
        // which would hold every species at full wariness.
        const std::uint32_t vis = visibility > 0 ? static_cast<std::uint32_t>(visibility) : 0;
        BearStep(vis);
        MooseStep(vis, clock);
        ElkStep(vis, clock);
        RamStep(vis);
    }
    if (exposureSwitch)
        for (GMood& m : moods) {
            m.wariness = 0;
            m.attraction = kMoodMax;
        }
}
