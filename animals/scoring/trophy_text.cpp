/*
 * Assembles the card's text in display order, taking the weapon and the cheated flag from the
 * trophy word and the rest from the card.
 */
#include "animals/scoring/trophy_text.h"

#include "animals/scoring/trophy_word.h"

#include <array>
#include <cstdio>

std::string WeaponLine(int weaponIndex) {
    static constexpr std::array<const char*, 6> kLines = {
        "Weapon: Shotgun\n\r", "Weapon: Rifle\n\r",  "Weapon: Black Powder Rifle\n\r",
        "Weapon: Bow\n\r",     "Weapon: Pistol\n\r", "Weapon: Zuviza Ridezadivuve 3000\n\r"};
    // The word's four weapon bits can hold 0 to 15, so index 6 and those above it give no line
    // instead of reading past the table.
    if (weaponIndex < 0 || weaponIndex >= static_cast<int>(kLines.size()))
        return {};
    return kLines[weaponIndex];
}

std::string TrophyText(std::uint32_t word, const TrophyCard& card) {
    std::string text = card.name + "\n\r";
    text += card.scoreLine;
    char line[64];
    std::snprintf(line, sizeof line, "Weight: %d lbs.\n\r", card.weight);
    text += line;
    if (card.time != 0) {
        std::tm parts{};
        const std::tm* local = std::localtime(&card.time);
        // localtime returns null for a time it can't convert; the card then simply has no date.
        if (local != nullptr) {
            parts = *local;
            char date[64];
            if (std::strftime(date, sizeof date, "%B %d, %Y\n", &parts) > 0)
                text += date;
        }
    }
    text += WeaponLine(WeaponIndexOfWord(word));
    if (CheatedWord(word))
        text += "Cheated!\n\r";
    return text;
}
