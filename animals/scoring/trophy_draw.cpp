/*
 * Draws one size from the species' rule and derives both weight and score from it, so the two rise
 * together. The draws run in a fixed order: step, percentage, weight spread, eighths. Reordering
 * them would give other animals for the same random sequence.
 */
#include "animals/scoring/trophy_draw.h"

#include "animals/scoring/score_code.h"
#include "plat/mul_div.h"
#include "plat/random.h"

namespace {

struct SizeRule {
    int steps; // N: the uniform part of the size is 0..N-1
    double base;
    double (*weightOf)(double size);
};

SizeRule RuleOf(ids::Species species) {
    switch (species) {
    case ids::Species::Bear:
        return {12, 12, [](double d) { return 200 + (d - 12) * 0.08333333333333333 * 400; }};
    case ids::Species::Ram:
        return {160, 50, [](double d) { return 110 + (d - 50) * 0.00625 * 220; }};
    case ids::Species::Elk:
        return {345, 100, [](double d) { return (1 + (d - 100) * 0.002898550724637681) * 600; }};
    case ids::Species::Moose:
        break;
    }
    return {135, 75, [](double d) { return 900 + (d - 75) * 0.007407407407407408 * 600; }};
}

// rand() mod n, or its largest value n - 1.
int Draw(plat::Random& random, int n, bool largest) {
    return largest ? n - 1 : random.Next() % n;
}

} // namespace

TrophyDraw DrawTrophy(ids::Species species, plat::Random& random, bool largest) {
    const SizeRule rule = RuleOf(species);
    const int b = Draw(random, rule.steps, largest);
    const int a = Draw(random, 100, largest) + 1;
    // For the bear, b = 11 and a = 100 give the largest size, 12 + 11 = 23.
    const double d = rule.base + b * (a * 0.01);

    TrophyDraw out;
    out.weight = static_cast<std::int32_t>(rule.weightOf(d));
    out.weight = plat::MulDiv(out.weight, 95 + Draw(random, 10, largest), 100);

    const int eighths = Draw(random, 8, largest);
    out.score = d + eighths * 0.125;
    // The cut comes after the eighths are added, so they can still carry the bear up: 12.5 + 0.625
    // is kept as 13.
    if (!ScoresInEighths(species))
        out.score = static_cast<int>(out.score);
    return out;
}
