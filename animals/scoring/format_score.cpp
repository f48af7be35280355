/*
 * Cuts a score down to whole eighths and picks the print format by how far that count reduces.
 */
#include "animals/scoring/format_score.h"

#include <cstdio>

std::string FormatScore(double score) {
    const int whole = static_cast<int>(score);
    char text[48];
    const int eighths = score == whole ? 0 : static_cast<int>((score - whole) * 8);
    switch (eighths) {
    case 0:
        std::snprintf(text, sizeof text, "%d", whole);
        break;
    // An even count halves into quarters: 120.75 leaves 6 eighths, printed as "120 3/4".
    case 2:
    case 6:
        std::snprintf(text, sizeof text, "%d %d/4", whole, eighths / 2);
        break;
    case 4:
        std::snprintf(text, sizeof text, "%d 1/2", whole);
        break;
    default:
        std::snprintf(text, sizeof text, "%d %d/8", whole, eighths);
        break;
    }
    return text;
}
