#pragma once
// The description on a trophy's card in the trophy room: its stored name,
// the score line, the weight, the date it was taken, the weapon and, for a
// cheated hunt, the word that says so.

#include <cstdint>
#include <ctime>
#include <string>

struct TrophyCard {
    std::string name;      // the trophy's stored name
    std::string scoreLine; // the species' score text, ending in "\n"
    std::int32_t weight = 0;
    std::time_t time = 0; // when it was taken; 0 for no date
};

std::string TrophyText(std::uint32_t word, const TrophyCard& card);
// "Weapon: ...\n\r" of a weapon index; empty for the index of none.
std::string WeaponLine(int weaponIndex);
