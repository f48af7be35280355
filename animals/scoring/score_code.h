#pragma once
// The trophy score as the trophy word carries it in its upper sixteen bits:
// the bear's whole score, or for the others the whole part times 16 plus the
// eighths. The trophy room rebuilds the score from a stored word.

#include "ids/species.h"

#include <cstdint>

// The bear keeps whole scores; the other species count in eighths.
constexpr bool ScoresInEighths(ids::Species species) {
    return species != ids::Species::Bear;
}

std::int32_t ScoreCodeOf(ids::Species species, double score);
// The score of a stored trophy word (its bits 16-31).
double ScoreOfWord(ids::Species species, std::uint32_t word);
