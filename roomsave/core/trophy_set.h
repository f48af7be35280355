#pragma once
// One copy of the trophy room: the four species' records and their digest,
// as the game keeps them in its profile ("Bear", "Elk", "Moose", "Ram" and
// "Settings"\"Check") and as this utility copies them to its backup section.

#include "plat/profile.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace roomsave {

inline constexpr std::array<std::string_view, 4> kSpecies = {"Bear", "Elk", "Moose", "Ram"};
inline constexpr std::string_view kSettingsSection = "Settings";
inline constexpr std::string_view kBackupSection = "Trophy Backup";

struct GTrophySet {
    std::array<std::int32_t, 4> info{};
    std::array<std::int32_t, 4> time{};
    std::array<std::int32_t, 4> weight{};
    std::array<std::string, 4> name;
    std::int32_t check = 0;

    bool operator==(const GTrophySet&) const = default;
};

// Absent integers read as 0, absent names as empty.
GTrophySet ReadTrophyRoom(const plat::ProfileStore& store);
GTrophySet ReadTrophyBackup(const plat::ProfileStore& store);
bool HasTrophyBackup(const plat::ProfileStore& store);

// Each writes the whole set as one atomic change: species by species (Info,
// Time, Weight, Name), then "Check". False when the store could not be written.
bool WriteTrophyRoom(plat::ProfileStore& store, const GTrophySet& set);
bool WriteTrophyBackup(plat::ProfileStore& store, const GTrophySet& set);

} // namespace roomsave
