/*
 * Labels the formatted score with the record book that the weapon calls for.
 */
#include "animals/scoring/score_text.h"

#include "animals/scoring/format_score.h"

std::string ScoreText(double score, int weaponIndex) {
    const char* book = weaponIndex == kBowWeaponIndex ? "P&&Y score: " : "B&&C score: ";
    return book + FormatScore(score) + "\n";
}
