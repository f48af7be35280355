#pragma once
// The score line of a trophy card: Pope and Young for a bow kill, Boone and
// Crockett for a firearm. The doubled ampersand shows as one where the text
// is drawn with prefix handling.

#include <string>

// The weapon index of the trophy word that means the bow.
inline constexpr int kBowWeaponIndex = 3;

std::string ScoreText(double score, int weaponIndex);
