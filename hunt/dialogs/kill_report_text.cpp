/*
 * Composes the kill report as one string from values the caller has already looked up; only the
 * date and weapon wording are decided here.
 */
#include "hunt/dialogs/kill_report_text.h"

#include "animals/scoring/score_text.h"
#include "ids/weapons.h"

#include <array>

int KillReportWeaponIndex(std::int32_t currentWeapon) {
    // Every firearm is scored as the rifle's index 0.
    return currentWeapon == weapon_id::Bow ? kBowWeaponIndex : 0;
}

// Returns an empty string if the time cannot be converted. strftime gives the length written, so
// the unused rest of the 64 bytes is left out.
std::string KillReportDate(std::time_t when) {
    const std::tm* local = std::localtime(&when);
    if (local == nullptr)
        return {};
    std::array<char, 64> text{};
    const std::size_t n = std::strftime(text.data(), text.size(), "%B %d, %Y ", local);
    return std::string(text.data(), n);
}

namespace {

// An unknown weapon yields an empty string, so the report has no weapon line at all rather than a
// blank one.
const char* WeaponLine(std::int32_t weapon) {
    switch (weapon) {
    case weapon_id::Bow:
        return "Weapon: Bow\n\r";
    case weapon_id::MuzzleLoader:
        return "Weapon: Black Powder Rifle\n\r";
    case weapon_id::Pistol:
        return "Weapon: Pistol\n\r";
    case weapon_id::Rifle:
        return "Weapon: Rifle\n\r";
    case weapon_id::Shotgun:
        return "Weapon: Shotgun\n\r";
    case weapon_id::RocketLauncher:
        return "Weapon: Zuviza Ridezadivuve 3000\n\r";
    default:
        return "";
    }
}

} // namespace

std::string KillReportText(const std::string& hunterName, const std::string& scoreText,
                           std::int32_t weight, const std::string& date, std::int32_t currentWeapon,
                           bool cheated) {
    std::string text = hunterName + "\n\r";
    // No line end is added here, so scoreText must bring its own.
    text += scoreText;
    text += "Weight: " + std::to_string(weight) + " lbs.\n\r";
    text += date + "\n\r";
    text += WeaponLine(currentWeapon);
    if (cheated)
        text += "Cheated!\n\r";
    return text;
}
