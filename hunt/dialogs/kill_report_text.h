#pragma once
// The words of the kill report, line by line: the hunter, the score (Pope and
// Young for a bow kill, Boone and Crockett otherwise), the weight, the date,
// the weapon and, after a typed code, that the hunter cheated. Each line ends
// in "\n\r"; the score line's doubled ampersand shows as one when drawn.

#include <cstdint>
#include <ctime>
#include <string>

// The weapon index of the score line for the hunt's current weapon.
int KillReportWeaponIndex(std::int32_t currentWeapon);

// The date line for a wall-clock time, in local time: "November 05, 1997 ".
std::string KillReportDate(std::time_t when);

std::string KillReportText(const std::string& hunterName, const std::string& scoreText,
                           std::int32_t weight, const std::string& date, std::int32_t currentWeapon,
                           bool cheated);
