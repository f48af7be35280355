/*
 * Packs a score into an integer code and unpacks it again.
 */
#include "animals/scoring/score_code.h"

std::int32_t ScoreCodeOf(ids::Species species, double score) {
    const auto whole = static_cast<std::int32_t>(score);
    if (!ScoresInEighths(species))
        return whole;
    // 120.375 becomes 120 * 16 + 3 = 1923, which ScoreOfWord splits back into 120 and 3.
    return whole * 16 + static_cast<std::int32_t>((score - whole) * 8);
}

double ScoreOfWord(ids::Species species, std::uint32_t word) {
    if (!ScoresInEighths(species))
        return static_cast<double>(word >> 16);
    return static_cast<double>(word >> 20) + ((word >> 16) & 15) * 0.125;
}
